/*
 * Reads one source after the choice of its code and passes each matching line to the sink. The
 * lambdas in SearchSourceRun cover the three kinds of reading: catalogue files, a single address
 * file and a folder of address files; the open list is taken from memory. A false from the sink
 * travels up through them and ends the source at once, while a file that cannot be read is only
 * noted and the next one follows.
 */
#include "search/SearchAllRun.h"

#include "common/FilePaths.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A folder that does not exist gives an empty list, so its source ends without hits. The files
// come unsorted, in the order the system lists them.
QStringList filesIn(const QString& folder, const QString& pattern) {
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::NoSort))
        paths << dir.filePath(name);
    return paths;
}

// The lines of a file, or false (and the file named) when it cannot be read.
bool linesOf(const QString& path, QStringList& lines, QStringList& unreadable) {
    try {
        lines = textfile::readLines(path);
        return true;
    } catch (const VbError&) {
        unreadable << path;
        return false;
    }
}

// SearchHitMessage turns "~" into a single line break but a TAB into several, so fields passed
// this way stand on lines close together.
QString fieldsAsParts(const QString& line) {
    return QString(line).replace(u'\t', u'~');
}

} // namespace

bool SearchSourceRun(const SearchSource& source, const SearchMatcher& m, const SearchRunContext& c,
                     const SearchHitSink& hit, QStringList& unreadable) {
    const QString heading = source.caption.left(99).trimmed();
    // One buffer shared by the lambdas and refilled for each file; it holds the lines of the file
    // read last.
    QStringList lines;
    const auto catalogue = [&](const QString& pattern, bool withName) {
        for (const QString& path : filesIn(c.dataFolder + QStringLiteral("/Kataloge"), pattern)) {
            if (!linesOf(path, lines, unreadable)) continue;
            for (const QString& line : lines)
                if (m.matches(line) && !hit(heading, withName ? line + u'~' + PathPart(path, 1) : line, -1))
                    return false;
        }
        return true;
    };
    // An address file: every line after its title line, the fields as parts.
    const auto addressFile = [&](const QString& path, bool needsTitle, const QString& fileHeading) {
        if (!linesOf(path, lines, unreadable)) return true;
        // In the folders a file counts as an address file only if its first line starts with "..";
        // others are passed over without being listed as unreadable. Without needsTitle nothing is
        // checked and the first line is searched too.
        if (needsTitle && (lines.isEmpty() || !lines.first().startsWith(QStringLiteral("..")))) return true;
        for (qsizetype i = needsTitle ? 1 : 0; i < lines.size(); ++i)
            if (m.matches(lines[i]) && !hit(fileHeading, fieldsAsParts(lines[i]), -1)) return false;
        return true;
    };
    const auto folder = [&](const QString& dir) {
        for (const QString& path : filesIn(dir, QStringLiteral("*.dat"))) {
            // The open file is left out here because its records are searched in memory as source
            // 3. Both paths are made absolute and compared without case, so another spelling of
            // the same path is still recognised.
            if (QFileInfo(path).absoluteFilePath().compare(QFileInfo(c.openFile).absoluteFilePath(),
                                                           Qt::CaseInsensitive) == 0)
                continue;
            if (!addressFile(path, true, QStringLiteral("Adress-Datei ") + PathPart(path, 1))) return false;
        }
        return true;
    };
    switch (source.code) {
    case 0:
        return catalogue(QStringLiteral("Plz_Ort-*.txt"), m.withoutSigns());
    case 1:
        return catalogue(QStringLiteral("Plz_Vorwahl-*.txt"), false);
    case 2:
        return catalogue(QStringLiteral("Blz-*.txt"), false);
    case 3:
        // Only these hits carry a row, which leads back to the record; the sources read from files
        // report -1.
        for (qsizetype k = 0; k < c.records.size(); ++k)
            if (m.matches(c.records[k]) && !hit(heading, c.records[k], int(k))) return false;
        return true;
    case 5:
        return folder(c.dataFolder);
    case 6:
        return folder(c.dataFolder + QStringLiteral("/Datensicherung"));
    case 30:
        for (const QString& path : filesIn(source.path, QStringLiteral("*"))) {
            const QString h = m.withoutSigns() ? QStringLiteral("Adress-Datei ") + PathPart(path, 1)
                                               : heading + u' ' + PathPart(path, 1);
            if (!addressFile(path, false, h)) return false;
        }
        return true;
    default:
        // A recent file that has gone is skipped silently, not added to the unreadable ones. The
        // web source, code 4, also ends up in this branch and reads nothing; true lets the caller
        // go on to the next source.
        if (source.code >= 200 && source.code <= 299 && QFileInfo(source.path).isFile())
            return addressFile(source.path, false,
                               QStringLiteral("Adress-Datei ") + PathPart(source.path, 1));
        return true;
    }
}
