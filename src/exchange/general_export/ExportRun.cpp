/*
 * Writes the addresses that pass the filters to a text file, between an optional header and
 * footer. ExportRun checks the filter pattern and asks about an existing file before it locks or
 * opens anything; then RunScope locks the window and ExportFileWriter takes the text until
 * commit() makes it the finished file. StepRunner wraps the numbered steps, and the code asks
 * run.left() where it must stop early. RunScope frees the window and discards an uncommitted file
 * on every way out.
 */
#include "exchange/general_export/ExportRun.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/TextFiles.h"
#include "common/WaitCursor.h"
#include "env/DebugLog.h"
#include "exchange/general_export/ExportFileWriter.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Pacer.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"
#include "records/RecordList.h"
#include "services/WildcardCheck.h"
#include "templates/AddressPlaceholders.h"

#include <QClipboard>
#include <QGuiApplication>

#include <optional>

const QString ExportTitle = QStringLiteral("Allgemeiner Export");

namespace {

// Pads with zeros to five digits for the log: 12 gives "00012".
QString number5(int i) {
    return Format(double(i), QStringLiteral("00000"));
}

// Frees the window however the run ends, the error dialog's "Abbrechen"
// included, and drops an unfinished file so that the old one stays.
class RunScope {
public:
    // Both references must outlive the scope. ExportRun declares the writer first, so on return
    // the scope is destroyed before it and can still call discard().
    RunScope(const ExportRunHooks& hooks, ExportFileWriter& writer) : m_hooks(hooks), m_writer(writer) {}
    ~RunScope() { release(); }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;
    void lock() {
        m_cursor.emplace();
        if (m_hooks.controlsEnable) m_hooks.controlsEnable(false);
        m_locked = true;
    }
    // Runs twice in a finished export, once by call and once from the destructor; m_locked keeps
    // the controls from being enabled a second time. The discard() here also follows a successful
    // commit(), so it must leave a committed file alone.
    void release() {
        m_writer.discard();
        if (m_locked && m_hooks.controlsEnable) m_hooks.controlsEnable(true);
        m_locked = false;
        m_cursor.reset();
    }

private:
    const ExportRunHooks& m_hooks;
    ExportFileWriter& m_writer;
    std::optional<WaitCursor> m_cursor;
    bool m_locked = false;
};

} // namespace

ExportRunResult ExportRun(const ExportRunSettings& s, const RecordList& list, const ExportRunHooks& hooks) {
    ExportRunResult result;
    ExportFilters filters;
    filters.pattern = ExportFilterPattern(s.filter);
    // A "[" left open would stop every record with the same error.
    if (!LikePatternCheck(filters.pattern, ExportTitle)) return result;

    StepRunner run(QStringLiteral("Es ist ein Fehler beim allgemeinen Export aufgetreten."));
    ExportFileWriter writer;
    RunScope scope(hooks, writer);
    const auto show = [&](const QString& text) {
        if (hooks.progress) hooks.progress(text);
    };

    bool cancelled = false;
    run.step(1, [&] {
        if (!FileExists(s.path)) return;
        cancelled = MsgBox(QStringLiteral("Die Datei »") + s.path +
                               QStringLiteral("« existiert bereits. Soll sie überschrieben werden?"),
                           vbOKCancel | vbQuestion, ExportTitle) != vbOK;
    });
    // Leaving here keeps started false, and the window was never locked.
    if (cancelled || run.left()) return result;
    result.started = true;
    run.step(2, [&] { scope.lock(); });
    // Taken once, so that a long run measures its records against the same moment.
    run.step(4, [&] { filters.cutoff = ExportAgeCutoff(s.ageEntry, now()); });
    filters.selectedOnly = s.selectedOnly;
    run.step(5, [&] { DebugLog(QStringLiteral("Export to: ") + s.path); });
    run.step(6, [&] { writer.open(s.path); });
    // An empty header writes no line at all, not a blank one; the footer below likewise.
    if (!s.header.isEmpty()) {
        run.step(7, [&] {
            const QString text = ExportFrameText(s.header, s.rules);
            writer.writeLine(text);
            DebugLog(QStringLiteral("Export Header: ") + text);
        });
    }
    const int count = list.ListCount();
    qint64 start = 0;
    run.step(8, [&] {
        DebugLog(QStringLiteral("Export from: ") + QString::number(count) + QStringLiteral(" Adressen"));
        start = steadyMs();
    });
    // The field captions name the placeholders for the whole run.
    const QStringList captions = PlaceholderCaptions();
    Pacer pace;
    // i is the position in the list and counts skipped records too, while result.count counts
    // written ones. With 100 records of which 30 pass, the progress runs over 100 and the end
    // message says 30.
    for (int i = 0; i < count && !run.left(); ++i) {
        run.step(9, [&] {
            // Stands before the filter so that the text moves on through long stretches of records
            // that do not pass.
            if (i == 0 || pace.due()) {
                show(ExportProgressText(i, count, steadyMs() - start));
                pace.letThrough();
            }
            const QString record = list.List(i);
            if (!ExportRecordIncluded(record, list.Selected(i), filters)) return;
            // The two log lines of a record cost more than its line when
            // built for nothing.
            const bool logged = DebugModeOn();
            if (logged) DebugLog(QStringLiteral("Export #") + number5(i) + QStringLiteral(" Roh: ") + record);
            const QString line = ExportDataLine(s.dataLine, record, s.rules, captions);
            writer.writeLine(line);
            if (logged) DebugLog(QStringLiteral("Export #") + number5(i) + QStringLiteral(" Dat: ") + line);
            ++result.count;
        });
    }
    if (!s.footer.isEmpty()) {
        run.step(10, [&] {
            const QString text = ExportFrameText(s.footer, s.rules);
            writer.writeLine(text);
            DebugLog(QStringLiteral("Export Footer: ") + text);
        });
    }
    // written is set only after commit() has returned. If it stays false, the function ends below
    // without the success text or the clipboard question.
    run.step(11, [&] {
        writer.commit();
        result.written = true;
    });
    // Ends the lock early, so that the question below appears with the normal cursor and the
    // controls enabled.
    scope.release();
    if (!result.written) return result;
    show(QStringLiteral("Daten sind exportiert..."));
    DoEvents();
    if (run.left()) return result;

    bool copy = false;
    run.step(12, [&] {
        const QString question =
            QString::number(result.count) + QStringLiteral(" Daten wurden in die Datei '") + s.path +
            QStringLiteral("' exportiert.~~") +
            QStringLiteral("Sollen die Daten zusätzlich in die Zwischenablage kopiert werden?");
        // "No" is the default button, so Enter leaves the clipboard as it is.
        copy = MsgBox(MsgTextFormat(question), vbYesNo | vbQuestion | vbDefaultButton2, ExportTitle) == vbYes;
    });
    if (!copy) return result;
    run.step(13, [&] {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        // Read back from the file, so the clipboard gets the header and footer as well.
        clipboard->setText(TextFileRead(s.path));
    });
    return result;
}
