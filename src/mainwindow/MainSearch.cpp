// The quick search box: typing starts a short timer, whose tick searches.
#include "mainwindow/Main.h"

#include "mainwindow/MainForm.h"
#include "mainwindow/MainHooks.h"
#include "platform/TextBox.h"

#include <QCheckBox>

void Main::txtSuche_Change() {
    Form().zeitSuche.start();
}

void Main::zeitSuche_Timer() {
    Form().zeitSuche.stop();
    mainHooks().quickSearch(Form().txtSuche->Text(), Form().checkSuche->isChecked());
}
