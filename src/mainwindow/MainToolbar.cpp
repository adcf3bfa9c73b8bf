// What the toolbar's buttons and drop-down entries run.
#include "mainwindow/Main.h"

#include "mainwindow/MainForm.h"
#include "mainwindow/MainHooks.h"
#include "mainwindow/MainToolbarTable.h"
#include "platform/Coolbar.h"
#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/RecordList.h"

#include <QCoreApplication>
#include <QCursor>

namespace {

void runToolbarCommand(Main& main, ToolbarCommand command) {
    MainHooks& hooks = mainHooks();
    // Pop-up menus open at the mouse's column, half-way down the toolbar.
    auto popupAt = [&main] {
        const Coolbar& bar = *main.Form().coolbar;
        const QPoint inWindow(main.mapFromGlobal(QCursor::pos()).x(),
                              bar.mapTo(&main, QPoint(0, 0)).y() + bar.height() / 2);
        return main.mapToGlobal(inWindow);
    };
    const int step = ToolbarNavigationStep(command);
    if (step != 0) {
        hooks.browse(step, main.Liste().SelCount() > 1 ? 1 : 0);
        return;
    }
    switch (command) {
    case ToolbarCommand::EndProgram:
        main.Form().coolbar->setVisible(false);
        hooks.programEnd(ReadOnlyMode != -1);
        break;
    case ToolbarCommand::Open:
        hooks.menuTrigger(QStringLiteral("PulÖffnen"));
        break;
    case ToolbarCommand::Save:
        hooks.menuTrigger(QStringLiteral("PulSichern"));
        break;
    case ToolbarCommand::PrintList:
        hooks.menuTrigger(QStringLiteral("PulListe"));
        break;
    case ToolbarCommand::PersonSheet:
        hooks.menuTrigger(QStringLiteral("mnuPrnPersBogen"));
        break;
    case ToolbarCommand::BusinessCard:
        hooks.menuTrigger(QStringLiteral("mnuPrnVisitenkarte"));
        break;
    case ToolbarCommand::Envelope:
        hooks.menuTrigger(QStringLiteral("PulBriefumschlag"));
        break;
    case ToolbarCommand::WindowEnvelope:
        hooks.menuTrigger(QStringLiteral("mnuPrnUmschlagsfenster"));
        break;
    case ToolbarCommand::SortAlphabetic:
        hooks.menuTriggerIndexed(QStringLiteral("mnuSort"), 0);
        break;
    case ToolbarCommand::SortChanged:
        hooks.menuTriggerIndexed(QStringLiteral("mnuSort"), 16);
        break;
    case ToolbarCommand::SortCreated:
        hooks.menuTriggerIndexed(QStringLiteral("mnuSort"), 15);
        break;
    case ToolbarCommand::SortMenu:
        hooks.menuPopup(QStringLiteral("PulSort"), popupAt());
        break;
    case ToolbarCommand::Search:
        hooks.menuTrigger(QStringLiteral("mnuSuchenText"));
        break;
    case ToolbarCommand::Selection:
        hooks.menuTrigger(QStringLiteral("mnuSel"));
        break;
    case ToolbarCommand::LinksMenu:
        hooks.menuPopup(QStringLiteral("mnuLinksX"), popupAt());
        break;
    case ToolbarCommand::Zoom:
        hooks.menuTrigger(QStringLiteral("mnuZoom"));
        break;
    case ToolbarCommand::ZoomRemarks:
        main.Feld(FieldRemarks).editor()->setFocus();
        QCoreApplication::processEvents();
        hooks.menuTrigger(QStringLiteral("mnuZoom"));
        break;
    case ToolbarCommand::AddressNew:
        hooks.menuTrigger(QStringLiteral("mnuAdrAnlegen"));
        break;
    case ToolbarCommand::AddressCopy:
        hooks.menuTrigger(QStringLiteral("mnuAdrDuplizieren"));
        break;
    case ToolbarCommand::AddressDelete:
        hooks.menuTrigger(QStringLiteral("mnuAdrLöschen"));
        break;
    case ToolbarCommand::DocumentCreate:
        hooks.menuTrigger(QStringLiteral("mnuDocErstellen"));
        break;
    case ToolbarCommand::DocumentSearch:
        hooks.menuTrigger(QStringLiteral("mnuDocSuchen"));
        break;
    case ToolbarCommand::ActionMenu:
        hooks.menuPopup(QStringLiteral("mnuAktionX"), popupAt());
        break;
    default:
        break;
    }
}

} // namespace

void Main::Coolbar_ButtonClick(const QString& key, int mouseButton, int shift) {
    MainLog(ToolbarLogLine(key, mouseButton, shift, ReadOnlyMode == -1));
    runToolbarCommand(*this, ToolbarButtonCommand(key, mouseButton));
}

void Main::Coolbar_ButtonMenuClick(const QString& key) {
    runToolbarCommand(*this, ToolbarMenuCommand(key));
}
