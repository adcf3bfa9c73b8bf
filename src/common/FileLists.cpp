#include "common/FileLists.h"

#include "common/FilePaths.h"
#include "common/WaitCursor.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

QString folderWithoutSeparator(const QString& folder) {
    QString f = folder;
    while (f.size() > 1 && (f.endsWith(u'\\') || f.endsWith(u'/')))
        f.chop(1);
    return LocalPath(f);
}

QRegularExpression maskExpression(const QString& mask) {
    QString pattern;
    for (const QChar c : mask) {
        if (c == u'*')
            pattern += QLatin1String(".*");
        else if (c == u'?')
            pattern += u'.';
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

namespace {

// A mask made once into what each name is matched against.
class MaskMatcher {
public:
    explicit MaskMatcher(const QString& mask) : m_mask(Trim(mask)) {
        m_all = m_mask == QLatin1String("*.*") || m_mask == QLatin1String("*");
        if (m_mask.isEmpty() || m_all) return;
        m_expression = maskExpression(m_mask);
        m_expression.optimize();
        // As on Windows, "name.*" also finds "name" without an extension.
        m_bare = m_mask.endsWith(QLatin1String(".*"));
        if (m_bare) m_withoutExtension = maskExpression(m_mask.left(m_mask.size() - 2));
    }
    bool matches(const QString& fileName) const {
        if (m_mask.isEmpty()) return false;
        if (m_all || m_expression.match(fileName).hasMatch()) return true;
        return m_bare && !fileName.contains(u'.') && m_withoutExtension.match(fileName).hasMatch();
    }

private:
    QString m_mask;
    bool m_all = false;
    bool m_bare = false;
    QRegularExpression m_expression;
    QRegularExpression m_withoutExtension;
};

} // namespace

bool FileMaskMatches(const QString& fileName, const QString& mask) {
    return MaskMatcher(mask).matches(fileName);
}

QStringList FolderFileNames(const QString& folder, const QString& mask, bool normalOnly) {
    const QString path = folderWithoutSeparator(folder);
    const QFileInfo info(path);
    if (!info.isDir()) return {};
    if (!info.isReadable() || !info.isExecutable()) throw VbError(VbError::kPathFileAccess, path);
    QDir::Filters filters = QDir::Files | QDir::NoDotAndDotDot;
    if (!normalOnly) filters |= QDir::Hidden | QDir::System;
    const MaskMatcher matcher(mask);
    QStringList names;
    // Unsorted, not NoSort: NoSort falls back to the folder's default order
    // (by name ignoring case) and would sort every entry, not only the matches.
    const QStringList entries = QDir(path).entryList(filters, QDir::Unsorted);
    for (const QString& name : entries)
        if (matcher.matches(name)) names << name;
    // Only the matches are put in name order, as the folder's listing sorts
    // them: ignoring case, equal names in the order they were read.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QString FileListGet(const QString& folder, const QString& maskList, const QString& separator) {
    const QString masks = maskList.isEmpty() ? QStringLiteral("*.*") : maskList;
    QString joined;
    int count = 0;
    for (const QString& mask : masks.split(u';')) {
        if (mask.isEmpty()) continue;
        for (const QString& name : FolderFileNames(folder, mask)) {
            joined += name + separator;
            ++count;
        }
    }
    return separator.isEmpty() ? QString::number(count) : joined;
}

double FolderFilesCount(const QString& folder, const QString& mask, int mode) {
    WaitCursor hourglass;
    QCoreApplication::processEvents();
    double total = 0;
    try {
        const QString path = folderWithoutSeparator(folder);
        const QStringList names = FolderFileNames(folder, mask.isEmpty() ? QStringLiteral("*.*") : mask);
        for (const QString& name : names) {
            if (mode == 0)
                total += 1;
            else if (mode == 1)
                total += double(QFileInfo(QDir(path).filePath(name)).size());
        }
    } catch (const VbError&) {
        // A folder that cannot be read counts what was reached: nothing.
    }
    return total;
}
