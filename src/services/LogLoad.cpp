#include "services/LogLoad.h"

#include "common/FileLists.h"
#include "common/NumberFormat.h"
#include "common/TokenList.h"
#include "env/ini/Ini.h"
#include "platform/Paths.h"
#include "platform/StepRunner.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <cmath>

namespace {

// A word without wildcards matches where it occurs anywhere: a plain search
// finds that faster than the wildcard comparison and gives the same answer.
bool hasWildcard(QStringView word) {
    for (QChar c : word)
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[') return true;
    return false;
}

} // namespace

QString LogPatternUsable(const QString& pattern) {
    try {
        Like(QString(), pattern);
        return pattern;
    } catch (const VbError&) {
        return QString(pattern).replace(u'[', QStringLiteral("[[]"));
    }
}

QStringList LogFilterPatterns(const QString& filterText) {
    QString text = Trim(filterText);
    const int bar = text.indexOf(u'|');
    if (bar >= 0) text = Trim(text.left(bar));
    QStringList patterns;
    if (text.isEmpty()) return patterns;
    const int count = TokensSplit(text, QStringLiteral(" "));
    for (int i = 1; i <= count; ++i)
        if (!TokenList[i].isEmpty())
            patterns << LogPatternUsable(QStringLiteral("*") + LCase(TokenList[i]) + QStringLiteral("*"));
    return patterns;
}

bool LogLineMatches(const QString& lowerLine, const QStringList& patterns) {
    for (const QString& p : patterns) {
        const QStringView inner = QStringView(p).mid(1, p.size() - 2);
        if (hasWildcard(inner) ? !Like(lowerLine, p) : !lowerLine.contains(inner)) return false;
    }
    return true;
}

LogFileSettings LogFileSettingsRead(const QString& path, const QStringList& lines) {
    LogFileSettings s;
    bool hasSection = false;
    for (const QString& line : lines)
        if (line.startsWith(u'[') &&
            Trim(line).compare(QStringLiteral("[Setup]"), Qt::CaseInsensitive) == 0) {
            hasSection = true;
            break;
        }
    if (!hasSection) return s;
    // Read anew: a log rewritten within the same second is another file.
    const double blank = ValOr(
        IniReadFresh(path, QStringLiteral("Setup"), QStringLiteral("Leerzeilen"), QStringLiteral("0")), 0);
    s.blankLines = std::isfinite(blank) && std::fabs(blank) < 2e9 ? int(std::fabs(blank)) : 0;
    s.startLine = IniReadFresh(path, QStringLiteral("Setup"), QStringLiteral("StartZeile"), QString());
    return s;
}

QStringList LogFileNames(const QString& folder, const QString& mask) {
    QStringList names;
    StepRunner(QStringLiteral("LogFileNames"), StepRunner::Mode::Quiet).step(1, [&] {
        names = FolderFileNames(folder, mask);
    });
    return names;
}

LogLoadResult LogLoad(const QString& folder, const QString& mask, const QString& filterText,
                      const std::function<void(const QString&)>& status) {
    LogLoadResult result;
    const QStringList patterns = LogFilterPatterns(filterText);
    QStringList passing;
    for (const QString& name : LogFileNames(folder, mask)) {
        const QString path = paths::join(folder, name);
        if (status) status(QStringLiteral("Lese ") + path);
        QStringList lines;
        // A log that cannot be read contributes nothing; the others still show.
        if (!StepRunner(QStringLiteral("LogLoad"), StepRunner::Mode::Quiet).step(1, [&] {
                lines = textfile::readLines(path);
            }))
            continue;
        const LogFileSettings settings = LogFileSettingsRead(path, lines);
        if (!Trim(settings.startLine).isEmpty() && IsNumeric(settings.startLine)) {
            // A line number beyond any line leaves the start where it was.
            const double start = ValOr(settings.startLine, 0);
            if (std::fabs(start) < 2e9) result.startLine = int(start);
        }
        if (status) status(QStringLiteral("Lade Logbuch ") + path + QStringLiteral("..."));
        for (const QString& raw : lines) {
            const QString line = Trim(raw);
            result.lineCount += 1;
            if (line.isEmpty() && settings.blankLines == 0) continue;
            if (!patterns.isEmpty() && !LogLineMatches(LCase(line), patterns)) continue;
            passing << line;
        }
    }
    if (passing.size() > kLogListMost) {
        result.entries.reserve(kLogListMost);
        result.entries << QStringLiteral("...");
        result.entries << passing.mid(passing.size() - (kLogListMost - 1));
    } else {
        result.entries = std::move(passing);
    }
    return result;
}
