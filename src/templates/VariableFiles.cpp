// The general variables that name files: one chosen at random "{$pattern}"
// and all of them "{&pattern}". The pattern is a folder and a file mask with
// * and ?, stored Windows paths included; only plain files count (no folders,
// no hidden dot-files), in the order of their names.
#include "common/FileLists.h"
#include "common/FilePaths.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "templates/VariablesEngine.h"

namespace {

constexpr qsizetype kMostCounted = 32767;

QString noName() {
    return QStringLiteral("KeinName.Txt");
}

QStringList matchingFiles(const QString& pattern) {
    const QString path = LocalPath(pattern);
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = slash < 0    ? QStringLiteral(".")
                           : slash == 0 ? QStringLiteral("/")
                                        : path.left(slash);
    const QString mask = path.mid(slash + 1);
    if (mask.isEmpty()) return {};
    try {
        return FolderFileNames(paths::resolveCaseInsensitive(folder), mask, true);
    } catch (const VbError&) {
        // A folder that cannot be read names no file.
        return {};
    }
}

} // namespace

void RandomFilePass(VariablesCall& call) {
    const QString tag = QStringLiteral("{$");
    QString pattern;
    if (!call.textBehind(tag, pattern)) return;
    const QStringList files = matchingFiles(pattern);
    QString chosen = noName();
    if (!files.isEmpty()) {
        const qsizetype count = qMin(files.size(), kMostCounted);
        Randomize();
        // The first file comes up a little more often, the last less often.
        const qsizetype k = qsizetype(Round(Rnd() * double(count)));
        chosen = files.at(qMax<qsizetype>(k, 1) - 1);
    }
    call.WorkingTextReplace(tag + pattern + u'}', chosen);
}

void FileListPass(VariablesCall& call) {
    const QString tag = QStringLiteral("{&");
    QString pattern;
    if (!call.textBehind(tag, pattern)) return;
    const QStringList files = matchingFiles(pattern);
    call.WorkingTextReplace(tag + pattern + u'}', files.isEmpty() ? noName() : files.join(u' '));
}
