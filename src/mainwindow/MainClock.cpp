// The two timers of the main window that belong to the window itself: the
// status clock with the idle time-out, and the one-shot run of the
// command-line jobs.
#include "mainwindow/Main.h"

#include "common/Programs.h"
#include "mainwindow/CommandLineWords.h"
#include "mainwindow/IdleClock.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MainHooks.h"
#include "platform/Clock.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "printing/Umschlag.h"
#include "records/AddressFields.h"
#include "records/ProgramEndCommands.h"
#include "records/RecordList.h"

#include <QApplication>
#include <QClipboard>

void Main::ZeitTimeOut_Timer() {
    IdleState& state = idleState();
    ClockTickInput in;
    in.now = now();
    in.dataModified = DataModified != 0;
    in.indexFieldText = Feld(FieldIndex).Text();
    RecordList& last = ListeLast();
    if (last.ListCount() > 0) in.lastHistoryItem = last.List(last.ListCount() - 1);
    in.intervalMs = Form().ZeitTimeOut.interval();
    in.readOnly = ReadOnlyMode == -1;
    in.modalWindowOpen = QApplication::activeModalWidget() != nullptr;

    const ClockTickResult r = ClockTick(state, in);

    StatusBarPanels& bar = StatusBar();
    // A panel that cannot be updated now is updated at the next tick; the
    // idle end and the restart for write access still get their turn.
    StepRunner steps(QStringLiteral("ZeitTimeOut_Timer"), StepRunner::Mode::Quiet);
    steps.step(1, [&] { bar.panel(QStringLiteral("Datum")).setText(r.dateText); });
    steps.step(2, [&] { bar.panel(QStringLiteral("Zeit")).setText(r.timeText); });
    steps.step(3, [&] {
        StatusPanel& p = bar.panel(QStringLiteral("Unsaved"));
        p.setText(r.unsavedText);
        p.setToolTipText(r.unsavedToolTip);
    });
    steps.step(4, [&] {
        if (r.historyAppend) {
            last.AddItem(*r.historyAppend);
            last.setListIndex(last.ListCount() - 1);
        }
    });
    steps.step(5, [&] {
        if (r.statusText) bar.panel(QStringLiteral("Status")).setText(*r.statusText);
    });
    if (r.end != ClockEnd::None) {
        steps.step(6, [&] {
            // The end commands end the program; when they come back (a save
            // that failed and the user kept the program), counting starts
            // afresh instead of asking again every two seconds.
            mainHooks().idleEnd(r.end == ClockEnd::SaveAndEnd);
            IdleReset();
        });
    }
    steps.step(7, [] { mainHooks().restartForWriteAccess(); });
}

void Main::TimerAutoMakros_Timer() {
    MainLog(QStringLiteral("Timer: Makros in"));
    Form().TimerAutoMakros.stop();
    MainHooks& hooks = mainHooks();
    const MacroJobs jobs = MacroJobsFind(commandLine().arguments);
    if (jobs.clearClipboard) {
        QGuiApplication::clipboard()->clear();
        QCoreApplication::processEvents();
    }
    if (jobs.newAddress) hooks.menuTrigger(QStringLiteral("mnuAdrAnlegen"));
    if (jobs.envelopeFromClipboard) {
        EnvelopeClipboardJobRun();
        const UnattendedEnd unattended;
        hooks.programEnd(true);
        return;
    }
    if (jobs.tradePurchase) hooks.menuTrigger(QStringLiteral("mnuJobEbayAnkauf"));
    if (jobs.tradeSale) hooks.menuTrigger(QStringLiteral("mnuJobEbayVerkauf"));
    if (jobs.autoUpdate) hooks.menuTrigger(QStringLiteral("mnuVÜbernahmenAuto"));
    if (jobs.orderFromClipboard) {
        if (hooks.fileSettingRead(QStringLiteral("ShowStartZeit")) == QLatin1String("1"))
            StatusBar()
                .panel(QStringLiteral("Status"))
                .setText(QStringLiteral("Startzeit: ") + StartTimeSeconds() + QStringLiteral(" Sek (#1)"));
        hooks.menuTrigger(QStringLiteral("mnuImpVperZA"));
    }
    if (jobs.autoEnd) {
        WaitSeconds(1.2);
        // A macro run ends by itself: nobody is there to answer a question.
        const UnattendedEnd unattended;
        hooks.programEnd(true);
        return;
    }
    MainLog(QStringLiteral("Timer: Makros out"));
}
