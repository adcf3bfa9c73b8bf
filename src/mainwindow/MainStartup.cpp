// The life cycle of the main window: the start-up of the application in
#include "templates/TemplatesIni.h"
// Form_Load, the tips on the first paint, and closing the window.
#include "mainwindow/Main.h"

#include "common/FilePaths.h"
#include "env/Folders.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "mainwindow/CommandLineWords.h"
#include "mainwindow/DisplaySettings.h"
#include "mainwindow/IdleClock.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MainHooks.h"
#include "mainwindow/MainStartup.h"
#include "mainwindow/MenuStates.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/Sounds.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace {

// Pads to two digits for the ini keys: 3 gives "03", 12 gives "12".
QString twoDigits(int i) {
    return Format(double(i), QStringLiteral("00"));
}

// The start-up states of the entries named `name`, through the window's menu
// hooks (which the tests watch).
void startupStatesApply(MainHooks& hooks, const MenuStates& states, const QString& name) {
    // The loop does not stop at the first match, since the elements of a control array share one
    // name. A state without a visibility or caption leaves that property as it is.
    for (const MenuState& s : states) {
        if (s.name != name) continue;
        if (s.visible) hooks.menuVisibleSet(s.name, *s.visible);
        if (s.caption) {
            // A negative index means the entry is in no control array, as in the menu table.
            if (s.index < 0)
                hooks.menuCaptionSet(s.name, *s.caption);
            else
                hooks.menuCaptionSetIndexed(s.name, s.index, *s.caption);
        }
    }
}

} // namespace

