// The phone-book file of the Nokia 7110/6210/6310/6610 editor: "[TBE7110-File]",
// then per marked address a name line and lines that start with a control
// byte naming their kind (8 address, 4/5/3/6 numbers, 30 speed-dial key,
// 7 e-mail, 10 caller group). Settings per user in Export_Nokia-TBE.ini.
#include "common/CharacterSets.h"
#include "common/FilePaths.h"
#include "env/Folders.h"
#include "env/Help.h"
#include "env/NameCapitalize.h"
#include "env/UserIdentity.h"
#include "env/ini/Ini.h"
#include "exchange/ListExportProgress.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/CountryCodes.h"
#include "records/RecordList.h"
#include "telephony/phone_exports/PhoneExportFormats.h"
#include "telephony/phone_exports/PhoneExportFrame.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

const QString kTitle = QStringLiteral("Nokia Telefonbucheditor 7110/6210/6310/6610 exportieren");
constexpr int kCapacity = 500;

struct Settings {
    QString ini;
    QString section;
    QString valid;
    QString national;
    QString remarksKeyword;
    QString marker;
};

// The plus form with the definition's character set and country prefix; ""
// for a number that gives no line.
QString numberForm(const Settings& s, const QString& field) {
    QString n = CharsKeep(PhoneCountryZeroDrop(field), s.valid);
    if (s.national.size() < 2) return {};
    if (n.startsWith(QStringLiteral("+00"))) n = u'+' + n.mid(3);
    if (n.startsWith(QStringLiteral("00"))) n = u'+' + n.mid(2);
    if (n.startsWith(u'0')) n = s.national + n.mid(1);
    if (PhoneNumberDigits(n).isEmpty()) return {};
    return n;
}

QString addressText(const Settings& s, const RecordFieldArray& f) {
    QString text = Trim(Trim(f[FieldPostcode]) + u' ' + Trim(f[FieldTown]));
    if (!f[FieldStreet].isEmpty()) text = Trim(f[FieldStreet]) + QStringLiteral(", ") + text;
    if (!f[FieldCountry].isEmpty()) text += QStringLiteral(", ") + Trim(f[FieldCountry]);
    if (!s.remarksKeyword.isEmpty()) {
        const QString& remarks = f[FieldRemarks];
        const int at = InStr(remarks, s.remarksKeyword, vbTextCompare);
        if (at > 0) {
            QString rest = remarks.mid(at - 1 + s.remarksKeyword.size());
            const qsizetype end = rest.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
            if (end >= 0) rest.truncate(end);
            rest = Trim(rest);
            if (!rest.isEmpty()) text += QStringLiteral(", ") + rest;
        }
    }
    return text;
}

// The lines of one address after its name line.
void entryLines(const Settings& s, const RecordFieldArray& f, QStringList& out) {
    const QString address = addressText(s, f);
    if (!address.isEmpty())
        out << QChar(8) + ExchangeListApply(s.ini, QStringLiteral("Austauschliste"), address);
    struct Slot {
        int field;
        int kind; // 0: not written
    };
    const Slot numberSlots[] = {
        {FieldPhone, 4}, {FieldPhone2, 5}, {FieldMobile, 3}, {FieldMobile2, 0}, {FieldFax, 6}};
    const QString dialSection = QStringLiteral("Kurzwahl_") + s.marker;
    for (const Slot& slot : numberSlots) {
        QString raw = f[slot.field];
        if (slot.field == FieldPhone2 && raw.isEmpty() && !f[FieldMobile2].isEmpty()) raw = f[FieldMobile2];
        const QString number = numberForm(s, raw);
        if (slot.kind == 0 || number.isEmpty()) continue;
        out << QChar(slot.kind) + number;
        const QString plain = CharsKeep(number, QStringLiteral("+0123456789"));
        for (int key = 2; key <= 9; ++key) {
            QString stored = IniRead(s.ini, dialSection, QString::number(key));
            const qsizetype semicolon = stored.indexOf(u';');
            if (semicolon >= 0) stored.truncate(semicolon);
            if (CharsKeep(stored, QStringLiteral("+0123456789")) == plain)
                out << QChar(30) + QString::number(key);
        }
    }
    if (!f[FieldEmail].isEmpty()) out << QChar(7) + NameCapitalize(Trim(f[FieldEmail]));
    const QString groups = QStringLiteral("§!&%/");
    const QString user = LCase(f[FieldUser]);
    for (int k = 1; k <= 5; ++k)
        if (user.contains(groups.at(k - 1) + s.marker)) out << QChar(10) + QString::number(k);
}

class PhoneBookEditorExport : public PhoneExportFormat {
public:
    QString menuEntry() const override { return QStringLiteral("mnuExportNokiaTBE"); }
    void run() override;
};

