// The synchronisation's plan over two address files as they come (split at
// the first byte 0x01 of the input): what it appends to one file or puts in
// place of one of its lines is a line of the other file, a line it replaces
// is in the file, and the file with the writes applied keeps every line it
// had that was not replaced.
#include "FuzzSupport.h"

#include "maintenance/SyncFiles.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"

#include <algorithm>

using fuzz::invariant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int options = data[0];
    const QByteArray rest = fuzz::bytes(data + 1, size - 1);
    const qsizetype cut = rest.indexOf('\x01');
    SyncPair pair;
    const QByteArray parts[2] = {cut < 0 ? rest : rest.left(cut), cut < 0 ? QByteArray() : rest.mid(cut + 1)};
    for (int i = 0; i < 2; ++i) {
        pair.files[i].path = i == 0 ? QStringLiteral("/a/Kunden.dat") : QStringLiteral("/b/Kunden.dat");
        pair.files[i].lines = textfile::splitLines(cp1252::decode(parts[i]));
    }
    const SyncOptions chosen{options & 3, (options >> 2) & 3};
    const SyncPlan plan = SyncPlanMake(pair, chosen);
    invariant(SyncPlanMake(pair, chosen).log == plan.log, "the same files give the same plan");
    for (int i = 0; i < 2; ++i) {
        const QStringList& own = pair.files[i].lines;
        const QStringList& other = pair.files[1 - i].lines;
        const SyncWrites& w = plan.writes[i];
        for (const QString& line : w.appended)
            invariant(other.contains(line), "an appended line comes from the other file");
        for (const auto& [from, to] : w.replaced) {
            invariant(own.contains(from), "a replaced line is in the file");
            invariant(other.contains(to), "a replacement comes from the other file");
        }
        const QStringList applied = SyncLinesApplied(own, w);
        invariant(applied.size() == own.size() + w.appended.size(), "lines are only added, never lost");
        for (qsizetype k = 0; k < own.size(); ++k) {
            const bool replaced = std::any_of(w.replaced.begin(), w.replaced.end(),
                                              [&](const auto& r) { return r.first == own[k]; });
            if (!replaced) invariant(applied[k] == own[k], "a line not replaced stays where it was");
        }
    }
    return 0;
}
