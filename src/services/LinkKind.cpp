#include "services/LinkKind.h"

#include "common/FilePaths.h"
#include "platform/Paths.h"
#include "platform/VbRuntime.h"
#include "services/EMailCheck.h"

#include <QFileInfo>

namespace {

bool webAddress(const QString& s) {
    const struct {
        const char* marker;
        int longerThan;
    } rules[] = {{"https://", 16}, {"http://", 15}, {"ftp://", 15}, {"www.", 7}, {"www2.", 8}, {"www3.", 8}};
    for (const auto& rule : rules)
        if (s.contains(QLatin1String(rule.marker)) && s.size() > rule.longerThan) return true;
    return false;
}

// A program of this system: a regular file with an execute bit; a stored
// Windows program (".exe") only names one when it exists here as well.
bool programFile(const QString& path) {
    if (!FileExists(path)) return false;
    const QFileInfo info(paths::resolveCaseInsensitive(paths::fromStored(path)));
    return info.isExecutable() || path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
}

} // namespace

ProgramCall ProgramCallSplit(const QString& text) {
    const QString s = Trim(text);
    const qsizetype blank = s.indexOf(u' ');
    if (blank < 0) return {s, {}};
    return {s.left(blank), Trim(s.mid(blank + 1))};
}

int LinkKindGet(const QString& text) {
    const QString s = LCase(Trim(text));
    int kind = 0;
    if (text.size() >= 6 && IsDate(s)) kind |= LinkKindDate;
    if (EMailCheck(s)) kind |= LinkKindEMail;
    if (webAddress(s)) kind |= LinkKindWeb;
    if (kind != 0) return kind;
    if (FileExists(Trim(text))) return LinkKindFile;
    const ProgramCall call = ProgramCallSplit(text);
    if (!call.arguments.isEmpty() && call.program.size() > 1 && programFile(call.program))
        return LinkKindProgram;
    return 0;
}
