/*
 * Swaps the main window for an icon in the notification area and back. TrayStart() makes the icon
 * at the first call, shows it and only then hides the window; a click of whatever kind calls
 * TrayStop(), which shows the window first and hides the icon afterwards. The icon object is kept
 * and used again, so its click is connected once.
 */
#include "mainwindow/Tray.h"

#include "env/DebugLog.h"
#include "mainwindow/Main.h"
#include "platform/StepRunner.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QSystemTrayIcon>

bool TrayWasMaximized = false;

namespace {

// Held as a QPointer because the main window owns the icon: when the window deletes it, this turns
// null instead of dangling.
QPointer<QSystemTrayIcon>& trayIcon() {
    static QPointer<QSystemTrayIcon> icon;
    return icon;
}

} // namespace

bool TrayIconShown() {
    return trayIcon() && trayIcon()->isVisible();
}

void TrayStart() {
    DebugLog(QStringLiteral("Tray.Start"));
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        DebugLog(QStringLiteral("Tray.Start: kein Infobereich, Fenster bleibt minimiert"));
        return;
    }
    Main& main = Main::instance();
    if (!trayIcon()) {
        trayIcon() = new QSystemTrayIcon(&main);
        QObject::connect(trayIcon().data(), &QSystemTrayIcon::activated, &main,
                         [](QSystemTrayIcon::ActivationReason) { TrayStop(); });
    }
    QIcon icon = main.windowIcon();
    // An icon without a picture would leave nothing to click, and the click is the way back.
    if (icon.isNull()) icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    trayIcon()->setIcon(icon);
    DebugLog(QStringLiteral("Tray.Start 1/5 Icon"));
    DebugLog(QStringLiteral("Tray.Start 2/5 Style"));
    trayIcon()->setToolTip(main.Caption());
    DebugLog(QStringLiteral("Tray.Start 3/5 Tooltip"));
    trayIcon()->show();
    DebugLog(QStringLiteral("Tray.Start 4/5 Show"));
    // A hidden window has no task-bar button.
    main.hide();
    DebugLog(QStringLiteral("Tray.Start 5/5 Untaskbar"));
}

void TrayStop() {
    DebugLog(QStringLiteral("Tray.Stopp"));
    Main& main = Main::instance();
    // Failing steps of the way back are skipped: the window must come back.
    StepRunner steps(QStringLiteral("Tray.Stopp"), StepRunner::Mode::Quiet);
    steps.step(1, [&] {
        main.WindowState = 0;
        main.showNormal();
        QCoreApplication::processEvents();
        main.update();
    });
    steps.step(2, [&] {
        main.WindowState = TrayWasMaximized ? 2 : 0;
        if (TrayWasMaximized)
            main.showMaximized();
        else
            main.showNormal();
    });
    steps.step(3, [&] {
        if (trayIcon()) trayIcon()->hide();
    });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    steps.step(4, [&] {
        main.raise();
        main.activateWindow();
    });
}