// Runs the start-up as numbered steps whose order matters: paths are set before the ini files
// behind them are read, labels before the menu captions made from them, and the data file is
// settled before it is opened. Two early exits near the end keep the last steps for a start that
// went through.
void Main::Form_Load() {
    StepRunner run(QStringLiteral("Es ist ein Fehler im Modul Main aufgetreten."));
    MainHooks& hooks = mainHooks();

    // Comes before the steps that build paths from DataFolder(), ProgramFolder() and TempFolder().
    run.step(1, [] { FoldersInit(); });
    // The entries' start-up states come from one place; the steps apply
    // their part when the window has what the part needs.
    const auto startupStates = [&] {
        // The labels are read anew on each call, so the result depends on when it is asked for:
        // step 2 sees the labels as designed, step 19 those that step 15 took from the ini file.
        QStringList captions;
        for (int i = 0; i < FieldCount; ++i)
            captions << Bezeichnung1(i).text();
        return StartupMenuStates(hooks.menuCaption(QStringLiteral("mnuDocSuchen")), captions);
    };
    run.step(2, [&] {
        const MenuStates states = startupStates();
        for (const char* name : {"mnuPopUp", "mnuAktionX", "mnuVertrieb", "mnuUndo"})
            startupStatesApply(hooks, states, QString::fromUtf8(name));
    });
    run.step(3, [&] {
        // isNull() is true only for a string that was never set; an entry with an empty caption
        // still gets its state.
        if (hooks.menuCaption(QStringLiteral("mnuDocSuchen")).isNull()) return;
        startupStatesApply(hooks, startupStates(), QStringLiteral("mnuDocSuchen"));
    });
    run.step(4, [&] { hooks.regionalSettingsCheck(); });
    run.step(5, [&] { hooks.instanceWatch(); });
    run.step(6, [&] { hooks.mailSignatureInit(); });
    run.step(7, [] {
        MainLog(QStringLiteral("clr"));
        MainLog(QStringLiteral("Main wird geladen"));
    });
    run.step(8, [&] { hooks.startupStatistics(); });
    run.step(9, [this] { ZeitTimeOut_Timer(); });
    run.step(10, [&] { hooks.recentMenuUpdate(QString(), QStringLiteral("Main")); });
    run.step(11, [] {
        MainLog(QStringLiteral("Main setzt Ordner"));
        // Steps 15 to 17 read their captions from this path, so it has to be set before them.
        ProgramIniPath = DataFolder() + QStringLiteral("/Verzalen.ini");
        ApplicationHelpFile = ProgramFolder() + QStringLiteral("/Verzalen.chm");
    });
    run.step(12, [] { FieldDisplayOrder = FieldDisplayOrderDefault; });
    run.step(13, [&] {
        MainLog(QStringLiteral("Main Update"));
        PhoneSystemExportIniPath = DataFolder() + QStringLiteral("/Export_Tk-Anlage.ini");
        const QString tk =
            IniRead(PhoneSystemExportIniPath, QStringLiteral("Allgemein"), QStringLiteral("Tk-Anlage"), {});
        // Both export entries depend on their ini file: a text there becomes the caption, and a
        // missing one hides the entry.
        if (!tk.isEmpty())
            hooks.menuCaptionSet(QStringLiteral("mnuExportTKAnlage"), tk);
        else
            hooks.menuVisibleSet(QStringLiteral("mnuExportTKAnlage"), false);
        const QString quick = IniRead(DataFolder() + QStringLiteral("/Export_Quick 01.ini"),
                                      QStringLiteral("Export"), QStringLiteral("Beschreibung"), {});
        if (!quick.isEmpty()) {
            hooks.menuCaptionSet(QStringLiteral("mnuExportQuick1"), quick);
            hooks.menuVisibleSet(QStringLiteral("mnuExportQuick1"), true);
        } else {
            hooks.menuVisibleSet(QStringLiteral("mnuExportQuick1"), false);
        }
    });
    run.step(14, [&] { hooks.linkButtonsBuild(); });
    run.step(15, [this] {
        MainLog(QStringLiteral("Main Beschriftung"));
        // Reads Bez_00 to Bez_35. The label's own text is the default, so a key that is missing
        // leaves the label unchanged.
        for (int i = 0; i < 36; ++i) {
            QLabel& label = Bezeichnung1(i);
            label.setText(IniRead(ProgramIniPath, QStringLiteral("Beschriftung"),
                                  QStringLiteral("Bez_") + twoDigits(i), label.text()));
        }
    });
    run.step(16, [this] {
        for (int i = 0; i < 4; ++i) {
            QGroupBox& frame = Rahmen(i);
            frame.setTitle(IniReadInit(ProgramIniPath, QStringLiteral("Beschriftung"),
                                       QStringLiteral("Rahmen_") + twoDigits(i), frame.title()));
        }
    });
    run.step(17, [this] {
        QTabWidget& tab = Tab1();
        for (int i = 0; i < 4; ++i) {
            tab.setCurrentIndex(i);
            // Frames and tabs share the prefix Rahmen_ in one section: the frames use 00 to 03,
            // the tabs 10 to 13. Without the offset of 10 a tab would take the title of a frame.
            tab.setTabText(i, IniReadInit(ProgramIniPath, QStringLiteral("Beschriftung"),
                                          QStringLiteral("Rahmen_") + twoDigits(i + 10), tab.tabText(i)));
        }
    });
    run.step(18, [&] { hooks.bankCaptionsApply(); });
    run.step(19, [&] { startupStatesApply(hooks, startupStates(), QStringLiteral("mnuSort")); });
    // Each statement of this step carries on after a failed one: a text that
    // is no number leaves the box its width, which is still held to 855..2000.
    run.step(20, [this] {
        Form().geometry.feld[4].width =
            CDbl(IniReadInit(QString(), QString(), QStringLiteral("PLZBreite"), QStringLiteral("855")));
    });
    run.step(20, [this] {
        MainGeometry& g = Form().geometry;
        g.feld[4].width = std::clamp(g.feld[4].width, 855.0, 2000.0);
        // Puts field 5 to the right of field 4 with a gap as wide as field 4's left margin. With a
        // left of 100 and a width of 855 it starts at 2 * 100 + 855 = 1055. Its label gets the
        // same left edge, and place() then carries the geometry to the controls.
        g.feld[5].left = 2 * g.feld[4].left + g.feld[4].width;
        g.bezeichnung1Left[5] = g.feld[5].left;
        Form().place();
    });
    run.step(21, [&] {
        MainLog(QStringLiteral("Main externe Speicherung einrichten"));
        if (IniRead(QString(), QString(), QStringLiteral("Adr_IniSpeichern_In"), {}).isEmpty())
            IniWrite(QString(), QString(), QStringLiteral("Adr_IniSpeichern_In"),
                     TempFolder() + QStringLiteral("/TmpVerzalen.tmp"));
        // Read back after the default may have been written, so a configured path and the default
        // take the same way from here. A file left at that path is removed before the session uses
        // it.
        TransferIniPath = IniRead(QString(), QString(), QStringLiteral("Adr_IniSpeichern_In"), {});
        hooks.fileInfoLog(QStringLiteral("Main externe Speicherung einrichten in "), TransferIniPath);
        if (!TransferIniPath.isEmpty() && QFileInfo(TransferIniPath).isFile())
            QFile::remove(TransferIniPath); // a file that cannot be deleted stays
    });
    run.step(22, [&] {
        MainLog(QStringLiteral("Main Vorlagen für Dokumente"));
        TemplatesIniPath = DataFolder() + QStringLiteral("/Vorlagen.ini");
        if (!QFileInfo(TemplatesIniPath).isFile()) {
            hooks.menuVisibleSet(QStringLiteral("mnuDocErstellen"), false);
            // An empty path stands for "no templates file", matching the hidden menu entry.
            TemplatesIniPath.clear();
        }
    });
    // Has to come before step 34, which may put a search text from the command line into the same
    // box.
    run.step(23, [this] {
        for (int i = 0; i < 36; ++i)
            Feld(i).setText(QString());
        Form().txtSuche->setText(QString());
    });
    run.step(24, [] {
        FieldSeparator = QStringLiteral("\t");
        PopupFieldIndex = -1;
    });
    run.step(25, [this] {
        StatusBar().panel(QStringLiteral("Status")).setText(QStringLiteral("Bereit"));
        StatusBar().refresh();
    });
    run.step(26, [&] { hooks.addressListTabsSet(); });
    run.step(27, [] { DataFilePath = CommandLineValue(commandLine().arguments, QStringLiteral("Datei=")); });
    run.step(28, [] {
        if (DataFilePath.isEmpty()) return;
        // The lambda supplies the test for an existing file, so the name lookup itself needs no
        // access to the disk.
        DataFilePath = DataFileNameResolve(DataFilePath, DataFolder(),
                                           [](const QString& p) { return QFileInfo(p).isFile(); });
        if (!QFileInfo(DataFilePath).isFile()) {
            sounds().play(QStringLiteral("#SystemExclamation"));
            dialogs().msgBox(
                QStringLiteral("Angegebene Datei ") +
                    PathWithFileNameAs(DataFilePath, [](const QString& name) { return UCase(name); }) +
                    QStringLiteral(" nicht gefunden.\r\nBenutze Standarddatei."),
                vbExclamation, QStringLiteral("Datei öffnen"));
            // Clearing the path lets the steps below treat a file that was not found like one
            // never given.
            DataFilePath.clear();
        }
    });
    // Becomes true only if the open command left a path behind; a cancelled choice leaves it
    // false, and step 30 then falls back to the standard file.
    bool openedByChoice = false;
    run.step(29, [&] {
        if (Val(IniRead(QString(), QString(), QStringLiteral("AuswahlÖffnen"), QStringLiteral("0"))) != 0 &&
            DataFilePath.isEmpty()) {
            hooks.openCommand();
            openedByChoice = !DataFilePath.isEmpty();
        }
    });
    // From here on the path is not empty, whichever of the earlier ways was taken.
    run.step(30, [] {
        if (DataFilePath.isEmpty()) DataFilePath = DataFolder() + QStringLiteral("/Verzalen.dat");
    });
    run.step(31, [] { MainLog(QStringLiteral("Main Data-File: ") + DataFilePath); });
    // The file chosen in the open dialog is already open; it is not read twice.
    run.step(32, [&] {
        if (!openedByChoice) hooks.dataOpen();
    });
    run.step(33, [] { ::DisplaySettingsApply(); });
    run.step(34, [this] {
        // InStr returns 0 when nothing is found. Lowering the case of the command line accepts
        // "Suche=" and "SUCHE=" alike.
        if (!InStr(LCase(commandLine().text), QStringLiteral("suche="))) return;
        const QString text = CommandLineValue(commandLine().arguments, QStringLiteral("Suche="));
        MainLog(QStringLiteral("Main Suche: ") + text);
        if (!text.isEmpty()) Form().txtSuche->setText(SearchTextFromArgument(text));
    });
    // A return inside a step leaves only its lambda, so this flag carries the decision out to
    // Form_Load. It is set before programEnd is called.
    bool ended = false;
    run.step(35, [&] {
        if (!MacroJobsFind(commandLine().arguments).directDebits) return;
        hooks.directDebitsConvert();
        ended = true;
        hooks.programEnd(false);
    });
    if (ended) return;
    if (run.left()) {
        // A run that works alone has nobody to close the window: after the
        // error it ends, converting nothing, and the next run does it all.
        if (RunAttendanceNow() == RunAttendance::Alone) hooks.programEnd(false);
        return;
    }
    run.step(36, [&] {
        MainLog(QStringLiteral("Main geladen, unload Title"));
        hooks.titleUnload();
    });
    // Starts the timer only after a complete start; both early returns above skip it.
    run.step(37, [this] { Form().TimerAutoMakros.start(); });
    run.step(38, [&] {
        if (hooks.fileSettingRead(QStringLiteral("ShowStartZeit")) == QLatin1String("1"))
            StatusBar()
                .panel(QStringLiteral("Status"))
                .setText(QStringLiteral("Startzeit: ") + StartTimeSeconds() + QStringLiteral(" Sek"));
    });
}

