// The phone register of the Tiptel 195: per number a name line of a set
// width ending in the number's type text, the digits, an empty line; then
// the manual entries of the definition file Export_TeleTiptel195.ini.
#include "common/CharacterSets.h"
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/TokenList.h"
#include "env/DebugLog.h"
#include "env/Folders.h"
#include "env/Help.h"
#include "env/ini/Ini.h"
#include "exchange/ListExportProgress.h"
#include "exchange/ProgramExportSteps.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Pacer.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "telephony/phone_exports/PhoneExportFormats.h"
#include "telephony/phone_exports/PhoneExportFrame.h"
#include "templates/AddressPlaceholders.h"

#include <array>

namespace {

const QString kTitle = QStringLiteral("Tiptel 195 Telefonregister 1000 exportieren");

// The field to export, the INI key of the type text that ends its name line, and the text used
// when the key has no value.
struct NumberField {
    int field;
    const char* key;
    const char* defaultText;
};
// The order here is the order of an address's entries in the file. typeTexts is filled from this
// table and read by the same index, so the two must stay in step.
const std::array<NumberField, 5> kFields{{{FieldPhone, "TxtFon1", ""},
                                          {FieldPhone2, "TxtFon2", "-2"},
                                          {FieldMobile, "TxtMob1", "-M"},
                                          {FieldMobile2, "TxtMob2", "-N"},
                                          {FieldDataPhone, "TxtDat1", "-X"}}};

class PhoneRegisterExport : public PhoneExportFormat {
public:
    QString menuEntry() const override { return QStringLiteral("mnuExportTiptel195"); }
    void run() override;
};

// Lines are collected in memory and written in one go at the end, so a run that is left early does
// not touch the target file. The settings in the INI file are updated after a successful write and
// are the basis of the next prompt.
void PhoneRegisterExport::run() {
    const QString ini = DataFolder() + QStringLiteral("/Export_TeleTiptel195.ini");
    const QString exportSection = QStringLiteral("Export");
    const QString general = QStringLiteral("Allgemein");
    DebugLog(QStringLiteral("Tiptel_195_Export: start"));
    const QString note = LastExportNote(IniRead(ini, exportSection, QStringLiteral("Last")));
    const QString answer = InputBox(
        MsgTextFormat(QStringLiteral("Geben Sie bitte eine Exportdatei incl. Ordner an.")) + note, kTitle,
        IniRead(ini, exportSection, QStringLiteral("Datei"),
                DataFolder() + QStringLiteral("/Export_Verzalen_Tiptel195.dat")),
        DialogHelp{HelpFile(), 4003});
    if (Trim(answer).isEmpty()) return;
    DebugLog(QStringLiteral("Tiptel_195_Export: Datei ") + answer);
    const QString file = PhoneExportPath(answer);

    AddressWindow& window = addressWindow();
    StepRunner steps(QStringLiteral("Es ist ein Fehler Export.Tiptel195 aufgetreten."));
    QStringList lines;
    // Stays false unless the write step is reached and succeeds; the code after the block relies
    // on it.
    bool written = false;
    {
        DoEvents();
        // The block bounds the life of this object: it is gone before the settings are stored and
        // the follow-up program starts.
        ExportBusy busy(window, kTitle + QStringLiteral("..."));
        int width = 20;
        QStringList typeTexts;
        QString nameTemplate;
        QString fill;
        steps.step(6, [&] {
            width = int(Round(Val(IniRead(ini, general, QStringLiteral("TxtLänge"), QStringLiteral("20")))));
            for (const NumberField& nf : kFields)
                typeTexts << IniReadInit(ini, general, QString::fromUtf8(nf.key),
                                         QString::fromUtf8(nf.defaultText));
            nameTemplate = IniReadInit(ini, general, QStringLiteral("TxtName"),
                                       QStringLiteral("{Nachname} {Vorname} {Zusatz}"));
            // The default pads with blanks, because underscores become blanks when the line is
            // built.
            fill = IniRead(ini, general, QStringLiteral("TxtFuell"), QStringLiteral("__"));
        });
        steps.step(7, [&] {
            // Doubles the fill until it is longer than the width: "__" with width 20 grows through
            // 4, 8 and 16 to 32 characters. An empty fill would never grow and the loop would not
            // end; without a fill, short names simply stay short.
            if (!fill.isEmpty())
                while (fill.size() <= width)
                    fill += fill;
        });
        const RecordList& list = window.Liste();
        const int n = list.ListCount();
        Pacer pace;
        for (int i = 0; i < n && !steps.left(); ++i) {
            if (pace.due()) {
                // With a single address n - 1 would be a division by zero. Three addresses give 0,
                // 50 and 100.
                if (n > 1) window.progress(i * 100 / (n - 1));
                pace.letThrough();
            }
            const QString record = list.List(i);
            const RecordFieldArray f = RecordLineSplit(record);
            for (int p = 0; p < int(kFields.size()) && !steps.left(); ++p) {
                // A plus sign is lost here, so "+49 40 123" is exported as "4940123".
                const QString number = PhoneNumberDigits(f[kFields[p].field]);
                if (number.isEmpty()) continue;
                steps.step(9, [&] {
                    // Conversion and shortening come before the cut, so that a change of length
                    // counts towards the width. An empty first name leaves two blanks in the
                    // default template, which are made one, and "Anna und Paul" becomes
                    // "Anna+Paul".
                    QString name = TextToAscii(AddressPlaceholdersExpand(nameTemplate, record));
                    name = ReplaceAll(name, QStringLiteral("  "), QStringLiteral(" "));
                    name = ReplaceAll(name, QStringLiteral(" und "), QStringLiteral("+"));
                    const QString& type = typeTexts.value(p);
                    // The type text has priority over the name: with width 20 and "-M" the name
                    // gets 18 characters and the type text takes the last two.
                    const int room = width - int(type.size());
                    // The runtime's Left refuses a negative length.
                    if (room < 0)
                        throw VbError(5,
                                      QStringLiteral("Ungültiger Prozeduraufruf oder ungültiges Argument"));
                    QString line = (name + fill).left(room) + type;
                    // Works on the finished line, so underscores from the name and the type text
                    // turn into blanks too, not just those of the fill.
                    line.replace(u'_', u' ');
                    lines << line << number << QString();
                    DebugLog(QStringLiteral("Tiptel_195_Export: Export Adresse#") + QString::number(i + 1) +
                             QStringLiteral(" - Feld#") + QString::number(p + 1) + QStringLiteral(" - ") +
                             line + u':' + number);
                });
            }
        }
        // Manual entries have the keys "00" to "99", and gaps between them are allowed. Name and
        // number go out as they are written, without padding, cutting or reduction to digits.
        steps.step(10, [&] {
            for (int k = 0; k <= 99; ++k) {
                const QString value =
                    IniRead(ini, QStringLiteral("Manuel"), QStringLiteral("%1").arg(k, 2, 10, QChar(u'0')));
                if (value.isEmpty()) continue;
                // The split fills the shared TokenList, whose parts are read from index 1. The
                // count guards the second part: "Meier;0401" gives name and number, "Meier" alone
                // an empty number line.
                const int count = TokensSplit(value, QStringLiteral(";"));
                lines << TokenList[1] << (count >= 2 ? TokenList[2] : QString()) << QString();
            }
        });
        if (!steps.left()) written = steps.step(11, [&] { textfile::writeLines(file, lines); });
    }
    // A run that was left or could not write keeps the old file name and date, so the note in the
    // next prompt still refers to the last successful export.
    if (!written || steps.left()) return;
    // The answer as typed is stored, not the resolved path, so the next prompt proposes it in the
    // user's own form.
    IniWrite(ini, exportSection, QStringLiteral("Datei"), answer);
    IniWrite(ini, exportSection, QStringLiteral("Last"),
             Format(now(), QStringLiteral("dd.mm.yyyy hh:nn:ss")));
    // An empty entry or a path that does not exist ends the run here without a message; the export
    // itself is complete by then.
    const QString exe = Trim(IniReadInit(ini, exportSection, QStringLiteral("Exe"), QString()));
    // A program path, started without a shell and without arguments.
    if (FileExists(exe)) shell::startDetached(LocalPath(exe), {});
}

} // namespace

std::unique_ptr<PhoneExportFormat> PhoneRegisterExportMake() {
    return std::make_unique<PhoneRegisterExport>();
}
