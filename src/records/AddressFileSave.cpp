// Saving the record list to the address file, with backup and read-back check.
#include "AddressFile.h"
#include "AddressFileFormat.h"
#include "FileSettings.h"
#include "RecordLine.h"
#include "RecordList.h"
#include "common/FileBackup.h"
#include "common/FilePaths.h"
#include "common/WaitCursor.h"
#include "platform/Shell.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "shell/DebugLog.h"
#include "shell/Ini.h"
#include "shell/ListPosition.h"
#include "shell/Main.h"
#include "shell/NetWatch.h"

#include <QTabWidget>

#include <functional>

namespace {

constexpr int kBackupFailed = 75;

// Runs the save's steps: a failing step goes to the error dialog with the
// status reached; 4 repeats it, 5 carries on with the next, anything else ends.
class SaveSteps {
public:
    explicit SaveSteps(StatusPanel& status) : m_status(status) {}

    // True when the step ran without error.
    bool run(int number, const std::function<void()>& body) {
        if (m_left) return false;
        for (;;) {
            VbError error(0);
            try {
                body();
                return true;
            } catch (VbError& e) {
                error = e;
            } catch (const std::exception& e) {
                error = VbError(5, QString::fromUtf8(e.what()));
            }
            error.setLine(number);
            const int code =
                reportError(error, QStringLiteral("Es ist ein Fehler beim Speichern von ´") + DataFilePath +
                                       QStringLiteral("´ aufgetreten.~~Status: ") + m_status.text());
            if (code == 4) continue;
            if (code != 5) m_left = true;
            return false;
        }
    }
    bool left() const { return m_left; }

private:
    StatusPanel& m_status;
    bool m_left = false;
};

} // namespace

void Main::DataFileSave() {
    DebugLog(QStringLiteral("Save: Start"));
    if (ReadOnlyMode || DataFileCutAtLimit) {
        DebugLog(QStringLiteral("Save: Exit - Readonly"));
        return;
    }
    if (DataFileLoading) {
        DebugLog(QStringLiteral("Save: Exit - Datei wird gerade geöffnet"));
        return;
    }
    WaitCursor hourglass;
    StatusBarPanels& bar = StatusBar();
    StatusPanel& status = bar.panel(QStringLiteral("Status"));
    auto showStatus = [&](const QString& text) {
        status.setText(text);
        bar.refresh();
    };
    SaveSteps steps(status);

    steps.run(3, [&] { showStatus(QStringLiteral("Speichere Adressen...")); });
    if (DataModified) {
        const QString path = LocalPath(DataFilePath);
        steps.run(41, [&] { Satz_Zerlegen(); });

        bool backedUp = steps.run(42, [&] {
            DebugLog(QStringLiteral("Save: BAK-Kopie anlegen"));
            showStatus(QStringLiteral("Speichere Adressen...Backup"));
            if (!FileBackup(DataFilePath, 1))
                throw VbError(kBackupFailed, QStringLiteral("Sicherungskopie von ") + DataFilePath);
        });

        QString firstLine;
        steps.run(43, [&] {
            firstLine = AddressFileTitleLine(
                IniRead(QString(), QString(), QStringLiteral("FirstDataLine"), QString()), DataFileTitle);
            DebugLog(QStringLiteral("Save: Erste Zeile im Datenfile: '") + firstLine + QStringLiteral("'"));
        });

        RecordList& liste = Liste();
        QStringList lines = liste.items();

        AddressFileWriteResult written;
        bool wrote = false;
        if (backedUp) {
            steps.run(44, [&] {
                DebugLog(QStringLiteral("Save: Daten speichern"));
                showStatus(QStringLiteral("Speichere Adressen...") + DataFilePath);
            });
            wrote = steps.run(45, [&] {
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
            const bool compared = steps.run(410, [&] {
                if (written.comparison > 0)
                    throw VbError(kOwnErrorBase + written.comparison,
                                  QStringLiteral("Daten nicht korrekt gespeichert."));
            });
            if (compared && written.replaced) {
                DataModified = 0;
                steps.run(411, [&] {
                    DebugLog(QStringLiteral("Save: BAK-Kopie wieder löschen"));
                    showStatus(QStringLiteral("Speichere Adressen...Backup löschen"));
                    FileBackup(DataFilePath, 0);
                });
            }
        }
    }
    steps.run(5, [&] { showStatus(QStringLiteral("Speichere Adressen...abgeschlossen") + DataFilePath); });
    steps.run(6, [&] { DebugLog(QStringLiteral("Save: Ende")); });
    steps.run(7, [&] { ListPositionSave(); });
    steps.run(8, [&] {
        FileSettingWrite(QStringLiteral("TabLast"),
                         Format(double(Tab1().currentIndex()), QStringLiteral("0")));
    });
    steps.run(9, [&] { status.setText(QStringLiteral("Bereit")); });
}

void Main::PulSichern_Click() {
    DoEvents();
    DataFileSave();
}
