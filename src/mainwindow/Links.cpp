/*
 * Rebuilds the link menu from Links.txt and opens that file for editing. The rebuild converts old
 * entries, unloads the previous menu entries, reads the keys, and then fills the menu, each as a
 * separate step. Each caption is the key itself, because mnuLinks_Click looks the link up by the
 * caption.
 */
#include "mainwindow/Links.h"
#include "env/ProgramOpeners.h"

#include "common/Programs.h"
#include "common/TokenList.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "mainwindow/MainMenu.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"
#include "templates/AddressPlaceholders.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QString kLinkSection = QStringLiteral("LinkListe");

// The local static is created on first use, so the sink can be set at any time; until then it is
// an empty function.
std::function<void(const QString&)>& toolTipSink() {
    static std::function<void(const QString&)> sink;
    return sink;
}

} // namespace

QString LinksFilePath() {
    return paths::join(DataFolder(), QStringLiteral("Links.txt"));
}

void LinksOldFormConvert(const QString& linksFile) {
    for (int n = 1; n <= 19; ++n) {
        const QString nn = Format(double(n), QStringLiteral("00"));
        const QString title = Trim(IniRead(linksFile, QStringLiteral("Links"), nn + u'T'));
        const QString link = Trim(IniRead(linksFile, QStringLiteral("Links"), nn + u'L'));
        // For n = 3 the pair is 03T and 03L. A half-filled pair stays where it is; an emptied one
        // is skipped on the next run.
        if (title.isEmpty() || link.isEmpty()) continue;
        // The new entry is written before the old pair is emptied, so a stop in between does not
        // lose the link.
        IniWrite(linksFile, kLinkSection, title, link);
        IniWrite(linksFile, QStringLiteral("Links"), nn + u'T', QString());
        IniWrite(linksFile, QStringLiteral("Links"), nn + u'L', QString());
    }
}

void setLinksToolTipSink(std::function<void(const QString&)> sink) {
    toolTipSink() = std::move(sink);
}

QString LinkButtonsBuild(MainMenu& menu, const QString& dataFilePath) {
    const QString file = LinksFilePath();
    QString toolTip;
    StepRunner run(QStringLiteral("LinkButtonsBuild"), StepRunner::Mode::Quiet);
    run.step(1, [&] { LinksOldFormConvert(file); });
    run.step(2, [&] {
        // Entry 0 is never unloaded: the fill step sets its caption without loading it. The others
        // go from the highest index down.
        QList<int> loaded = menu.indexes(QStringLiteral("mnuLinks"));
        for (auto it = loaded.crbegin(); it != loaded.crend(); ++it)
            if (*it >= 1) menu.unloadEntry(QStringLiteral("mnuLinks"), *it);
    });
    QStringList keys;
    run.step(3, [&] {
        // The parts arrive in the shared TokenList, counted from 1, and are copied at once because
        // another split would replace them.
        TokensSplit(IniSectionKeys(file, QStringLiteral("Linkliste"), QStringLiteral("\t")),
                    QStringLiteral("\t"));
        for (int i = 1; i <= TokenCount; ++i)
            keys << TokenList[i];
    });
    run.step(5, [&] {
        const QStringList taken = LinkKeysTaken(keys, dataFilePath);
        // Three keys fill entries 0, 1 and 2, of which only 1 and 2 are loaded. Without keys the
        // caption of entry 0 is left alone.
        for (int k = 1; k <= taken.size(); ++k) {
            if (k > 1) menu.loadEntry(QStringLiteral("mnuLinks"), k - 1);
            menu.setCaption(QStringLiteral("mnuLinks"), k - 1, taken.at(k - 1));
        }
    });
    run.step(6, [&] {
        toolTip = IniReadInit(file, QStringLiteral("Allgemein"), QStringLiteral("Tooltipp"),
                              QStringLiteral("Links"));
        // Calling an empty std::function would throw, hence the test.
        if (toolTipSink()) toolTipSink()(toolTip);
    });
    return toolTip;
}

void mnuLinksEdit_Click() {
    DoEvents();
    StepRunner run(QStringLiteral("mnuLinksEdit_Click"), StepRunner::Mode::Quiet);
    run.step(1, [&] { TextEditorOpen(LinksFilePath(), 0); });
}
