/*
 * Writes the addresses selected in the address window to a text file, one line each, and then
 * opens a document. The menu handler asks for the target, reads the line mask from the settings
 * file, copies the list's selection into a vector and lets the line builder expand the mask for
 * the marked records. The builder touches no window itself: it gets the records, the marks and a
 * progress callback as arguments. The export is recorded as done only after the file has been
 * written.
 */
#include "exchange/QuickExport.h"

#include "common/Programs.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "exchange/ListExportProgress.h"
#include "exchange/ProgramExportSteps.h"
#include "platform/Pacer.h"
#include "platform/Shell.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "templates/AddressPlaceholders.h"

QString QuickExportSettingsPath() {
    return DataFolder() + QStringLiteral("/Export_Quick 01.ini");
}

QStringList QuickExportLines(const QString& mask, const QStringList& records, const std::vector<bool>& marks,
                             const std::function<void(int)>& progress) {
    QStringList lines;
    const int count = int(records.size());
    Pacer pace;
    for (int i = 0; i < count; ++i) {
        // A record beyond the end of the marks counts as not selected, so a shorter vector is
        // allowed.
        if (!(size_t(i) < marks.size() && marks[size_t(i)])) continue;
        // Never 100: the last item shows 0. A list of one has no share to show.
        if (progress && count > 1) progress((i * 100 / (count - 1)) % 100);
        if (pace.due()) pace.letThrough();
        lines << ProgramExportOneLine(AddressPlaceholdersExpand(mask, records.at(i)));
    }
    return lines;
}

void mnuExportQuick1_Click() {
    const ProgramExport job{QuickExportSettingsPath(), QStringLiteral("Quick-Export #01"),
                            QStringLiteral("hExpInfo.txt"), 0};
    const QString target = ProgramExportTargetAsk(job);
    if (target.isEmpty()) return;
    AddressWindow& window = addressWindow();
    // Both outlive the block below, so that busy is gone before the failure message or the opened
    // document appears.
    bool written = false;
    QString document;
    {
        DoEvents();
        ExportBusy busy(window, job.title + QStringLiteral("..."));
        const QString mask = IniRead(job.settingsPath, QStringLiteral("Export"),
                                     QStringLiteral("ExportZeile"), QStringLiteral("{Vorname};{Nachname}"));
        const RecordList& list = window.Liste();
        std::vector<bool> marks(size_t(list.ListCount()));
        for (int i = 0; i < list.ListCount(); ++i)
            marks[size_t(i)] = list.Selected(i);
        const QStringList lines =
            QuickExportLines(mask, list.items(), marks, [&window](int percent) { window.progress(percent); });
        written = ProgramExportWrite(target, lines);
        if (written) document = ProgramExportDone(job, target);
    }
    if (!written) {
        ProgramExportFailed(job, target);
        return;
    }
    // A document or link for the desktop; programs are refused there.
    ShellOpen(document);
}
