#include "exchange/PegasusExport.h"

#include "common/FilePaths.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "exchange/ListExportProgress.h"
#include "exchange/ProgramExportSteps.h"
#include "platform/Shell.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "services/EMailCheck.h"

#include <optional>

namespace {

const QString kGeneral = QStringLiteral("Allgemein");
constexpr int kRemarksLimit = 255;

// The switches are read when the first address is written, so that an export
// without one leaves a new settings file without them.
struct PegasusSwitches {
    explicit PegasusSwitches(const QString& path) : settingsPath(path) {}
    bool remarks() {
        if (!m_remarks)
            m_remarks = IniReadInit(settingsPath, kGeneral, QStringLiteral("Exportiere Bemerkung"),
                                    QStringLiteral("0")) == QLatin1String("1");
        return *m_remarks;
    }
    bool photos() {
        if (!m_photos)
            m_photos = IniReadInit(settingsPath, kGeneral, QStringLiteral("Exportiere Bilder"),
                                   QStringLiteral("0")) == QLatin1String("1");
        return *m_photos;
    }
    const QString& extensions() {
        if (!m_extensions)
            m_extensions = LCase(
                IniReadInit(settingsPath, kGeneral, QStringLiteral("Bilder"), QStringLiteral(".Bmp.Ico")));
        return *m_extensions;
    }
    QString settingsPath;

private:
    std::optional<bool> m_remarks;
    std::optional<bool> m_photos;
    std::optional<QString> m_extensions;
};

QString pegasusLine(const RecordFieldArray& f, PegasusSwitches& switches) {
    QStringList columns{Trim(Trim(f[2] + u' ' + f[1]) + u' ' + f[10]),
                        f[14],
                        f[23],
                        f[10],
                        f[7],
                        f[8],
                        f[3],
                        Trim(f[4] + u' ' + f[5])};
    columns << (switches.remarks() ? ProgramExportOneLine(f[11]).left(kRemarksLimit) : QStringLiteral(" "));
    if (switches.photos() && FileExists(f[26]) && switches.extensions().contains(LCase(PathPart(f[26], 2))))
        columns << f[26];
    QString line;
    for (const QString& column : columns)
        line += ProgramExportOneLine(column) + u'\t';
    return line;
}

} // namespace

QString PegasusSettingsPath() {
    return DataFolder() + QStringLiteral("/Export_Pegasus-Mail.ini");
}

QStringList PegasusLines(const QStringList& records, const QString& settingsPath,
                         const std::function<void(int)>& progress) {
    PegasusSwitches switches(settingsPath);
    QStringList lines;
    const int count = int(records.size());
    for (int i = 0; i < count; ++i) {
        if (progress) ExportProgressStep(progress, i, count);
        const RecordFieldArray fields = RecordLineSplit(records.at(i));
        if (!EMailCheck(fields[14])) continue;
        lines << pegasusLine(fields, switches);
    }
    return lines;
}

void mnuExportPegasusMail_Click() {
    const ProgramExport job{PegasusSettingsPath(), QStringLiteral("Pegasus Mail v4 exportieren"),
                            DataFolder() + QStringLiteral("/Verzalen_Pegasus-Mail.txt"), 4020};
    const QString target = ProgramExportTargetAsk(job);
    if (target.isEmpty()) return;
    AddressWindow& window = addressWindow();
    bool written = false;
    QString program;
    {
        ExportBusy busy(window, job.title + QStringLiteral("..."));
        DoEvents();
        const QStringList lines = PegasusLines(window.Liste().items(), job.settingsPath,
                                               [&window](int percent) { window.progress(percent); });
        written = ProgramExportWrite(target, lines);
        if (written) program = Trim(ProgramExportDone(job, target));
    }
    if (!written) {
        ProgramExportFailed(job, target);
        return;
    }
    // A program path, started without a shell and without arguments.
    if (FileExists(program)) shell::startDetached(LocalPath(program), {});
}
