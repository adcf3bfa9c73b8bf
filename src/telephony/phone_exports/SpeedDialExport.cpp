// The speed-dial memory of a telephone system: the whole layout (header,
// one template line per number, footer, the sorted info file) comes from the
// user's definition file Export_Tk-Anlage.ini; the memory slot of an address
// is the number after the first capital "S" of field 9.
#include "common/MessageText.h"
#include "env/ProgramOpeners.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/WindowMenu.h"
#include "telephony/phone_exports/PhoneExportFormats.h"
#include "telephony/phone_exports/PhoneExportFrame.h"
#include "templates/AddressPlaceholders.h"
#include "templates/AddressTemplates.h"
#include "templates/EnvironmentVariables.h"

#include <QApplication>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

const QString kOptions = QStringLiteral("Optionen");
const QString kGeneral = QStringLiteral("Allgemein");
// The order in which the numbers of one address are written. The field numbers also form the INI
// keys, so another field here brings its own set of keys with it.
const std::array<int, 6> kTypes{FieldPhone, FieldMobile, FieldPhone2, FieldMobile2, FieldDataPhone, FieldFax};

// The key suffix of a field: 4 becomes "04", as in "Export_04" or "Offset_04".
QString twoDigits(int field) {
    return QStringLiteral("%1").arg(field, 2, 10, QChar(u'0'));
}

// The memory is replaced last, so a type text from the definition file may itself contain
// {$Speicher}.
QString own(QString text, const QString& number, const QString& type, const QString& memory) {
    text = ReplaceAll(text, QStringLiteral("{$Nummer}"), number);
    text = ReplaceAll(text, QStringLiteral("{$FonTyp}"), type);
    return ReplaceAll(text, QStringLiteral("{$Speicher}"), memory);
}

// A header or footer section as it stands, one empty line when it has none.
QString rawSection(const QString& ini, const QString& section) {
    return IniSectionRead(ini, section, QStringLiteral("\r\n"), false);
}

class SpeedDialExport : public PhoneExportFormat {
public:
    QString menuEntry() const override { return QStringLiteral("mnuExportTKAnlage"); }
    void run() override;
};