void PhoneBookEditorExport::run() {
    Settings s;
    s.ini = DataFolder() + QStringLiteral("/Export_Nokia-TBE.ini");
    StepRunner steps(QStringLiteral("Es ist ein Fehler beim ") + kTitle + QStringLiteral(" aufgetreten. ") +
                     kTitle);
    PhoneExportJob job{kTitle,
                       s.ini,
                       QString(),
                       QStringLiteral("Kennung"),
                       QStringLiteral("Last"),
                       QStringLiteral("File"),
                       DataFolder() + QStringLiteral("/Korvins-Verzalen.pbf"),
                       4014};
    QString marker;
    steps.step(2, [&] {
        s.section = IniReadInit(s.ini, QStringLiteral("User"), QStringLiteral("Abschnitt_") + UserNameGet(),
                                QStringLiteral("Allgemein"));
        job.iniSection = s.section;
    });
    if (steps.left()) return;
    const QString prompt = QStringLiteral("Bitte geben Sie die Kennung aus dem Feld \r\n»") +
                           addressWindow().Bezeichnung1(FieldUser).text() + QStringLiteral("« ein.") +
                           PhoneExportLastNote(job);
    const QString answer =
        InputBox(prompt, kTitle, IniRead(s.ini, s.section, job.markerKey, QStringLiteral("Mob")),
                 DialogHelp{HelpFile(), 4014});
    if (answer.isEmpty()) return;
    marker = LCase(Trim(IniWrite(s.ini, s.section, job.markerKey, answer)));
    if (marker.startsWith(u'*')) marker.remove(0, 1);
    if (marker.endsWith(u'*')) marker.chop(1);
    s.marker = marker;
    const QString fileAnswer = PhoneExportFileAsk(job, PhoneExportMarkerFilePrompt(marker));
    if (fileAnswer.isEmpty()) return;
    const QString file = PhoneExportPath(fileAnswer);

    AddressWindow& window = addressWindow();
    QStringList lines;
    int exported = 0;
    bool written = false;
    {
        ExportBusy busy(window, kTitle + QStringLiteral("..."));
        DoEvents();
        steps.step(8, [&] {
            if (IniRead(s.ini, QStringLiteral("Austauschliste"), QStringLiteral("_und_")).isEmpty())
                IniWrite(s.ini, QStringLiteral("Austauschliste"), QStringLiteral("_und_"),
                         QStringLiteral("+"));
            IniCounterAdd(s.ini, QStringLiteral("Ende"), QStringLiteral("Anz"), 1);
            s.remarksKeyword =
                IniReadInit(s.ini, QStringLiteral("Felder"), QStringLiteral("Adr_Zusatz"), QString());
            s.valid = IniReadInit(s.ini, QStringLiteral("Felder"), QStringLiteral("Tele_Gültiges"),
                                  QStringLiteral("+0123456789"));
            s.national = IniReadInit(s.ini, QStringLiteral("Felder"), QStringLiteral("Tele_Normalisierung"),
                                     QStringLiteral("+49"));
        });
        PhoneExportStatusSet(kTitle + QStringLiteral("...Öffne Datei"));
        lines << QStringLiteral("[TBE7110-File]");
        steps.step(10, [&] {
            const RecordList& list = window.Liste();
            const int n = list.ListCount();
            for (int i = 0; i < n; ++i) {
                if (n > 1) {
                    window.progress(i * 100 / (n - 1));
                    PhoneExportStatusSet(kTitle + QStringLiteral("...") + QString::number(i * 100 / (n - 1)) +
                                         u'%');
                }
                const RecordFieldArray f = RecordLineSplit(list.List(i));
                if (!PhoneExportMarkerMatch(f[FieldUser], marker, QString())) continue;
                if (++exported > kCapacity) {
                    MsgBox(QStringLiteral("Das Nokia 7110/6210/6310 kann nur 500 Nummern speichern. Bitte "
                                          "reduzieren Sie die mit »") +
                               marker + QStringLiteral("« gekennzeichneten Adressen."),
                           vbExclamation, kTitle);
                    exported = kCapacity;
                    break;
                }
                QString name = Trim(f[FieldLastName]);
                if (!f[FieldFirstName].isEmpty()) name += QStringLiteral(", ") + Trim(f[FieldFirstName]);
                if (!f[FieldSupplement].isEmpty())
                    name += QStringLiteral(" (") + Trim(f[FieldSupplement]) + u')';
                lines << ExchangeListApply(s.ini, QStringLiteral("Austauschliste"), name);
                entryLines(s, f, lines);
            }
        });
        written = steps.step(11, [&] { textfile::writeLines(file, lines); });
    }
    if (!written || steps.left()) return;
    PhoneExportKeysStore(job, file);
    MsgBox(QString::number(exported) + QStringLiteral(" Adressen nach »") + file +
               QStringLiteral("« exportiert."),
           vbInformation, kTitle);
    DoEvents();
    const QString exe = Trim(IniReadInit(s.ini, s.section, QStringLiteral("Exe"), QString()));
    // A program path, started without a shell and without arguments.
    if (FileExists(exe)) shell::startDetached(LocalPath(exe), {});
}

} // namespace

std::unique_ptr<PhoneExportFormat> PhoneBookEditorExportMake() {
    return std::make_unique<PhoneBookEditorExport>();
}
