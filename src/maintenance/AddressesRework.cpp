#include "maintenance/AddressesRework.h"

#include "env/SoundPlay.h"
#include "maintenance/FieldNumber.h"
#include "maintenance/JobFrame.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressIndex.h"
#include "records/AddressWindow.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

namespace {

QString blanksTrimmed(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ')
        ++start;
    while (end > start && text[end - 1] == u' ')
        --end;
    return start == 0 && end == text.size() ? text : text.mid(start, end - start);
}

// A blank can only stand at a field's end or start next to a TAB or at the
// line's start: most lines are passed without being split.
bool mayHoldBlanksToTrim(const QString& line) {
    if (line.startsWith(u' ')) return true;
    return line.contains(QStringLiteral(" \t")) || line.contains(QStringLiteral("\t "));
}

// One pass over the list's lines: `work` changes a line (or leaves it), the
// frame runs around it; the list gets the lines back whatever happens.
void linesPass(JobFrame& job, const std::function<void(QString& line)>& work) {
    RecordList& liste = addressWindow().Liste();
    const int n = liste.ListCount();
    for (int i = 0; i < n; ++i) {
        QString line = liste.List(i);
        work(line);
        if (line != liste.List(i)) liste.setList(i, line);
        DataModified = -1;
        if (job.addressDone(i + 1, n)) break;
    }
}

// New indexes reserved at once: the counter lives under a lock in two INI
// files, so one reservation for the job instead of one per address. An Escape
// leaves the rest unused, which costs nothing: indexes only must not repeat.
class IndexSupply {
public:
    explicit IndexSupply(int wanted) : m_wanted(wanted) {}
    qint32 next() {
        if (m_next > m_last) {
            const qint32 step = qMax(1, m_wanted);
            m_last = AddressIndexNext(step);
            // After the counter starts again at 1 the block is that one index.
            m_next = m_last >= step ? m_last - step + 1 : m_last;
        }
        --m_wanted;
        return m_next++;
    }

private:
    int m_wanted;
    qint32 m_next = 1;
    qint32 m_last = 0;
};

} // namespace

bool RecordHasIndex(const QString& line) {
    // An index too large for a number is still the address's own: it is left.
    return FieldNumber(RecordLineField(line, FieldIndex)).value_or(1) > 0;
}

QString RecordLineTrimmed(const QString& line, int& changed) {
    if (!mayHoldBlanksToTrim(line)) return line;
    RecordFieldArray fields = RecordLineSplit(line);
    bool any = false;
    for (int j = 0; j < FieldCount; ++j) {
        QString trimmed = blanksTrimmed(fields[size_t(j)]);
        if (trimmed.size() == fields[size_t(j)].size()) continue;
        if (j >= 1) ++changed;
        fields[size_t(j)] = std::move(trimmed);
        any = true;
    }
    if (!any) return line;
    QString joined = RecordLineJoin(fields);
    return joined == line ? line : joined;
}

void AddressesReindex() {
    if (JobFrame::running()) return;
    StepRunner run(QStringLiteral("AddressesReindex"), StepRunner::Mode::Quiet);
    {
        JobFrame job(QStringLiteral("Indizes werden neu gesetzt..."), true);
        run.step(6, [&] {
            int wanted = 0;
            for (const QString& line : addressWindow().Liste().items())
                if (!RecordHasIndex(line)) ++wanted;
            IndexSupply supply(wanted);
            linesPass(job, [&](QString& line) {
                if (RecordHasIndex(line)) return;
                line = RecordLineFieldSet(line, FieldIndex, QString::number(supply.next()));
            });
        });
        job.finish();
    }
    AddressWindow& w = addressWindow();
    w.status(QStringLiteral("Bereit"));
    run.step(10, [&] {
        w.status(QStringLiteral("Nächster freier Index bei ") +
                 Format(double(AddressIndexNext(0)) + 1, QStringLiteral("0")));
    });
    SoundPlay(QStringLiteral("#SystemExclamation"));
}

void AddressesTrim() {
    if (JobFrame::running()) return;
    StepRunner run(QStringLiteral("AddressesTrim"), StepRunner::Mode::Quiet);
    int changed = 0;
    {
        JobFrame job(QStringLiteral("Leerzeichen entfernen in allen Adressen (trimmen)..."), true);
        run.step(6, [&] { linesPass(job, [&](QString& line) { line = RecordLineTrimmed(line, changed); }); });
        job.finish();
    }
    addressWindow().status(QStringLiteral("In ") + Format(double(changed), QStringLiteral("#,##0")) +
                           QStringLiteral(" Feldern wurden Leerzeichen entfernt"));
}