// Runs without a prompt: target, templates and switches come from the definition file. The steps
// share the local variables declared before them, and their order matters: the settings are read
// first, the export file is written before the info file, and the follow-up command is started
// after both.
void SpeedDialExport::run() {
    DoEvents();
    const QString ini = PhoneSystemExportIniPath;
    AddressWindow& window = addressWindow();
    QString title;
    if (WindowMenu* menu = window.menu()) title = menu->caption(menuEntry());
    // Without a menu the caption is what the start-up gives the entry.
    if (title.isEmpty()) title = IniRead(ini, kGeneral, QStringLiteral("Tk-Anlage"));
    // In a menu caption "&" marks the shortcut letter and would show up as a plain character in
    // titles.
    title.remove(u'&');
    StepRunner steps(
        QStringLiteral("Es ist ein Fehler beim Export des Tk-Anlagen-Kurzwahlspeichers aufgetreten."));
    // Override cursors are stacked, so this call needs its restoreOverrideCursor at the end. The
    // returns in between leave a step's lambda, not run(); a return from run() itself would leave
    // the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    PhoneExportStatusSet(title);
    window.progressVisible(true);

    QString target;
    bool slotMode = false;
    QSet<int> slotsSeen;
    QString duplicates;
    // This list belongs to the window and outlives the run, which is why step 3 clears it before
    // new lines go in.
    RecordList& infoList = window.ListeSort();
    QStringList output;
    QStringList info;
    steps.step(3, [&] {
        target = IniRead(ini, kOptions, QStringLiteral("Datei"));
        // A number other than 0 limits the export to addresses that have a memory slot.
        slotMode = Val(IniRead(ini, kOptions, QStringLiteral("ChkOnlyS"), QStringLiteral("0"))) != 0;
        infoList.Clear();
    });
    steps.step(4, [&] { output << rawSection(ini, QStringLiteral("Header")); });
    steps.step(5, [&] {
        const QString record = IniRead(ini, QStringLiteral("Daten"), QStringLiteral("Datensatz"));
        const QString infoTemplate = IniRead(ini, QStringLiteral("InfoDatei"), QStringLiteral("InfDaten"));
        const RecordList& list = window.Liste();
        const int n = list.ListCount();
        for (int i = 0; i < n; ++i) {
            if (n > 1) window.progress(i * 100 / (n - 1));
            const QString line = list.List(i);
            const RecordFieldArray f = RecordLineSplit(line);
            // A quick way out for addresses without an "S". An "S" without a usable number passes
            // here and is dropped further down, where the memory is still 0.
            if (slotMode && !f[FieldUser].contains(u'S')) continue;
            const int slot = MarkerSlotNumber(f[FieldUser], 5);
            // Checks the slot of the address before any offset, once per address. If three
            // addresses carry slot 7, the message has two lines for it; the addresses are exported
            // all the same. The "~" is left for MsgTextFormat.
            if (slot > 0) {
                if (slotsSeen.contains(slot))
                    duplicates += QStringLiteral("Speicher Nr.") + QString::number(slot) +
                                  QStringLiteral(" ist doppelt belegt.~");
                slotsSeen.insert(slot);
            }
            for (int field : kTypes) {
                const QString nn = twoDigits(field);
                // A type is exported unless its switch is set to 0 or less, since the default is
                // "1".
                const double on =
                    Val(IniReadInit(ini, kOptions, QStringLiteral("Export_") + nn, QStringLiteral("1")));
                const QString number = PhoneNumberDigits(f[field]);
                if (on <= 0 || number.isEmpty()) continue;
                const QString type =
                    IniReadInit(ini, kOptions, QStringLiteral("Bezeichnung_") + nn, QString());
                // The offset lets several numbers of one address share a slot number: slot 12 with
                // offset 100 goes to memory 112. Without a slot the offset is ignored and the
                // memory stays 0.
                int memory = 0;
                if (slot > 0)
                    memory = slot + int(Val(IniReadInit(ini, kOptions, QStringLiteral("Offset_") + nn,
                                                        QStringLiteral("0"))));
                // With the default format memory 7 is written as "07" and 112 as "112". Without a
                // memory the substitute text is used, by default "--".
                const QString memoryText =
                    Trim(memory > 0 ? Format(double(memory),
                                             IniReadInit(ini, kOptions, QStringLiteral("Speicher_Format"),
                                                         QStringLiteral("00")))
                                    : IniReadInit(ini, kOptions, QStringLiteral("Speicher_IsNull"),
                                                  QStringLiteral("--")));
                // Also catches a negative offset that brings the memory to 0 or below, such as
                // slot 5 with offset -5.
                if (slotMode && memory <= 0) continue;
                // The export's own placeholders first: what the address brings
                // in is data and is never read as a placeholder of either kind.
                output << AddressPlaceholdersExpand(own(record, number, type, memoryText), line);
                // As with the data line, the export's own placeholders are filled before the
                // address is brought in.
                QString infoLine = ReplaceAll(infoTemplate, QStringLiteral("{$Speicher}"), memoryText);
                infoLine = ReplaceAll(infoLine, QStringLiteral("{$FonTyp}"), type);
                infoLine = AddressTemplateExpand(infoLine, line);
                // Done twice because one pass from left to right makes two blanks out of four, and
                // the second makes them one. Empty fields in the template leave such runs.
                infoLine = ReplaceAll(infoLine, QStringLiteral("  "), QStringLiteral(" "));
                info << ReplaceAll(infoLine, QStringLiteral("  "), QStringLiteral(" "));
            }
        }
    });
    steps.step(6, [&] {
        // The footer closes the collected output, and header, numbers and footer are then written
        // together.
        output << rawSection(ini, QStringLiteral("Footer"));
        textfile::writeLines(target, output);
    });
    steps.step(7, [&] {
        // A letter-case-insensitive order, as a sorted list box keeps it.
        std::stable_sort(info.begin(), info.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        // The list in the window is filled before the file name is looked at, so it shows the
        // lines even when no info file is set.
        for (const QString& l : info)
            infoList.AddItem(l);
        const QString infoFile = IniRead(ini, QStringLiteral("InfoDatei"), QStringLiteral("InfDatei"));
        if (infoFile.isEmpty()) return;
        // Caught here and not left to the step runner: the export file is already written, so a
        // failing info file is just reported, and the editor is not opened.
        try {
            textfile::writeLines(infoFile, info);
        } catch (const VbError&) {
            MsgBox(QStringLiteral("Die Info-Datei »") + infoFile +
                       QStringLiteral("« konnte nicht geschrieben werden."),
                   vbExclamation, title);
            return;
        }
        TextEditorOpen(infoFile, 0);
    });
    steps.step(9, [&] {
        const QString command = IniRead(ini, kOptions, QStringLiteral("RunDone"));
        if (Trim(command).isEmpty()) return;
        // Program and arguments apart before anything is expanded: no value
        // can split an argument or reach a shell.
        QStringList args = shell::splitCommand(command);
        // The program name is expanded like its arguments, so it may contain environment variables
        // as well.
        for (QString& a : args)
            a = EnvironmentVariablesExpand(a);
        const QString program = args.takeFirst();
        // A failed start is thrown, so that it reaches the step runner as an error of this step.
        if (!shell::startDetached(program, args)) throw VbError(VbError::kFileNotFound, program);
    });
    steps.step(10, [&] {
        // Keeps the time of the last run and a count of runs in the definition file itself.
        IniWrite(ini, kGeneral, QStringLiteral("StatZuletzt"),
                 Format(now(), QStringLiteral("dd.mm.yyyy hh:nn")));
        IniCounterAdd(ini, kGeneral, QStringLiteral("StatAnzahl"), 1);
    });
    QApplication::restoreOverrideCursor();
    window.progressVisible(false);
    // Shown after the cursor and the progress display are reset, so the message box does not wait
    // for its answer under a busy cursor.
    if (!duplicates.isEmpty()) MsgBox(MsgTextFormat(duplicates), vbExclamation, title);
    PhoneExportStatusSet(QStringLiteral("Bereit"));
}

} // namespace

std::unique_ptr<PhoneExportFormat> SpeedDialExportMake() {
    return std::make_unique<SpeedDialExport>();
}
