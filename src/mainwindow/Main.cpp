#include "mainwindow/Main.h"

#include "env/ProgramEnd.h"
#include "env/multiuser/SingleInstance.h"
#include "mainwindow/CommandsRegister.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/Tray.h"
#include "platform/MenuKeys.h"

#include <QApplication>
#include <QCloseEvent>

namespace {
Main* g_main = nullptr;
}

Main& Main::instance() {
    if (!g_main) g_main = new Main();
    return *g_main;
}

bool Main::exists() {
    return g_main != nullptr;
}

Main::Main(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Verzalen"));
    createControls();
    m_menu = new MainMenu(this);
    MainMenuCommandsConnect(*m_menu);
    FolderCommandsRegister(*m_menu);
    m_form = new MainForm(*this);
    m_form->setMenuBar(m_menu->menuBar());
    // A shortcut of a shown entry runs it also from a field box that has a
    // key of its own on it (Ctrl+U of the trade menu over the box's time).
    MenuKeysBeforeControls(this);
    formWire();
    addressWindowSet(this);
    // A later start brings this window back, from the notification area too.
    setInstanceWindowActivator([this] {
        if (TrayIconShown()) TrayStop();
        if (isMinimized()) showNormal();
        show();
        raise();
        activateWindow();
    });
}

void Main::Show() {
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    switch (WindowState) {
    case 1:
        showMinimized();
        break;
    case 2:
        showMaximized();
        break;
    default:
        show();
        break;
    }
}

void Main::closeEvent(QCloseEvent* event) {
    // Closed by ProgramEnd (unload mode 1): the end commands have run already, or must not.
    const bool byProgram = UnloadByProgram();
    int cancel = 0;
    Form_QueryUnload(cancel, byProgram ? vbFormCode : vbFormControlMenu);
    // The end commands end the process; coming back means the run goes on
    // (a save that failed and the user keeps the changes), and so does the window.
    if (byProgram)
        event->accept();
    else
        event->ignore();
}
