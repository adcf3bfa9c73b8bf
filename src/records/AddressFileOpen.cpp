// Opening an address file into the record list.
#include "AddressFile.h"
#include "AddressFileFormat.h"
#include "AddressListUndo.h"
#include "FileSettings.h"
#include "RecentFiles.h"
#include "RecordList.h"
#include "common/ColourNames.h"
#include "common/FilePaths.h"
#include "common/NameCase.h"
#include "common/WaitCursor.h"
#include "env/DebugLog.h"
#include "env/NameCapitalize.h"
#include "env/ini/Ini.h"
#include "env/multiuser/NetWatch.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/Pacer.h"
#include "platform/Shell.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressFile.h"
#include "records/AddressWindow.h"
#include "records/ListPosition.h"
#include "records/ReadOnlyUse.h"
#include "records/RecordsState.h"

#include <QFile>

namespace {

// The captions that follow from the open file (the bank fields'), installed
// by the program: the subsystem that knows them sits above the records.
std::function<void()>& captionsApply() {
    static std::function<void()> apply;
    return apply;
}

void fileOpenedCaptionsApply() {
    if (captionsApply()) captionsApply()();
}

constexpr qint32 kDefaultFrameColour = 12582912; // blue 192

QString twoDigits(int n) {
    return Format(double(n), QStringLiteral("00"));
}

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VbError(file.exists() ? VbError::kPermissionDenied : VbError::kFileNotFound, path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) throw VbError(VbError::kPermissionDenied, path);
    return bytes;
}

} // namespace

void FileOpenedCaptionsSet(std::function<void()> apply) {
    captionsApply() = std::move(apply);
}

