/*
 * Hands functions of higher layers to lower ones as callbacks, which run later, when the lower
 * layer calls them. Only the attendance is settled at once, from the command line.
 */
#include "mainwindow/ProgramWiring.h"

#include "banking/BankCaptions.h"
#include "env/CommandLine.h"
#include "env/ErrorShow.h"
#include "env/Help.h"
#include "env/RunState.h"
#include "env/Titel.h"
#include "mainwindow/CommandLineWords.h"
#include "mainwindow/Main.h"
#include "platform/Dialogs.h"
#include "records/AddressFile.h"
#include "records/ProgramEndCommands.h"
#include "services/MailSend.h"
#include "templates/TransferFiles.h"
#include "templates/Variables.h"

void ProgramWiringInstall() {
    // Before the first setting is written: who answers when one cannot be.
    const MacroJobs jobs = MacroJobsFind(commandLine().arguments);
    // Direct debits win when the command line asks for both jobs; without either, a user is taken
    // to be present.
    RunAttendanceSet(jobs.directDebits ? RunAttendance::Alone
                     : jobs.autoEnd    ? RunAttendance::EndsAlone
                                       : RunAttendance::Attended);
    setDialogHelpOpener([](const QString& file, int topic) { HelpShow(file, topic); });
    ErrorShowMailOpenerSet([](const QString& recipient, const QString& subject, const QString& body) {
        MailSend(recipient, subject, body, false);
    });
    FileOpenedCaptionsSet([] { BankCaptionsApply(); });
    ProgramEndTransferFilesSet([] { TransferFilesWrite(); });
    ProgramEndBackupNameSet([](const QString& setting) { return VariablesExpand(setting); });
    TitelHandOverSet([](std::optional<int> windowState) {
        Main& main = Main::instance();
        // The state is set before Show, so the window is shown with it already in place. Without a
        // value, WindowState keeps what it had.
        if (windowState) main.WindowState = *windowState;
        main.Show();
    });
}