// Milliseconds since StartTick as seconds with one decimal: a difference of 2300 gives 2.3.
QString Main::StartTimeSeconds() const {
    return Format(double(TickCount() - StartTick) / 1000.0, QStringLiteral("0.0"));
}

// Acts on the first paint only. The flag is set before the tips appear, because showing them can
// cause another paint. Tips need AutoTip to be other than 0 and more than 5 counted starts, so 5
// is not enough and 6 is.
void Main::Form_Paint() {
    if (Form().firstPaintDone) return;
    Form().firstPaintDone = true;
    if (Val(IniRead(QString(), QString(), QStringLiteral("AutoTip"), QStringLiteral("1"))) != 0 &&
        Val(IniRead(QString(), QString(), QStringLiteral("Stat_Starts"), QStringLiteral("0"))) > 5)
        mainHooks().tipsShow();
}

void Main::Form_QueryUnload(int& cancel, int unloadMode) {
    Q_UNUSED(cancel);
    // A close that comes from the program's own code passes straight through; any other goes to
    // programEnd, which gets false if ReadOnlyMode is -1, the Visual Basic value of True, and true
    // otherwise. cancel is left alone, so the close is not refused here.
    if (unloadMode == vbFormCode) return;
    mainHooks().programEnd(ReadOnlyMode != -1);
}