void Daten_Öffnen() {
    AddressWindow& w = addressWindow();
    DebugLog(QStringLiteral("Main Data-File Open: Init ") + DataFilePath);
    WaitCursor hourglass;
    DataFileLoading = true;
    struct LoadingEnd {
        ~LoadingEnd() { DataFileLoading = false; }
    } loadingEnd;
    RecordList& liste = w.Liste();
    DataModified = 0;
    DataFileCutAtLimit = false;
    liste.Clear();

    StatusBarPanels& bar = w.StatusBar();
    bar.panel(QStringLiteral("Position")).setText(QString());
    bar.panel(QStringLiteral("Index")).setText(QString());
    for (int n = 0; n < FieldCount; ++n)
        w.Feld(n).setText(QString());
    DoEvents();
    liste.setVisible(false);

    const QString path = LocalPath(DataFilePath);
    QStringList records;
    bool truncated = false;
    qint64 started = 0;
    try {
        DebugLog(QStringLiteral("Main Data-File Open: Chk Exist"));
        if (!FileExists(DataFilePath)) textfile::writeLines(path, {AddressFileEmptyLine()});

        DebugLog(QStringLiteral("Main Data-File Open: Read"));
        started = TickCount();
        const QByteArray bytes = readWholeFile(path);
        const qint64 fileLength = bytes.size();
        DataFileTitle.clear();

        AddressFileProgress progress;
        progress.titleExamined = [&](const QString& title) {
            DataFileTitle = title;
            bar.panel(QStringLiteral("Status"))
                .setText(QStringLiteral("Öffne gerade ") + DataFileTitle + QStringLiteral("..."));
        };
        Pacer pacer;
        progress.recordsRead = [&](int, qint64 charsRead) {
            if (!pacer.due()) return;
            const double share = fileLength > 0 ? double(charsRead) * 100.0 / double(fileLength) : 100.0;
            bar.panel(QStringLiteral("Position"))
                .setText(Format(share, QStringLiteral("0")) + QStringLiteral("% geladen"));
            bar.refresh();
            pacer.letThrough();
        };
        AddressFileContent content =
            AddressFileParse(cp1252::decode(bytes), NameCapitalize(PathPart(DataFilePath, 1)),
                             AddressFileRecordLimit, progress);
        DataFileTitle = content.title;
        records = std::move(content.records);
        truncated = content.truncated;
    } catch (...) {
        // Nothing of a file that could not be read may be saved over it.
        ReadOnlyMode = -1;
        liste.setVisible(true);
        throw;
    }

    // Only a completely read file replaces the list.
    liste.setItems(std::move(records));
    DataModified = 0;
    DataFileLoading = false;
    if (truncated) {
        MsgBox(QStringLiteral("Eine Adressdatei ist auf maximal ") + QString::number(AddressFileRecordLimit) +
                   QStringLiteral(
                       " Adressen beschränkt.\r\n\r\nDie letzten Adressen sind nicht eingelesen worden!"
                       "\r\n\r\nDie Datei wird deshalb nur zum Lesen geöffnet, damit beim Speichern "
                       "keine Adressen verloren gehen."),
               vbExclamation | vbOKOnly, QStringLiteral("Verzalen meldet Speicherproblem"));
    }

    DebugLog(QStringLiteral("Main Data-File Open: Pos load"));
    ListPositionRestore();

    DebugLog(QStringLiteral("Main Data-File Open: Set Tabs"));
    const QString section = FileSettingsSection();
    for (int n = 0; n < FieldCount; ++n) {
        const QString value = IniRead(ProgramIniPath, section, QStringLiteral("NoTabStop_") + twoDigits(n),
                                      QStringLiteral("0"));
        w.Feld(n).setTabStop(Val(value) == 0);
    }

    DebugLog(QStringLiteral("Main Data-File Open: Set Tooltipps"));
    for (int n = 0; n < FieldCount; ++n)
        w.Feld(n).setToolTipText(
            IniRead(ProgramIniPath, section, QStringLiteral("Tipp_") + twoDigits(n), QString()));

    DebugLog(QStringLiteral("Main Data-File Open: Set Register"));
    w.setTabPage(0);
    const double tabLast =
        Val(IniRead(ProgramIniPath, section, QStringLiteral("TabLast"), QStringLiteral("0")));
    if (tabLast >= 0 && tabLast <= w.tabCount() - 1) w.setTabPage(int(tabLast));
    const double tabFix =
        Val(IniReadInit(ProgramIniPath, section, QStringLiteral("TabFix"), QStringLiteral("-1")));
    if (tabFix >= 0 && tabFix <= w.tabCount() - 1) w.setTabPage(int(tabFix));
    w.tabPageShown(0);

    DebugLog(QStringLiteral("Main Data-File Open: Set Col"));
    const QString colourName =
        Trim(IniReadInit(ProgramIniPath, section, QStringLiteral("Rahmenfarbe"), QString()));
    const qint32 colour = colourName.isEmpty() ? kDefaultFrameColour : ColorFromName(colourName);
    w.frameColourSet(colour);

    DebugLog(QStringLiteral("Main Data-File Open: Set Readonly"));
    ReadOnlySet();
    if (truncated && !ReadOnlyMode) {
        DataFileCutAtLimit = true;
        ReadOnlyMode = -1;
    }
    w.setCaption(DataFileTitle + (ReadOnlyMode ? QStringLiteral(" - nur Leserechte") : QString()));
    fileOpenedCaptionsApply();

    DebugLog(QStringLiteral("Main Data-File Open: Set Links"));
    w.linkButtonsBuild();
    RecentMenuUpdate(DataFilePath, QStringLiteral("Main"));
    AddressListUndo(-1);
    AddressListUndo(0);

    DebugLog(QStringLiteral("Main Data-File Open: Exit"));
    liste.setVisible(true);
    const double seconds = double(TickCount() - started) / 1000.0;
    bar.panel(QStringLiteral("Status"))
        .setText(QStringLiteral("Datei '") + DataFilePath + QStringLiteral("' in ") +
                 Format(seconds, QStringLiteral("#,##0.0")) + QStringLiteral(" Sek. geöffnet..."));
}
