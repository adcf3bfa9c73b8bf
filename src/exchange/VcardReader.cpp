#include "exchange/VcardReader.h"

#include "common/EnvironmentChecks.h"
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "env/Folders.h"
#include "env/Help.h"
#include "env/Ini.h"
#include "env/ProgramOpeners.h"
#include "exchange/VcardConversionFile.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"
#include "records/AddressCommands.h"
#include "records/AddressFields.h"
#include "records/AddressListUndo.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QWidget>

namespace {

const QString kTitle = QStringLiteral("vCard importieren");

// One card's section of the conversion file.
class CardReader {
public:
    CardReader(QString file, int card)
        : m_file(std::move(file)),
          m_section(QStringLiteral("vCard_") + QStringLiteral("%1").arg(card, 5, 10, QLatin1Char('0'))) {}
    QString read(const char* key) const { return IniRead(m_file, m_section, QString::fromUtf8(key)); }
    // The first key that gives a value.
    QString firstOf(std::initializer_list<const char*> keys) const {
        for (const char* key : keys) {
            const QString value = read(key);
            if (!value.isEmpty()) return value;
        }
        return {};
    }

private:
    QString m_file;
    QString m_section;
};

// A structured value cut at its semicolons, with nine more appended so that
// missing components read empty.
QStringList components(const QString& value) {
    return (value + QStringLiteral(";;;;;;;;;")).split(u';');
}

void cardIntoFieldBoxes(const CardReader& card) {
    AddressWindow& w = addressWindow();
    // Into the current address the card counts as typed: the next take-over stores it.
    const auto set = [](int field, const QString& value) { FieldBoxPut(field, value); };
    const auto empty = [&w](int field) { return w.Feld(field).Text().isEmpty(); };
    set(FieldWeb, card.read("URL"));
    set(FieldEmail, card.firstOf({"email;pref;internet", "email"}));
    set(FieldMobile, card.firstOf({"tel;cell;voice", "tel;cell"}));
    set(FieldPhone, card.firstOf({"tel;home;voice", "tel;home"}));
    set(FieldPhone2, card.firstOf({"tel;work;voice", "tel;work"}));
    set(FieldFax, card.firstOf({"tel;home;fax", "tel;fax", "tel;work;fax"}));
    const QString birthday = card.read("bday");
    if (birthday.size() == 8)
        set(FieldBirthday, birthday.mid(6, 2) + u'.' + birthday.mid(4, 2) + u'.' + birthday.left(4));
    const QStringList name = components(card.read("n"));
    set(FieldLastName, name[0]);
    set(FieldFirstName, name[1]);
    set(FieldSalutation, name[3]);
    if (empty(FieldSalutation)) set(FieldSalutation, card.read("TITLE"));
    QString address = card.firstOf({"adr;home", "adr"});
    if (address.size() < 6) address = card.read("adr;work");
    const QStringList parts = components(address);
    set(FieldStreet, parts[2]);
    set(FieldTown, parts[3]);
    set(FieldPostcode, parts[5]);
    set(FieldCountry, parts[6]);
    if (empty(FieldSupplement)) set(FieldSupplement, card.read("org"));
    for (int k = 1; k <= 6; ++k) {
        const int field = FieldPhoto + k;
        if (empty(field))
            set(field, card.read(QStringLiteral("X-Palm-Custom%1").arg(k).toUtf8().constData()));
    }
}

QString withoutAll(QString line, std::initializer_list<const char*> parts) {
    for (const char* part : parts)
        line = ReplaceAll(line, QString::fromUtf8(part), QString());
    return line;
}

} // namespace

QString VcardInputText(const QByteArray& bytes) {
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(data);
    if (!utf8.hasError()) return text;
    return cp1252::decode(data);
}

QString VcardConversionText(const QString& input, int* cards) {
    int counter = 0;
    QString out = QStringLiteral("[vCard]\r\n");
    for (const QString& raw : textfile::splitLines(input)) {
        QString line = withoutAll(raw, {";CHARSET=ISO-8859-1", ";CHARSET=UTF-8", ";CHARSET=WINDOWS-1252"});
        line = ReplaceAll(line, QStringLiteral("TYPE="), QString());
        bool written = false;
        if (line.toUpper() == QStringLiteral("BEGIN:VCARD")) {
            ++counter;
            line =
                QStringLiteral("[vCard_") + QStringLiteral("%1").arg(counter, 5, 10, QLatin1Char('0')) + u']';
            written = true;
        } else {
            const qsizetype colon = line.indexOf(u':');
            if (colon > 0 && colon < line.size() - 1) {
                line[colon] = u'=';
                written = true;
            }
        }
        if (line.startsWith(QStringLiteral("[v"))) {
            out += QStringLiteral("\r\n");
            written = true;
        }
        if (written) out += line + QStringLiteral("\r\n");
    }
    if (cards) *cards = counter;
    return out;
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
    int cards = 0;
    const QString text = VcardConversionText(VcardInputText(bytes), &cards);
    VcardConversionFile conversion;
    if (!conversion.create(text)) return;
    if (IsInDevelopmentEnvironment()) {
        TextEditorOpen(file, 0);
        TextEditorOpen(conversion.path(), 0);
    }
    RecordList& liste = addressWindow().Liste();
    for (int n = 1; n <= cards; ++n) {
        if (newAddress) {
            // A full list: the command has said so; no card goes into the current address.
            const int before = liste.ListCount();
            mnuAdrAnlegen_Click();
            if (liste.ListCount() == before) return;
        }
        cardIntoFieldBoxes(CardReader(conversion.path(), n));
        if (newAddress) Satz_Zusammenfügen(1);
    }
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
