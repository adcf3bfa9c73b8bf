#include "env/Help.h"

#include "env/Folders.h"

#include "common/FilePaths.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QString g_helpFile;

// One help window for the run, like the help viewer's: a new topic replaces
// the page shown.
class HelpWindow : public QWidget {
public:
    HelpWindow() {
        setWindowTitle(QStringLiteral("Korvins-Verzalen – Hilfe"));
        setAttribute(Qt::WA_DeleteOnClose);
        resize(640, 480);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_browser = new QTextBrowser(this);
        m_browser->setOpenExternalLinks(false);
        layout->addWidget(m_browser);
    }
    void showPage(const QUrl& page) {
        m_browser->setSource(page);
        show();
        raise();
        activateWindow();
    }
    QUrl page() const { return m_browser->source(); }

private:
    QTextBrowser* m_browser = nullptr;
};

QPointer<HelpWindow>& helpWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

void closeAll() {
    if (helpWindow()) helpWindow()->close();
}

QString pagesFolder(const QString& helpFile) {
    const QFileInfo file(paths::fromStored(helpFile));
    return paths::findCaseInsensitive(file.absolutePath(), QStringLiteral("help"));
}

// When even the index is missing, the window still shows something useful.
QUrl emptyIndex() {
    return QUrl(QStringLiteral("data:text/html;charset=utf-8,") +
                QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral(
                    "<h1>Korvins-Verzalen – Hilfe</h1><p>Die Hilfeseiten sind nicht installiert.</p>"))));
}

void showTopic(const QString& helpFile, int topic) {
    if (!helpWindow()) helpWindow() = new HelpWindow();
    helpWindow()->showPage(HelpPageFor(helpFile, topic));
}

} // namespace

QUrl HelpPageFor(const QString& helpFile, int topic) {
    const QString folder = pagesFolder(helpFile);
    if (topic > 0) {
        const QString page =
            paths::findCaseInsensitive(folder, QString::number(topic) + QStringLiteral(".htm"));
        if (QFileInfo(page).isFile()) return QUrl::fromLocalFile(page);
    }
    const QString index = paths::findCaseInsensitive(folder, QStringLiteral("index.htm"));
    return QFileInfo(index).isFile() ? QUrl::fromLocalFile(index) : emptyIndex();
}

void HelpShow(const QString& helpFile, int topic) {
    const QString ending = helpFile.right(4).toLower();
    if (ending == QLatin1String(".chm")) {
        if (topic == -1)
            closeAll();
        else if (topic >= 0)
            showTopic(helpFile, topic);
        return;
    }
    if (ending == QLatin1String(".hlp")) {
        if (topic == -1) {
            closeAll();
        } else if (topic >= 0) {
            if (FileExists(helpFile))
                showTopic(helpFile, topic);
            else
                MsgBox(QStringLiteral("Kann die Hilfe »") + helpFile + QStringLiteral("« nicht finden."),
                       vbExclamation | vbOKOnly, QStringLiteral("Verzalen"));
        }
    }
}

void TermsShow() {
    HelpShow(HelpFile(), 6001);
}

void HelpFileSet(const QString& path) {
    g_helpFile = path;
}

QString HelpFile() {
    return g_helpFile.isEmpty() ? ProgramFolder() + QStringLiteral("/Verzalen.chm") : g_helpFile;
}

QUrl HelpShownPage() {
    return helpWindow() && helpWindow()->isVisible() ? helpWindow()->page() : QUrl();
}
