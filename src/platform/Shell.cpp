#include "Shell.h"

#include "Dialogs.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <sys/stat.h>

namespace shell {

namespace {

Opener& openerSlot() {
    static Opener opener;
    return opener;
}

bool handOver(const QUrl& url) {
    if (openerSlot()) return openerSlot()(url);
    return QDesktopServices::openUrl(url);
}

// A scheme of two letters or more: "C:\x" is a drive, not a link.
bool looksLikeUrl(const QString& text) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

bool hasControlCharacters(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return true;
    }
    return false;
}

QString urlRefusal(const QString& text) {
    const QString refused = QStringLiteral("Diese Adresse kann nicht geöffnet werden: ") + text;
    if (!looksLikeUrl(text) || hasControlCharacters(text)) return refused;
    const QUrl url(text);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid()) return refused;
    if (scheme == u"http" || scheme == u"https" || scheme == u"ftp")
        return url.host().isEmpty() ? refused : QString();
    if (scheme == u"tel") return url.path().trimmed().isEmpty() ? refused : QString();
    // A message without a recipient, only its subject or body, is one the
    // user addresses in the mail program.
    if (scheme == u"mailto")
        return url.path().trimmed().isEmpty() && url.query().isEmpty() ? refused : QString();
    return refused;
}

bool namedLikeAProgram(const QString& fileName) {
    static const QStringList programSuffixes = {
        QStringLiteral("exe"), QStringLiteral("bat"),     QStringLiteral("cmd"), QStringLiteral("com"),
        QStringLiteral("sh"),  QStringLiteral("desktop"), QStringLiteral("jar"), QStringLiteral("msi"),
        QStringLiteral("ps1"), QStringLiteral("vbs"),     QStringLiteral("scr"), QStringLiteral("pif"),
    };
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot >= 0 && programSuffixes.contains(fileName.mid(dot + 1).trimmed().toLower());
}

// Called only for regular files, so reading cannot block on a pipe or device.
bool startsLikeAProgram(const QString& path, bool* readable) {
    QFile file(path);
    *readable = file.open(QIODevice::ReadOnly);
    if (!*readable) return false;
    const QByteArray head = file.read(4);
    return head.startsWith("#!") || head.startsWith("\x7f"
                                                    "ELF");
}

// Stored paths come from Windows, where case does not matter.
QString localPath(const QString& given) {
    return paths::resolveCaseInsensitive(paths::fromStored(given));
}

QString documentRefusal(const QString& given) {
    const QString path = localPath(given);
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) return QStringLiteral("Die Datei wurde nicht gefunden: ") + given;
    if (info.isDir()) return {};
    const QString program = QStringLiteral("Diese Datei ist ein Programm und wird nicht geöffnet: ") + given;
    // A link is judged by both its own name and what it points to.
    const QString target = info.canonicalFilePath();
    if (namedLikeAProgram(info.fileName()) || namedLikeAProgram(QFileInfo(target).fileName())) return program;
    struct stat st {};
    if (::stat(QFile::encodeName(target).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QStringLiteral("Diese Datei kann nicht geöffnet werden: ") + given;
    if (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) return program;
    bool readable = false;
    if (startsLikeAProgram(target, &readable)) return program;
    if (!readable) return QStringLiteral("Diese Datei kann nicht gelesen werden: ") + given;
    return {};
}

bool isOfficeDocument(const QFileInfo& info) {
    static const QStringList kinds = {"rtf", "doc",  "docx", "docm", "dot", "dotx", "odt",  "ott",
                                      "xls", "xlsx", "xlsm", "ods",  "ots", "ppt",  "pptx", "odp"};
    return kinds.contains(info.suffix().toLower());
}

bool refuse(const QString& reason) {
    MsgBox(reason, vbExclamation);
    return false;
}

// Without a desktop opener Qt only says "no"; the user is told what is missing.
bool refuseHandOver(const QString& failure) {
    if (!openerSlot() && !programInstalled(kDesktopOpener))
        return refuse(openerMissingText(failure, kDesktopOpener));
    return refuse(failure);
}

} // namespace

