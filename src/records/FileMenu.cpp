#include "records/FileMenu.h"
#include "records/AddressFile.h"
#include "records/RecordDisplay.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Sounds.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"
#include "records/AddressCommands.h"
#include "records/AddressListUndo.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/ListPosition.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kFilter = QStringLiteral("Daten|*.dat");

// Offers to save the changes. False when the user wanted them saved and the
// save failed: the caller then stays on this file.
bool saveQuestion(const QString& title) {
    if (DataModified != -1) return true;
    sounds().play(QStringLiteral("#SystemQuestion"));
    const int answer = MsgBox(QStringLiteral("Möchten Sie die Änderungen in »") + DataFilePath +
                                  QStringLiteral("« speichern?"),
                              vbYesNo + vbQuestion, title);
    if (answer != vbYes) return true;
    DataFileSave();
    return !(DataModified == -1 && ReadOnlyMode == 0);
}

void programFolderCurrent() {
    QDir::setCurrent(ProgramFolder());
}

// Leaves the open file (its changes already saved or dropped) for `path`.
void switchTo(const QString& path) {
    StepRunner run(QStringLiteral("Datei öffnen"), StepRunner::Mode::Quiet);
    DataModified = 0;
    // With nothing changed the save writes no records but still stores the
    // file's position and last tab page.
    run.step(81, [&] { DataFileSave(); });
    run.step(82, [&] { Daten_Schließen(); });
    DataFilePath = path;
    run.step(83, [&] { Daten_Öffnen(); });
}

FileDialogRequest request(const QString& what) {
    FileDialogRequest r;
    r.title = QStringLiteral("Verzalen") + what;
    r.initialDir = DataFolder();
    r.filter = kFilter;
    return r;
}

} // namespace

void PulÖffnen_Click() {
    if (!saveQuestion(QStringLiteral("Korvins-Verzalen"))) return;
    StepRunner run(QStringLiteral("Datei öffnen"), StepRunner::Mode::Quiet);
    run.step(2, [] { ListPositionSave(); });
    const std::optional<QString> chosen = dialogs().openFile(request(QStringLiteral("-Datei öffnen")));
    if (!chosen) return;
    QCoreApplication::processEvents();
    run.step(6, [] { programFolderCurrent(); });
    if (chosen->isEmpty()) return;
    switchTo(*chosen);
}

void PulAnlegen_Click() {
    AddressWindow& m = addressWindow();
    StepRunner run(QStringLiteral("Datei anlegen"), StepRunner::Mode::Quiet);
    FileDialogRequest asked = request(QStringLiteral("-Datei anlegen"));
    asked.defaultSuffix = QStringLiteral("dat");
    std::optional<QString> chosen = dialogs().saveFile(asked);
    if (!chosen) return;
    // A name typed without an extension is an address file all the same: as
    // "Neu" the open dialog's filter would hide it.
    if (!chosen->isEmpty() && QFileInfo(*chosen).suffix().isEmpty())
        *chosen = (chosen->endsWith(u'.') ? *chosen : *chosen + u'.') + QStringLiteral("dat");
    QCoreApplication::processEvents();
    run.step(3, [] { programFolderCurrent(); });
    run.step(4, [] { AddressListUndo(-1); });
    if (chosen->isEmpty()) {
        run.step(5, [] { AddressListUndo(0); });
        return;
    }
    run.step(6, [&] { DataFileSave(); });
    if (DataModified == -1 && ReadOnlyMode == 0) {
        // The changes could not be saved: stay on this file with them.
        run.step(6, [] { AddressListUndo(0); });
        return;
    }
    // The file left is released as "Öffnen" releases it.
    run.step(7, [&] { Daten_Schließen(); });
    DataFilePath = *chosen;
    run.step(8, [&] { textfile::appendLine(DataFilePath, QString(35, u'\t')); });
    run.step(9, [&] {
        for (int i = 0; i < FieldCount; ++i)
            m.Feld(i).setText(QString());
    });
    run.step(10, [&] { Daten_Öffnen(); });
    run.step(11, [] { AddressListUndo(0); });
}

void mnuDateiHinzufügen_Click() {
    AddressWindow& m = addressWindow();
    RecordList& liste = m.Liste();
    StepRunner run(QStringLiteral("Datei hinzufügen"), StepRunner::Mode::Quiet);
    const std::optional<QString> chosen = dialogs().openFile(request(QStringLiteral("-Datei hinzufügen")));
    if (!chosen) return;
    QCoreApplication::processEvents();
    run.step(2, [] { programFolderCurrent(); });
    if (chosen->isEmpty()) return;
    const int first = liste.ListCount();
    QStringList lines;
    run.step(4, [&] { lines = textfile::readLines(*chosen); });
    // Archive files have no title line: only a line that is one is dropped.
    qsizetype from = !lines.isEmpty() && lines.first().startsWith(QStringLiteral("..")) ? 1 : 0;
    for (qsizetype i = from; i < lines.size(); ++i) {
        QString line = lines.at(i);
        line.replace(u';', u'\t');
        if (line.startsWith(u'\t')) line.prepend(u' ');
        if (line.isEmpty()) continue;
        if (liste.ListCount() >= AddressListLimit) {
            sounds().play(QStringLiteral("#SystemHand"));
            MsgBox(QStringLiteral("Kein Platz mehr in der aktuellen Adressenliste.\r\n\r\n"
                                  "Die letzten Adressen sind nicht hinzugefügt worden!"),
                   vbExclamation + vbOKOnly, QStringLiteral("Verzalen meldet Speicherproblem"));
            break;
        }
        run.step(5, [&] { liste.AddItem(line); });
    }
    DataModified = -1;
    if (liste.ListCount() > first) {
        run.step(7, [&] {
            AddressSelect(first, false);
            Satz_Zerlegen();
        });
    }
}

void mnuDateiBeschreiben_Click() {
    const QString answer = InputBox(QStringLiteral("Geben Sie bitte eine Beschreibung für »") + DataFilePath +
                                        QStringLiteral("« ein."),
                                    QStringLiteral("Beschreibung"), DataFileTitle);
    if (answer.isEmpty()) return;
    DataFileTitle = answer;
    DataModified = -1;
    addressWindow().setCaption(DataFileTitle +
                               (ReadOnlyMode == -1 ? QStringLiteral(" - nur Leserechte") : QString()));
}

void mnuZuletzt_Click(int index) {
    if (!saveQuestion(QStringLiteral("Verzalen"))) return;
    StepRunner run(QStringLiteral("Zuletzt geöffnete Datei"), StepRunner::Mode::Quiet);
    run.step(2, [] { ListPositionSave(); });
    const QString path = paths::fromStored(
        IniRead(QString(), QString(), QStringLiteral("MnuZuletzt") + QString::number(index), QString()));
    QFile probe(path);
    if (path.isEmpty() || !probe.open(QIODevice::ReadOnly)) {
        MsgBox(MsgTextFormat(QStringLiteral("Die Datei '") + path +
                             QStringLiteral("' konnte nicht gefunden werden.")),
               vbCritical + vbOKOnly, QStringLiteral("Verzalen") + QStringLiteral("-Datei öffnen"));
        return;
    }
    probe.close();
    switchTo(path);
}
