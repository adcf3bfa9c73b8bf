// Saving the record list to the address file, with backup and read-back check.
#include "AddressFile.h"
#include "AddressFileFormat.h"
#include "FileSettings.h"
#include "RecordLine.h"
#include "RecordList.h"
#include "common/FilePaths.h"
#include "common/WaitCursor.h"
#include "env/DebugLog.h"
#include "env/FileBackup.h"
#include "env/ini/Ini.h"
#include "env/multiuser/NetWatch.h"
#include "platform/Shell.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressFile.h"
#include "records/AddressWindow.h"
#include "records/ListPosition.h"
#include "records/RecordDisplay.h"
#include "records/RecordsState.h"

#include <QTabWidget>

#include <functional>

void DataFileSave() {
    AddressWindow& w = addressWindow();
    DebugLog(QStringLiteral("Save: Start"));
    if (ReadOnlyMode || DataFileCutAtLimit) {
        DebugLog(QStringLiteral("Save: Exit - Readonly"));
        return;
    }
    if (DataFileLoading) {
        DebugLog(QStringLiteral("Save: Exit - Datei wird gerade geöffnet"));
        return;
    }
    FieldBoxesTakeOver();
    WaitCursor hourglass;
    StatusBarPanels& bar = w.StatusBar();
    StatusPanel& status = bar.panel(QStringLiteral("Status"));
    auto showStatus = [&](const QString& text) { w.status(text); };
    // A failing step goes to the error dialog with the status reached.
    StepRunner steps([&status] {
        return QStringLiteral("Es ist ein Fehler beim Speichern von ´") + DataFilePath +
               QStringLiteral("´ aufgetreten.~~Status: ") + status.text();
    });

    steps.step(3, [&] { showStatus(QStringLiteral("Speichere Adressen...")); });
    if (DataModified) {
        const QString path = LocalPath(DataFilePath);
        steps.step(41, [&] { Satz_Zerlegen(); });

        bool backedUp = steps.step(42, [&] {
            DebugLog(QStringLiteral("Save: BAK-Kopie anlegen"));
            showStatus(QStringLiteral("Speichere Adressen...Backup"));
            if (!FileBackup(DataFilePath, 1))
                throw VbError(VbError::kPathFileAccess,
                              QStringLiteral("Sicherungskopie von ") + DataFilePath);
        });

        QString firstLine;
        steps.step(43, [&] {
            firstLine = AddressFileTitleLine(
                IniRead(QString(), QString(), QStringLiteral("FirstDataLine"), QString()), DataFileTitle);
            DebugLog(QStringLiteral("Save: Erste Zeile im Datenfile: '") + firstLine + QStringLiteral("'"));
        });

        RecordList& liste = w.Liste();
        QStringList lines = liste.items();

        AddressFileWriteResult written;
        bool wrote = false;
        if (backedUp) {
            steps.step(44, [&] {
                DebugLog(QStringLiteral("Save: Daten speichern"));
                showStatus(QStringLiteral("Speichere Adressen...") + DataFilePath);
            });
            wrote = steps.step(45, [&] {
                showStatus(QStringLiteral("Speichere Adressen...Kontrolle...") + DataFilePath);
                DebugLog(QStringLiteral("Save: Daten richtig gespeichert?"));
                written = AddressFileWrite(path, firstLine, lines);
                // An item must stay one line in the file and hold what the file holds.
                for (int i : written.fixedLines)
                    liste.setList(i, lines[i]);
                DebugLog(QStringLiteral("Save: Daten richtig gespeichert: ") +
                         QString::number(written.comparison));
            });
        }
        if (wrote) {
            const bool compared = steps.step(410, [&] {
                if (written.comparison > 0)
                    throw VbError(VbError::ownNumber(written.comparison),
                                  QStringLiteral("Daten nicht korrekt gespeichert."));
            });
            if (compared && written.replaced) {
                DataModified = 0;
                steps.step(411, [&] {
                    DebugLog(QStringLiteral("Save: BAK-Kopie wieder löschen"));
                    showStatus(QStringLiteral("Speichere Adressen...Backup löschen"));
                    FileBackup(DataFilePath, 0);
                });
            }
        }
    }
    steps.step(5, [&] { showStatus(QStringLiteral("Speichere Adressen...abgeschlossen") + DataFilePath); });
    steps.step(6, [&] { DebugLog(QStringLiteral("Save: Ende")); });
    steps.step(7, [&] { ListPositionSave(); });
    steps.step(8, [&] {
        FileSettingWrite(QStringLiteral("TabLast"), Format(double(w.tabPage()), QStringLiteral("0")));
    });
    steps.step(9, [&] { status.setText(QStringLiteral("Bereit")); });
}

void PulSichern_Click() {
    DoEvents();
    DataFileSave();
}
