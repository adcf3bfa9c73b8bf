#include "MenuCommands.h"

#include "AboutBox.h"
#include "Help.h"
#include "Links.h"
#include "Main.h"
#include "MainMenu.h"
#include "Tips.h"
#include "common/NameCase.h"
#include "common/NumberFormat.h"
#include "documents/CompanionPrograms.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/RecordList.h"

#include <QApplication>
#include <QClipboard>

void mnuWeiteres_Click() {
    IdleMinutes = 0;
    CompanionProgramsMenuUpdate();
}

void PulZFax_Click() {
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(Main::instance().Feld(FieldFax).Text());
}

void mnuPrg_Click(int index) { CompanionProgramStart(index); }

void PulAnleitung_Click() { HelpShow(HelpFile(), 0); }

void mnuAGB_Click() {
    StepRunner run(QStringLiteral("mnuAGB_Click"), StepRunner::Mode::Quiet);
    run.step(1, [] { TermsShow(); });
}

void PulInfo_Click() {
    Main& main = Main::instance();
    RecordList& list = main.Liste();
    double characters = 0;
    for (const QString& line : list.items())
        characters += double(line.size());
    Info info(&main);
    info.SysInfoAdd(QStringLiteral("Akt. Datei:"), NameCapitalize(DataFilePath));
    info.SysInfoAdd(QStringLiteral(" "), Format(double(list.ListCount()), QStringLiteral("#,##0")) +
                                             QStringLiteral(" Datensätze mit ") +
                                             UnitFormat(characters, QStringLiteral("byte")));
    info.showModalBox();
}

void MainMenuCommandsConnect(MainMenu& menu) {
    const auto plain = [&menu](const char* name, void (*command)()) {
        menu.setHandler(QString::fromUtf8(name), [command](int) { command(); });
    };
    menu.setOpenHandler(QStringLiteral("mnuWeiteres"), mnuWeiteres_Click);
    plain("PulZFax", PulZFax_Click);
    plain("mnuTips", mnuTips_Click);
    plain("PulInfo", PulInfo_Click);
    plain("PulAnleitung", PulAnleitung_Click);
    plain("mnuAGB", mnuAGB_Click);
    plain("mnuLinksEdit", mnuLinksEdit_Click);
    plain("mnuLink2Adr", mnuLink2Adr_Click);
    plain("mnuWebStart", mnuWebStart_Click);
    menu.setHandler(QStringLiteral("mnuLinks"), mnuLinks_Click);
    menu.setHandler(QStringLiteral("mnuPrg"), mnuPrg_Click);
}
