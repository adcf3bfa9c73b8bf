// What the records and features reach of the main window, carried out on its
// controls.
#include "mainwindow/DisplaySettings.h"
#include "mainwindow/Links.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/MenuStates.h"
#include "mainwindow/Photo.h"
#include "platform/Coolbar.h"
#include "platform/DisplayColours.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

void setTextColour(QWidget& widget, const QColor& colour) {
    QPalette p = widget.palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    widget.setPalette(p);
}

} // namespace

void Main::progress(int percent) {
    if (QProgressBar* bar = Form().ProgressBar) bar->setValue(percent);
}

void Main::progressVisible(bool visible) {
    if (QProgressBar* bar = Form().ProgressBar) bar->setVisible(visible);
}

int Main::tabPage() const {
    return m_tab1->currentIndex();
}

int Main::tabCount() const {
    return m_tab1->count();
}

void Main::setTabPage(int page) {
    m_tab1->setCurrentIndex(page);
}

WindowMenu* Main::menu() const {
    return m_menu;
}

void Main::photoShow() {
    PhotoShow();
}

void Main::DisplaySettingsApply() {
    ::DisplaySettingsApply();
}

void Main::DisplaySettingsSave() {
    ::DisplaySettingsSave();
}

void Main::frameColourSet(qint32 colour) {
    const QColor c = ColourFromNumber(colour);
    for (int frame = 1; frame <= 3; ++frame)
        setTextColour(Rahmen(frame), c);
    setTextColour(*m_tab1, c);
    setTextColour(*m_tab1->tabBar(), c);
}

void Main::fileStatesApply() {
    FileMenuStatesApply();
    const bool readOnly = ReadOnlyMode == -1;
    if (Coolbar* bar = findChild<Coolbar*>()) {
        for (const QString& key : ReadOnlyDisabledButtons())
            if (QToolButton* button = bar->Button(key)) button->setEnabled(!readOnly);
        if (QToolButton* end = bar->Button(QStringLiteral("btnEnde")))
            end->setToolTip(readOnly ? QStringLiteral("Programm beenden")
                                     : QStringLiteral("Speichern und Ende"));
    }
}

void Main::linkButtonsBuild() {
    LinkButtonsBuild(*m_menu, DataFilePath);
}
