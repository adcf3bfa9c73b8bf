// One line per folder: a folder with menu commands adds its register
// function here.
#include "mainwindow/CommandsRegister.h"

#include "banking/BankingCommands.h"
#include "documents/DocumentsCommands.h"
#include "exchange/ExportCommands.h"
#include "exchange/ImportCommands.h"
#include "fields/FieldsCommands.h"
#include "journal/JournalCommands.h"
#include "mail/NewsletterCommands.h"
#include "maintenance/QualityCommands.h"
#include "office/OfficeCommands.h"
#include "office/OfficeToolCommands.h"
#include "printing/PrintingCommands.h"
#include "records/RecordsCommands.h"
#include "search/SearchCommands.h"
#include "settings/SettingsCommands.h"
#include "telephony/TelephonyCommands.h"
#include "templates/TemplatesCommands.h"
#include "trade/TradeCommands.h"

// Hands the one window menu to the register function of each command folder in turn. The
// constructor of Main calls it after connecting its own menu commands and before it creates
// MainForm, so a register function can connect handlers but cannot use the form yet. It must not
// call Main::instance() either: the instance pointer is set only once the constructor returns, and
// the call would start building another window.
void FolderCommandsRegister(WindowMenu& menu) {
    RecordsCommandsRegister(menu);
    TemplatesCommandsRegister(menu);
    FieldsCommandsRegister(menu);
    PrintingCommandsRegister(menu);
    SearchCommandsRegister(menu);
    MaintenanceCommandsRegister(menu);
    TradeCommandsRegister(menu);
    BankingCommandsRegister(menu);
    ImportCommandsRegister(menu);
    ExportCommandsRegister(menu);
    NewsletterCommandsRegister(menu);
    DocumentsCommandsRegister(menu);
    TelephonyCommandsRegister(menu);
    JournalCommandsRegister(menu);
    SettingsCommandsRegister(menu);
    OfficeCommandsRegister(menu);
    OfficeToolCommandsRegister(menu);
}
