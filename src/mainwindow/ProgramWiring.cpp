#include "mainwindow/ProgramWiring.h"

#include "env/ErrorShow.h"
#include "env/Titel.h"
#include "mail/MailSend.h"
#include "mainwindow/Main.h"

void ProgramWiringInstall() {
    ErrorShowMailOpenerSet([](const QString& recipient, const QString& subject, const QString& body) {
        MailSend(recipient, subject, body, false);
    });
    TitelHandOverSet([](std::optional<int> windowState) {
        Main& main = Main::instance();
        if (windowState) main.WindowState = *windowState;
        main.Show();
    });
}
