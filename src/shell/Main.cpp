#include "Main.h"

#include "ProgramEnd.h"

#include <QApplication>
#include <QCloseEvent>

namespace {
Main* g_main = nullptr;
}

Main& Main::instance() {
    if (!g_main)
        g_main = new Main();
    return *g_main;
}

bool Main::exists() { return g_main != nullptr; }

Main::Main(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Verzalen"));
    resize(800, 600);
    createControls();
}

void Main::Show() {
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
    }
    switch (WindowState) {
    case 1: showMinimized(); break;
    case 2: showMaximized(); break;
    default: show(); break;
    }
}

void Main::Form_Load() {}

void Main::closeEvent(QCloseEvent* event) {
    event->accept();
    // Closed by ProgramEnd: the end commands have run already, or must not.
    if (!UnloadByProgram())
        PulEnde_Click();
}
