#include "mainwindow/MenuCommands.h"
#include "env/IdleTime.h"
#include "env/NameCapitalize.h"
#include "records/FieldBoxPut.h"

#include "common/FilePaths.h"
#include "common/NameCase.h"
#include "common/NumberFormat.h"
#include "documents/CompanionPrograms.h"
#include "env/Help.h"
#include "env/UserIdentity.h"
#include "fields/TextEditorLarge.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/Links.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/MenuCommandsRules.h"
#include "mainwindow/MenuStates.h"
#include "mainwindow/Photo.h"
#include "mainwindow/Tips.h"
#include "platform/Dialogs.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressListUndo.h"
#include "records/AddressNavigation.h"
#include "records/RecordList.h"
#include "templates/AddressPlaceholders.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>

namespace {

bool clipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

} // namespace

void PulBearbeiten_Click() {
    MainMenu* menu = MainMenu::current();
    if (!menu) return;
    Main& main = Main::instance();
    AddressMenuInputs in;
    in.undoPosition = undoRing().UndoPosition;
    in.clipboardHasText = clipboardHasText();
    in.photoFileExists = FileExists(main.Feld(FieldPhoto).Text());
    in.makerMachine = IsMakerMachine();
    in.activeFieldValid = ActiveFieldValid != 0 && ActiveFieldIndex >= 0 && ActiveFieldIndex < FieldCount;
    if (in.activeFieldValid) in.activeFieldCaption = main.Bezeichnung1(ActiveFieldIndex).text();
    ApplyMenuStates(*menu, AddressMenuStates(in));
}

void mnuDateinameEinfg_Click() {
    StepRunner run(QStringLiteral("mnuDateinameEinfg_Click"), StepRunner::Mode::Quiet);
    std::optional<QString> chosen;
    run.step(1, [&] {
        FileDialogRequest request;
        request.title = QStringLiteral("Wählen Sie eine Datei");
        request.filter = QStringLiteral(
            "Alles|*.*|Dokumente|*.txt;*.doc;*.xls|Grafiken|*.bmp;*.gif;*.jpg|Musik|*.mp3;*.wav");
        chosen = dialogs().openFile(request);
    });
    if (!chosen || chosen->isEmpty()) return;
    run.step(3, [&] { chosen = QuotedFileName(*chosen); });
    run.step(4, [&] { FieldBoxInsertJoined(FieldRemarks, *chosen); });
}

void mnuTempDo_Click() {
    RecordList& list = Main::instance().Liste();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int found = NeighbourTwinFind(list.items(), list.ListIndex());
    if (found >= 0) AddressSelect(found, false);
    QApplication::restoreOverrideCursor();
}

void mnuWeiteres_Click() {
    IdleReset();
    CompanionProgramsMenuUpdate();
}

void PulZFax_Click() {
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(Main::instance().Feld(FieldFax).Text());
}

void mnuPrg_Click(int index) {
    CompanionProgramStart(index);
}

void PulAnleitung_Click() {
    HelpShow(HelpFile(), 0);
}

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
    info.SysInfoAdd(QStringLiteral("Akt. Datei:"), PathWithFileNameAs(DataFilePath, NameCapitalize));
    info.SysInfoAdd(QStringLiteral(" "), Format(double(list.ListCount()), QStringLiteral("#,##0")) +
                                             QStringLiteral(" Datensätze mit ") +
                                             UnitFormat(characters, QStringLiteral("byte")));
    info.showModalBox();
}

void MainMenuCommandsConnect(MainMenu& menu) {
    // Placeholders are named by the field captions the window shows now.
    setPlaceholderCaptionsSource([] {
        QStringList captions;
        if (Main::exists())
            for (int i = 0; i < FieldCount; ++i)
                captions << Main::instance().Bezeichnung1(i).text();
        return captions;
    });
    const auto plain = [&menu](const char* name, void (*command)()) {
        menu.setHandler(QString::fromUtf8(name), [command](int) { command(); });
    };
    menu.setOpenHandler(QStringLiteral("PulBearbeiten"), PulBearbeiten_Click);
    menu.setOpenHandler(QStringLiteral("mnuWeiteres"), mnuWeiteres_Click);
    plain("mnuDateinameEinfg", mnuDateinameEinfg_Click);
    plain("mnuTempDo", mnuTempDo_Click);
    plain("PulZFax", PulZFax_Click);
    plain("mnuTips", mnuTips_Click);
    plain("PulInfo", PulInfo_Click);
    plain("PulAnleitung", PulAnleitung_Click);
    plain("mnuAGB", mnuAGB_Click);
    plain("mnuLinksEdit", mnuLinksEdit_Click);
    plain("mnuLink2Adr", mnuLink2Adr_Click);
    plain("mnuWebStart", mnuWebStart_Click);
    menu.setHandler(QStringLiteral("mnuSuchenText"), [](int) {
        if (Main::exists()) Main::instance().mnuSuchenText_Click();
    });
    menu.setOpenHandler(QStringLiteral("mnuPassbildX"), PulBearbeiten_Click);
    plain("mnuPassbildInst", mnuPassbildInst_Click);
    plain("mnuPassbildDel", mnuPassbildDel_Click);
    plain("mnuPassbildZoom", mnuPassbildZoom_Click);
    plain("mnuPassbildEdit", mnuPassbildEdit_Click);
    plain("mnuPassbildCpy", mnuPassbildCpy_Click);
    menu.setHandler(QStringLiteral("mnuLinks"), mnuLinks_Click);
    menu.setHandler(QStringLiteral("mnuPrg"), mnuPrg_Click);
}
