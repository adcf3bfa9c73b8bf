/*
 * Imports vCard files, chosen in a dialog or dropped on the list, into the address records. Both
 * ways lead to vCard_Importieren, which reads the whole file, parses it into cards and either
 * makes each card a new address in one batch or puts the cards into the boxes of the current
 * address. Both use VcardCardIntoFields as the one place that maps card properties to fields, and
 * both write only fields whose text it changed. The conversion texts show the parsed cards in INI
 * form; the import itself works on the parsed cards, not on that text.
 */
#include "exchange/VcardReader.h"

#include "common/EnvironmentChecks.h"
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/Help.h"
#include "env/ProgramOpeners.h"
#include "exchange/VcardConversionFile.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/Pacer.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressCommands.h"
#include "records/AddressFields.h"
#include "records/AddressListUndo.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/JobInputGuard.h"
#include "records/NewAddressBatch.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QStringDecoder>
#include <QWidget>

#include <algorithm>

namespace {

const QString kTitle = QStringLiteral("vCard importieren");

// The fields the property table writes, in its order.
constexpr int kTableFields[] = {
    FieldWeb,        FieldEmail,     FieldMobile,     FieldPhone,  FieldPhone2, FieldFax,      FieldBirthday,
    FieldLastName,   FieldFirstName, FieldSalutation, FieldStreet, FieldTown,   FieldPostcode, FieldCountry,
    FieldSupplement, FieldFree1,     FieldFree2,      FieldFree3,  FieldFree4,  FieldFree5,    FieldFree6};

// The text of the first key that gives a value.
QString firstOf(const VcardCard& card, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const QString value = card.text(QString::fromLatin1(key));
        if (!value.isEmpty()) return value;
    }
    return {};
}

// A phone number without the "tel:" of a 4.0 URI value.
QString phone(const VcardCard& card, std::initializer_list<const char*> keys) {
    const QString value = firstOf(card, keys);
    return value.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive) ? value.mid(4) : value;
}

