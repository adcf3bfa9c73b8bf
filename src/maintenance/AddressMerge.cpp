#include "maintenance/AddressMerge.h"

#include "maintenance/JobFrame.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Pacer.h"
#include "platform/VbRuntime.h"
#include "records/AddressCommands.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

bool keyFieldsEmpty(const RecordFieldArray& f) {
    for (int i = 1; i <= 6; ++i)
        if (!f[size_t(i)].isEmpty()) return false;
    return true;
}

// Every field but the remarks (11), the dates (15, 16) and the index (23).
bool mergedField(int i) {
    return i != FieldRemarks && i != FieldCreated && i != FieldChanged && i != FieldIndex;
}

std::optional<QDateTime> dateOf(const QString& text) {
    if (!IsDate(text)) return std::nullopt;
    return CDate(text);
}

} // namespace

QString MergeKey(const RecordFieldArray& f) {
    QString key;
    for (int i = 1; i <= 6; ++i)
        key += f[size_t(i)] + u'@';
    return key.toLower();
}

bool MergeStartSurvives(const QString& startCreated, const QString& partnerCreated) {
    const auto start = dateOf(startCreated);
    const auto partner = dateOf(partnerCreated);
    if (start && !partner) return true;
    if (!start) return false;
    return DateDiff(QStringLiteral("d"), *start, *partner) >= 1;
}

RecordFieldArray MergedFields(RecordFieldArray s, const RecordFieldArray& o, const QDateTime& when) {
    s[FieldLink3] =
        QStringLiteral("Zusammengeführt am ") + Format(when, QStringLiteral("dd.mm.yyyy hh:nn:ss"));
    for (int i = 0; i < FieldCount; ++i)
        if (mergedField(i) && !o[size_t(i)].isEmpty() && s[size_t(i)].isEmpty()) s[size_t(i)] = o[size_t(i)];
    const QString& mine = s[FieldRemarks];
    const QString& theirs = o[FieldRemarks];
    // An empty text contains nothing, not even an empty one.
    const bool contained = !mine.isEmpty() && mine.toLower().contains(theirs.toLower());
    if (!contained) s[FieldRemarks] = mine + QStringLiteral("\r\n") + theirs;
    s[FieldChanged] = Format(today(), QStringLiteral("dd.mm.yyyy"));
    return s;
}

void mnuZusammenfuehren_Click() {
    if (JobFrame::running()) return;
    RecordList& liste = addressWindow().Liste();
    // Stable ids for the addresses (their first positions); a deletion takes
    // an id out, so the position of an id is its rank among those left. The
    // partner of an address is the last one in list order with its key.
    std::vector<int> alive(size_t(liste.ListCount()));
    QHash<QString, std::vector<int>> byKey;
    std::vector<QString> keyOf(alive.size());
    for (int i = 0; i < liste.ListCount(); ++i) {
        alive[size_t(i)] = i;
        const RecordFieldArray f = RecordLineSplit(liste.List(i));
        // Addresses without name and place are no duplicates of each other.
        if (keyFieldsEmpty(f)) continue;
        keyOf[size_t(i)] = MergeKey(f);
        byKey[keyOf[size_t(i)]].push_back(i);
    }
    auto positionOf = [&](int id) {
        return int(std::lower_bound(alive.begin(), alive.end(), id) - alive.begin());
    };
    JobFrame job(QStringLiteral("Adressen zusammenführen..."), false);
    bool positionsKnown = true;
    Pacer pacer;
    for (int pos = 0; pos < int(alive.size()); ++pos) {
        job.addressDone(pos + 1, int(alive.size()));
        const int id = alive[size_t(pos)];
        if (keyOf[size_t(id)].isEmpty()) continue;
        const std::vector<int>& group = byKey[keyOf[size_t(id)]];
        if (group.size() < 2) continue;
        const RecordFieldArray start = RecordLineSplit(liste.List(pos));
        // The partner is the last copy in list order; when that pair would be
        // longer than a record may be (and lose remarks), an earlier copy
        // that fits is taken, so that as much as the limit allows is merged.
        int partnerId = -1;
        bool startSurvives = false;
        RecordFieldArray merged;
        for (auto it = group.rbegin(); it != group.rend() && partnerId < 0; ++it) {
            if (*it == id) continue;
            const RecordFieldArray partner = RecordLineSplit(liste.List(positionOf(*it)));
            startSurvives = MergeStartSurvives(start[FieldCreated], partner[FieldCreated]);
            merged = MergedFields(startSurvives ? start : partner, startSurvives ? partner : start, now());
            if (merged[FieldRemarks].size() <= RemarksBound(merged)) partnerId = *it;
        }
        if (partnerId < 0) continue;
        const int partnerPos = positionOf(partnerId);
        const int survivorPos = startSurvives ? pos : partnerPos;
        const int otherPos = startSurvives ? partnerPos : pos;
        const int otherId = startSurvives ? partnerId : id;
        liste.setList(survivorPos, RecordLineJoin(merged));
        DataModified = -1;
        AddressSelect(otherPos, false);
        const int count = liste.ListCount();
        {
            const FlagOn noQuestion(DeleteWithoutQuestion);
            mnuAdrLöschen_Click();
        }
        // Positions are only known while every deletion took exactly one address.
        if (liste.ListCount() != count - 1) {
            positionsKnown = false;
            break;
        }
        std::vector<int>& members = byKey[keyOf[size_t(otherId)]];
        members.erase(std::find(members.begin(), members.end(), otherId));
        alive.erase(alive.begin() + otherPos);
        // Each merge deletes through the whole list: the window is let
        // through between merges, not only every 128 addresses.
        if (pacer.due()) pacer.letThrough();
    }
    job.finish();
    // Copies left apart because together they pass the line limit: the user
    // learns which, as the job otherwise ends without a word.
    QStringList left;
    for (auto it = byKey.cbegin(); positionsKnown && it != byKey.cend(); ++it) {
        if (it.value().size() < 2) continue;
        QStringList names;
        for (int memberId : it.value()) {
            const RecordFieldArray f = RecordLineSplit(liste.List(positionOf(memberId)));
            names << u'#' + f[FieldIndex] + u' ' + Trim(f[FieldFirstName] + u' ' + f[FieldLastName]);
        }
        left << names.join(QStringLiteral(", "));
    }
    if (left.isEmpty()) return;
    left.sort();
    MsgBox(
        QStringLiteral("Diese Adressen wurden nicht zusammengeführt, weil eine Adresse damit länger als 1024 "
                       "Zeichen würde:\r\n\r\n") +
            left.join(QStringLiteral("\r\n")),
        vbInformation, QStringLiteral("Adressen zusammenführen"));
}
