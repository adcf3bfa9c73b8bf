// One line per folder: a folder with menu commands adds its register
// function here.
#include "mainwindow/CommandsRegister.h"

#include "banking/BankingCommands.h"
#include "fields/FieldsCommands.h"
#include "printing/PrintingCommands.h"
#include "records/RecordsCommands.h"
#include "templates/TemplatesCommands.h"

void FolderCommandsRegister(WindowMenu& menu) {
    RecordsCommandsRegister(menu);
    TemplatesCommandsRegister(menu);
    FieldsCommandsRegister(menu);
    PrintingCommandsRegister(menu);
    BankingCommandsRegister(menu);
}