// A birthday as day.month.year from 19800201, 1980-02-01 or either with a
// time part; "" for a date without a year (--0201) or no date.
QString birthdayText(const QString& value) {
    // "1980-02-01T00:00:00Z" loses everything from the T and then its dashes, and 19800201 becomes
    // "01.02.1980".
    QString date = value.trimmed();
    const qsizetype time = date.indexOf(u'T', 0, Qt::CaseInsensitive);
    if (time >= 0) date.truncate(time);
    // Must come before the dashes are removed, which would erase the sign of a missing year.
    if (date.startsWith(QStringLiteral("--"))) return {};
    date.remove(u'-');
    if (date.size() != 8 ||
        !std::all_of(date.begin(), date.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return {};
    if (!QDate(date.left(4).toInt(), date.mid(4, 2).toInt(), date.mid(6, 2).toInt()).isValid()) return {};
    return date.mid(6, 2) + u'.' + date.mid(4, 2) + u'.' + date.left(4);
}

// Starts from the texts in the boxes, because the mapping keeps some fields that are already
// filled, and puts back only what differs, so unchanged boxes are not touched.
void cardIntoFieldBoxes(const VcardCard& card) {
    AddressWindow& w = addressWindow();
    RecordFieldArray fields;
    for (int i = 0; i < FieldCount; ++i)
        fields[i] = w.Feld(i).Text();
    // Into the current address the card counts as typed: the next take-over stores it.
    const RecordFieldArray before = fields;
    VcardCardIntoFields(card, fields);
    for (const int field : kTableFields)
        if (fields[field] != before[field]) FieldBoxPut(field, fields[field]);
}

QString progressText(int done, int cards) {
    return QStringLiteral("vCard importieren: ") + Format(double(done), QStringLiteral("#,##0")) +
           QStringLiteral(" von ") + Format(double(cards), QStringLiteral("#,##0")) +
           QStringLiteral(" Karten (Esc bricht ab)");
}

// Every card a new address, all in one batch: the window, the undo ring and
// the index counter change once, not once per card. Each address gets what
// the new-address command, the card put into its boxes and the join give it.
// Escape stops after the card in hand; what was imported until then stays.
void cardsAsNewAddresses(const QList<VcardCard>& cards) {
    const int count = int(cards.size());
    if (count < 1) return;
    AddressWindow& w = addressWindow();
    // Optional, like the guard below, so that the batch's finished callback can end them before
    // this function returns.
    std::optional<WaitCursor> hourglass(std::in_place);
    // An Escape pressed before the import must not stop it after the first card.
    LastKeyAscii = 0;
    std::optional<JobInputGuard> guard(std::in_place);
    w.status(progressText(0, count));
    w.progress(0);
    w.progressVisible(true);
    Pacer pace;
    bool cut = false;
    // Not named "import": the formatter takes that for a module import.
    NewAddressBatch::Import batch;
    batch.fill = [&](int n, RecordFieldArray& fields) {
        // Compared with the address as handed in, so only fields the card changed are stored. The
        // list counts from 0 and n from 1.
        RecordFieldArray read = fields;
        VcardCardIntoFields(cards[n - 1], read);
        // RecordFieldPut stands left of the "||" so that it runs for every changed field; with cut
        // first, nothing more would be stored after the first cut text.
        for (const int field : kTableFields)
            if (read[field] != fields[field]) cut = !RecordFieldPut(fields, field, read[field]) || cut;
    };
    batch.afterEach = [&](int done) {
        pace.itemDone(done, count, [&w](int d, int total) {
            w.status(progressText(d, total));
            // Multiplied in 64 bits, as an int would overflow from 21,474,837 cards on; 3 of 8
            // gives 37.
            w.progress(int(qint64(d) * 100 / total));
        });
        return LastKeyAscii == 27;
    };
    // Its messages come once the window takes input again.
    batch.finished = [&] {
        guard.reset();
        hourglass.reset();
        w.progressVisible(false);
    };
    const int added = NewAddressBatch::addEach(count, 1, kTitle, batch);
    w.status(Format(double(added), QStringLiteral("#,##0")) +
             (added == 1 ? QStringLiteral(" Adresse") : QStringLiteral(" Adressen")) +
             QStringLiteral(" aus der vCard übernommen"));
    if (cut) AddressFullSay();
}

} // namespace

// Web, e-mail, phones, name and address are overwritten even with empty text. The birthday changes
// only for a full date, and the supplement and the free fields only while they are empty.
void VcardCardIntoFields(const VcardCard& card, RecordFieldArray& f) {
    f[FieldWeb] = card.text(QStringLiteral("URL"));
    f[FieldEmail] = firstOf(card, {"email;pref;internet", "email"});
    // An e-mail line that no key takes (EMAIL;HOME, EMAIL;INTERNET;WORK) is
    // still the card's e-mail.
    if (f[FieldEmail].isEmpty())
        if (const VcardProperty* any = card.findAnyTypes(QStringLiteral("EMAIL")))
            f[FieldEmail] = VcardUnescape(any->value, card.lineEscapes());
    // The key with voice comes first and prefers a number marked as such; the shorter key then
    // also takes one without that mark.
    f[FieldMobile] = phone(card, {"tel;cell;voice", "tel;cell"});
    f[FieldPhone] = phone(card, {"tel;home;voice", "tel;home"});
    f[FieldPhone2] = phone(card, {"tel;work;voice", "tel;work"});
    f[FieldFax] = phone(card, {"tel;home;fax", "tel;fax", "tel;work;fax"});
    const QString birthday = birthdayText(card.text(QStringLiteral("bday")));
    if (!birthday.isEmpty()) f[FieldBirthday] = birthday;
    // The order is family name, first name, further names, prefix, suffix: "Meier;Anna;;Dr." gives
    // last name Meier, first name Anna and salutation "Dr.". Further names and suffix are not
    // taken over.
    const QStringList name = card.components(QStringLiteral("n"), 5);
    f[FieldLastName] = name[0];
    f[FieldFirstName] = name[1];
    f[FieldSalutation] = name[3];
    if (f[FieldSalutation].isEmpty()) f[FieldSalutation] = card.text(QStringLiteral("TITLE"));
    // A home address too short to hold a street or town gives way to the work address.
    const VcardProperty* address = card.find(QStringLiteral("adr;home"));
    if (!address) address = card.find(QStringLiteral("adr"));
    // With no work address this becomes null, so a short home address is dropped and the four
    // address fields end up empty.
    if (!address || address->value.size() < 6) address = card.find(QStringLiteral("adr;work"));
    QStringList parts = address ? VcardSplitComponents(address->value, card.lineEscapes()) : QStringList();
    // Padded to seven, because parts[6] is read below and a card may leave out trailing
    // components.
    while (parts.size() < 7)
        parts << QString();
    // Of the seven components the post box, the extended address and the region (0, 1 and 4) are
    // not taken over.
    f[FieldStreet] = parts[2];
    f[FieldTown] = parts[3];
    f[FieldPostcode] = parts[5];
    f[FieldCountry] = parts[6];
    if (f[FieldSupplement].isEmpty()) f[FieldSupplement] = card.text(QStringLiteral("org"));
    for (int k = 1; k <= 6; ++k) {
        // The free fields are reached by number from FieldPhoto, so this rests on the six
        // following it directly and in order.
        const int field = FieldPhoto + k;
        if (f[field].isEmpty()) f[field] = card.text(QStringLiteral("X-Palm-Custom%1").arg(k));
    }
}

QString VcardInputText(const QByteArray& bytes) {
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(data);
    if (!utf8.hasError()) return text;
    return cp1252::decode(data);
}

QString VcardConversionText(const QList<VcardCard>& cards) {
    QString out = QStringLiteral("[vCard]\r\n");
    int n = 0;
    for (const VcardCard& card : cards) {
        // The counter is padded to five digits: the first card's section is [vCard_00001].
        out += QStringLiteral("\r\n[vCard_") + QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0')) +
               QStringLiteral("]\r\nVERSION=") + card.version + QStringLiteral("\r\n");
        for (const VcardProperty& p : card.properties) {
            if (p.value.isEmpty()) continue;
            // Name and sorted types make the key, so TEL;VOICE;HOME:123 is written as
            // tel;home;voice=123.
            QStringList key{p.name.toLower()};
            key += p.types;
            QString value = p.value;
            // CR LF goes first, or it would become two "\n". An entry has to stay on one line.
            value.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"))
                .replace(u'\r', QStringLiteral("\\n"))
                .replace(u'\n', QStringLiteral("\\n"));
            out += key.join(u';') + u'=' + value + QStringLiteral("\r\n");
        }
    }
    return out;
}

QString VcardConversionText(const QString& input, int* cards) {
    const QList<VcardCard> parsed = VcardCards(input.toUtf8());
    if (cards) *cards = int(parsed.size());
    return VcardConversionText(parsed);
}

void vCard_Importieren(const QString& file, bool newAddress) {
    if (!FileExists(file)) {
        MsgBox(QStringLiteral("Kann die vCard »") + file + QStringLiteral("« nicht finden."), vbExclamation,
               kTitle);
        return;
    }
    QByteArray bytes;
    {
        QFile in(file);
        if (in.open(QIODevice::ReadOnly)) bytes = in.readAll();
    }
    const QList<VcardCard> parsed = VcardCards(bytes);
    const int cards = int(parsed.size());
    // The cards as read, for inspection in development runs.
    VcardConversionFile conversion;
    // The test for a development run comes first, so the file is made only there. It is removed
    // when this function returns, after the import.
    if (IsInDevelopmentEnvironment() && conversion.create(VcardConversionText(parsed))) {
        TextEditorOpen(file, 0);
        TextEditorOpen(conversion.path(), 0);
    }
    if (newAddress) {
        cardsAsNewAddresses(parsed);
        return;
    }
    // All cards go into the same boxes, so a later card overwrites the earlier one, except in
    // fields that keep what they hold.
    for (int n = 1; n <= cards; ++n)
        cardIntoFieldBoxes(parsed[n - 1]);
}

void mnuImpVcard_Click() {
    QCoreApplication::processEvents();
    FileDialogRequest request;
    request.title = kTitle;
    request.filter = QStringLiteral("vCard|*.vcf|Alle|*.*|");
    const std::optional<QString> chosen = dialogs().openFile(request);
    if (!chosen || chosen->isEmpty()) return;
    AddressListUndo(0);
    vCard_Importieren(*chosen, true);
    CurDirSet();
}

void Liste_OLEDragDrop(const QStringList& files) {
    if (files.isEmpty()) return;
    if (QWidget* window = addressWindow().widget()) window->activateWindow();
    StepRunner run(QStringLiteral("Es ist ein Fehler beim Drag'n'Drop »") + files.first() +
                   QStringLiteral("« aufgetreten."));
    for (int i = 1; i <= files.size() && !run.left(); ++i) {
        const QString file = files[i - 1];
        // A return inside the step ends only this file; the loop goes on with the next unless the
        // runner says to leave.
        run.step(i, [&] {
            if (!FileExists(file)) return;
            if (PathPart(file, 2).toLower() != QStringLiteral("vcf")) return;
            const int answer =
                MsgBox(QStringLiteral("Soll die vCard »") + file +
                           QStringLiteral("« als neue Adresse aufgenommen werden?"),
                       vbYesNo + vbQuestion, kTitle + QStringLiteral(" #") + QString::number(i),
                       DialogHelp{HelpFile(), 4028});
            if (answer != vbYes) return;
            vCard_Importieren(file, true);
            CurDirSet();
        });
    }
}
