#include "services/LinkOpen.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/Programs.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"
#include "services/LinkKind.h"
#include "services/MailSend.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {

const QString kSection = QStringLiteral("Verknüpfung");

void clipboardSet(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

// One web address as the browser gets it. Only a text that is one address
// (no blank in it) gets "http://" in front; the shell refuses the rest
// (prose, "javascript:", "file:") with its own message.
bool webOpen(const QString& text) {
    const QString link = Trim(text);
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    static const QRegularExpression blank(QStringLiteral("\\s"));
    if (link.contains(blank) || scheme.match(link).hasMatch()) return shell::openUrl(link);
    return shell::openUrl(QStringLiteral("http://") + link);
}

bool webListOpen(const QString& text) {
    if (!text.contains(u'|')) return webOpen(text);
    bool opened = false;
    for (const QString& part : text.split(u'|')) {
        if (Trim(part).isEmpty()) continue;
        const bool first = !opened;
        opened = webOpen(part) || opened;
        WaitSeconds(first ? 3.1 : 0.9);
    }
    return opened;
}

bool videoLink(const QString& text) {
    const QString host =
        LCase(Trim(IniRead({}, kSection, QStringLiteral("VideoHost"), QStringLiteral("youtube.com"))));
    return !host.isEmpty() && LCase(text).contains(host + u'/');
}

// The downloader gets the link as its one argument. False when none is set.
bool downloaderStart(const QString& text) {
    QString downloader = Trim(IniRead({}, kSection, QStringLiteral("YouTubeDownloader")));
    if (downloader.isEmpty() || !FileExists(downloader)) return false;
    downloader = paths::resolveCaseInsensitive(paths::fromStored(downloader));
    const QString pre = Trim(IniRead({}, kSection, QStringLiteral("YouTubeDownloaderPre")));
    if (!pre.isEmpty()) {
        ProgramStart(CommandWithValues(pre, {}), {});
        WaitSeconds(1);
    }
    clipboardSet(Trim(text));
    ProgramStart(QStringList{downloader, Trim(text).remove(u'"')}, {});
    return true;
}

bool programStart(const QString& text) {
    const ProgramCall call = ProgramCallSplit(text);
    const int answer = MsgBox(QStringLiteral("Soll das Programm »") + call.program +
                                  QStringLiteral("« mit den Argumenten »") + call.arguments +
                                  QStringLiteral("« gestartet werden?"),
                              vbYesNo | vbQuestion | vbDefaultButton2);
    if (answer != vbYes) return false;
    QStringList args{paths::resolveCaseInsensitive(paths::fromStored(call.program))};
    args << shell::splitCommand(call.arguments);
    return ProgramStart(args, {}) != 0;
}

} // namespace

bool LinkOpen(const QString& given) {
    QString text = given;
    if (text.size() >= 3) {
        text = Trim(text);
        if (text.endsWith(u'.')) text.chop(1);
        if (text.endsWith(u',')) text.chop(1);
    }
    bool opened = false;
    StepRunner run(QStringLiteral("Verknüpfung öffnen"), StepRunner::Mode::Quiet);
    int kind = LinkKindGet(Trim(text));
    if (kind & LinkKindEMail) run.step(3, [&] { opened = MailSend(text, {}, {}, false) || opened; });
    if ((kind & LinkKindWeb) && videoLink(text)) {
        run.step(4, [&] {
            if (!downloaderStart(text)) return;
            opened = true;
            kind &= ~LinkKindWeb;
        });
    }
    if (kind & LinkKindWeb) run.step(5, [&] { opened = webListOpen(text) || opened; });
    if (kind & LinkKindFile) run.step(6, [&] { opened = shell::openDocument(Trim(text)) || opened; });
    if (kind & LinkKindProgram) run.step(7, [&] { opened = programStart(text) || opened; });
    if (Trim(text).startsWith(QStringLiteral("$CpyZA"), Qt::CaseInsensitive)) {
        run.step(8, [&] {
            QString copy = Trim(text);
            const qsizetype colon = copy.indexOf(u':');
            if (colon >= 0) copy = copy.mid(colon + 1);
            clipboardSet(Trim(MsgTextFormat(copy)));
        });
    }
    return opened;
}