bool programInstalled(const QString& program) {
    if (program.isEmpty()) return false;
    if (program.contains(u'/')) return QFileInfo(program).isExecutable() && QFileInfo(program).isFile();
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QString openerMissingText(const QString& failure, const QString& program) {
    QString text = failure + QStringLiteral("\r\n\r\nEs fehlt das Programm \"") + program + u'"';
    if (program == kDesktopOpener) text += QStringLiteral(" (Paket xdg-utils)");
    return text + u'.';
}

void setOpener(Opener opener) {
    openerSlot() = std::move(opener);
}

QString refusalReason(const QString& urlOrPath) {
    return looksLikeUrl(urlOrPath) ? urlRefusal(urlOrPath) : documentRefusal(urlOrPath);
}

bool openUrl(const QString& url) {
    const QString reason = urlRefusal(url);
    if (!reason.isEmpty()) return refuse(reason);
    if (!handOver(QUrl(url)))
        return refuseHandOver(QStringLiteral("Die Adresse konnte nicht geöffnet werden: ") + url);
    return true;
}

bool openDocument(const QString& path) {
    const QString reason = documentRefusal(path);
    if (!reason.isEmpty()) return refuse(reason);
    // The checked file, not whatever the link may point to by the time it opens.
    const QFileInfo info(localPath(path));
    if (!handOver(QUrl::fromLocalFile(info.canonicalFilePath())))
        return refuseHandOver((info.isDir() ? QStringLiteral("Der Ordner konnte nicht geöffnet werden: ")
                                            : QStringLiteral("Die Datei konnte nicht geöffnet werden: ")) +
                              path);
    return true;
}

bool printDocument(const QString& path) {
    const QFileInfo info(localPath(path));
    if (!info.isFile()) return refuse(QStringLiteral("Die Datei gibt es nicht: ") + path);
    const QString mime = QMimeDatabase().mimeTypeForFile(info).name();
    const bool printable = mime == u"application/pdf" || mime == u"application/postscript" ||
                           (mime.startsWith(u"text/") && mime != u"text/rtf") || mime.startsWith(u"image/");
    if (!printable && isOfficeDocument(info)) {
        // An office program prints what the spooler cannot read; without one
        // the document opens for the user to print it there.
        const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (office.isEmpty()) return openDocument(path);
        if (!QProcess::startDetached(
                office, {QStringLiteral("--headless"), QStringLiteral("-p"), info.absoluteFilePath()}))
            return refuse(QStringLiteral("Das Büroprogramm \"soffice\" konnte nicht gestartet werden."));
        return true;
    }
    if (!printable)
        return refuse(QStringLiteral("Diese Art von Datei kann noch nicht gedruckt werden: ") + path +
                      QStringLiteral("\r\n\r\nGedruckt werden PDF-, PostScript-, Text- und Bilddateien."));
    // The spooler gets the file as one absolute argument: no name is read as an option.
    if (!QProcess::startDetached(QStringLiteral("lp"), {info.absoluteFilePath()}))
        return refuse(
            QStringLiteral("Das Druckprogramm \"lp\" (Paket cups-client) konnte nicht gestartet werden."));
    return true;
}

RunResult run(const QString& program, const QStringList& args, int timeoutMs, const QString& workingDir) {
    RunResult result;
    if (program.isEmpty()) return result;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!workingDir.isEmpty()) process.setWorkingDirectory(workingDir);
    process.start(program, args);
    if (!process.waitForStarted(-1)) return result;
    result.started = true;

    if (!QCoreApplication::instance()) {
        result.timedOut = !process.waitForFinished(timeoutMs < 0 ? -1 : timeoutMs);
    } else if (process.state() != QProcess::NotRunning) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            result.timedOut = true;
            loop.quit();
        });
        if (timeoutMs >= 0) timer.start(timeoutMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (result.timedOut) {
        process.kill();
        process.waitForFinished(5000);
    }
    // Programs of this system write UTF-8.
    result.output = QString::fromUtf8(process.readAll());
    if (!result.timedOut && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

bool startDetached(const QString& program, const QStringList& args, const QString& workingDir) {
    if (program.isEmpty()) return false;
    return QProcess::startDetached(program, args, workingDir);
}

QStringList splitCommand(const QString& commandTemplate) {
    enum class Quote { None, Single, Double };
    QStringList args;
    QString current;
    bool inArgument = false;
    Quote quote = Quote::None;
    const QString& s = commandTemplate;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        const bool hasNext = i + 1 < n;
        switch (quote) {
        case Quote::Single:
            if (c == u'\'')
                quote = Quote::None;
            else
                current += c;
            break;
        case Quote::Double:
            if (c == u'"') {
                quote = Quote::None;
            } else if (c == u'\\' && hasNext && QStringView(u"$`\"\\\n").contains(s.at(i + 1))) {
                if (s.at(++i) != u'\n') current += s.at(i);
            } else {
                current += c;
            }
            break;
        case Quote::None:
            if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
                if (inArgument) args << current;
                current.clear();
                inArgument = false;
            } else if (c == u'\\') {
                if (!hasNext) {
                    current += c;
                    inArgument = true;
                } else if (s.at(++i) != u'\n') { // backslash-newline joins lines
                    current += s.at(i);
                    inArgument = true;
                }
            } else if (c == u'\'') {
                quote = Quote::Single;
                inArgument = true;
            } else if (c == u'"') {
                quote = Quote::Double;
                inArgument = true;
            } else {
                current += c;
                inArgument = true;
            }
            break;
        }
    }
    if (inArgument) args << current;
    return args;
}

QStringList substitute(const QStringList& args, const QString& placeholder, const QString& value) {
    if (placeholder.isEmpty()) return args;
    QStringList out;
    out.reserve(args.size());
    for (const QString& arg : args)
        out << QString(arg).replace(placeholder, value);
    return out;
}

} // namespace shell

void DoEvents() {
    QCoreApplication::processEvents();
}
