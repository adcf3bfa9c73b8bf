// What the program installs at start reaches the layers that call upward:
// the error dialog's support mail goes to the mail program as a mailto link
// (the end-to-end runs cover the splash's hand-over to the window).
#include "mainwindow/ProgramWiring.h"
#include "common/EnvironmentChecks.h"
#include "env/ErrorShow.h"
#include "env/Titel.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "support/HomeRedirect.h"
#include "support/ScriptedDialogs.h"

#include <QUrlQuery>

class ProgramWiringTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        shell::setOpener([this](const QUrl& url) {
            m_opened << url;
            return true;
        });
        ProgramWiringInstall();
    }
    void TearDown() override {
        shell::setOpener({});
        ErrorShowMailOpenerSet({});
        TitelHandOverSet({});
        ShellTest::TearDown();
    }
    QList<QUrl> m_opened;
};

TEST_F(ProgramWiringTest, TheErrorDialogsSupportMailIsAMailtoLink) {
    // Two months after the version date the report is offered, not the update page.
    setClock([] { return QDateTime(ProgramVersionDate().addMonths(2), QTime(10, 0)); });
    scriptedDialogs().answer(vbYes);
    ErrorShow(VbError(VbError::kFileNotFound), QStringLiteral("Beim Lesen."));
    std::optional<QUrl> mail;
    for (const QUrl& u : m_opened)
        if (u.scheme() == QLatin1String("mailto")) mail = u;
    ASSERT_TRUE(mail.has_value());
    EXPECT_EQ(mail->path(), "support@zadaziz-ezovaduda.example");
    EXPECT_EQ(QUrlQuery(*mail).queryItemValue("subject", QUrl::FullyDecoded),
              "Vertrieb - Probleme (Diagnose-Bericht)");
}
