// The commands of the menu "&Vorlage" and the two maintenance entries of
// the template settings: edit, copy, rename, delete and show the templates,
// the template and document folders in the file manager, Vorlagen.ini in the
// text editor and the template pointer reset.
#include "documents/TemplateFileList.h"
#include "documents/TemplateFiles.h"
#include "documents/expDokument.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/Programs.h"
#include "env/FilesRemove.h"
#include "env/Folders.h"
#include "env/ProgramOpeners.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "templates/TemplatesIni.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

const QString kPrefix = QStringLiteral("_");

bool templateChosen(const TemplateFileList& list, const char* verb, const char* title) {
    if (!list.FileName().isEmpty()) return true;
    MsgBox(QStringLiteral("Wählen Sie bitte eine Vorlage, welche Sie ") + QString::fromUtf8(verb) +
               QStringLiteral(" möchten."),
           vbExclamation, QString::fromUtf8(title));
    return false;
}

} // namespace

void expDokument::mnuVorlageBearbeiten_Click() {
    if (!templateChosen(*DateiQ, "bearbeiten", "Vorlage bearbeiten")) return;
    StepRunner run(QStringLiteral("mnuVorlageBearbeiten_Click"), StepRunner::Mode::Quiet);
    const QString path = templatePath();
    run.step(1, [&] {
        if (PathPart(path, 2).toLower() == u"txe")
            TextEditorOpen(path, 0);
        else
            shell::openDocument(path);
    });
}

void expDokument::mnuVorlageKopieren_Click() {
    templateCopyOrRename(false);
}

void expDokument::mnuVorlageUmbenennen_Click() {
    templateCopyOrRename(true);
}

void expDokument::templateCopyOrRename(bool rename) {
    if (!templateChosen(*DateiQ, rename ? "umbenennen" : "kopieren",
                        rename ? "Vorlage umbenennen" : "Vorlage kopieren"))
        return;
    const QString name = DateiQ->FileName();
    const QString offered = TemplateOfferedName(name);
    const QString source = templatePath();
    const QString badTitle = rename ? QStringLiteral("Dateiname für Vorlage ungültig")
                                    : QStringLiteral("Dateiname für neue Vorlage ungültig");
    QString input = offered;
    QString target;
    for (;;) {
        const QString prompt =
            rename ? QStringLiteral("Bitte einen neuen Dateinamen für die Vorlage »") + offered +
                         QStringLiteral("« eingeben.~~Der Dateiname muss mit ´") + kPrefix +
                         QStringLiteral("´ beginnen.")
                   : QStringLiteral(
                         "Bitte einen Dateinamen für die neue Vorlage eingeben, welche auf der Basis von »") +
                         offered + QStringLiteral("« erstellt werden soll.~~Der Dateiname muss mit ´") +
                         kPrefix + QStringLiteral("´ beginnen.");
        input = InputBox(
            MsgTextFormat(prompt),
            rename ? QStringLiteral("Vorlage umbenennen") : QStringLiteral("Neue Vorlage erstellen"), input);
        if (input.isEmpty()) return;
        input = FileNameClean(input);
        if (!input.startsWith(kPrefix)) {
            MsgBox(MsgTextFormat(QStringLiteral("Vorlagen müssen mit ´") + kPrefix +
                                 QStringLiteral("´ beginnen.")),
                   vbExclamation, badTitle);
            input = kPrefix + input;
            continue;
        }
        target = DateiQ->Path() + TemplateTargetName(input, name);
        if (input == offered || (!rename && SameFile(source, target))) {
            MsgBox(QStringLiteral("Bitte geben Sie einen neuen Dateinamen an."), vbExclamation,
                   QStringLiteral("Dateiname für neue Vorlage ungültig"));
            continue;
        }
        if (QFileInfo::exists(target) && !SameFile(source, target)) {
            const int answer =
                MsgBox(QStringLiteral("Die Vorlage »") + target +
                           QStringLiteral("« existiert schon! Soll sie überschrieben werden?"),
                       vbOKCancel | vbQuestion | vbDefaultButton2, QStringLiteral("Vorlage überschreiben?"));
            if (answer != vbOK) {
                input.clear();
                continue;
            }
        }
        break;
    }
    // A failed copy or rename shows nothing: the list shows what is there.
    if (rename)
        TemplateRename(source, target);
    else
        TemplateCopy(source, target);
    DateiQ->Refresh();
    for (int i = DateiQ->ListCount() - 1; i >= 0; --i) {
        if (target.contains(DateiQ->List(i))) {
            DateiQ->setListIndex(i);
            break;
        }
    }
}

void expDokument::mnuVorlageLöschen_Click() {
    if (!templateChosen(*DateiQ, "löschen", "Vorlage löschen")) return;
    // The desktop trash asks nothing itself, so the question is ours.
    if (MsgBox(QStringLiteral("Soll die Vorlage »") + DateiQ->FileName() +
                   QStringLiteral("« in den Papierkorb verschoben werden?"),
               vbOKCancel | vbQuestion, QStringLiteral("Vorlage löschen")) != vbOK)
        return;
    StepRunner run(QStringLiteral("mnuVorlageLöschen_Click"), StepRunner::Mode::Quiet);
    const int n = DateiQ->ListIndex();
    run.step(1, [&] { FilesRecycle(templatePath() + QChar(0), false); });
    QCoreApplication::processEvents();
    DateiQ->Refresh();
    int next = qMin(n - 1, DateiQ->ListCount() - 1);
    if (next < 0 && DateiQ->ListCount() > 0) next = 0;
    DateiQ->setListIndex(next);
}

void expDokument::mnuVorlageRefresh_Click() {
    DateiQ->Refresh();
    QCoreApplication::processEvents();
    Vorgaben_Setzen();
}

void expDokument::mnuDotShow_Click() {
    StepRunner run(QStringLiteral("mnuDotShow_Click"));
    run.step(1, [&] { FileManagerOpen(DateiQ->Path()); });
    WaitSeconds(waitSeconds);
}

void expDokument::mnuDocShow_Click() {
    // The file manager is not our process, so no key can be sent to it.
    StepRunner run(QStringLiteral("mnuDocShow_Click"));
    run.step(1, [&] { FileManagerOpen(LocalPath(OrdnerZ->currentText())); });
    WaitSeconds(waitSeconds);
}

void expDokument::mnuSetupVorlagenIni_Click() {
    StepRunner run(QStringLiteral("mnuSetupVorlagenIni_Click"));
    run.step(1, [&] { TextEditorOpen(TemplatesIniPath, 1); });
    WaitSeconds(waitSeconds);
    mnuVorlageRefresh_Click();
}

void expDokument::mnuSetupVorlagenZeiger_Click() {
    const int answer = MsgBox(
        MsgTextFormat(
            QStringLiteral("Vorlagen für neue Dokumente befinden sich normalerweise~im Ordner '") +
            DataFolder() +
            QStringLiteral("/WordPost' und beginnen mit einem Unterstrich.~~Wenn Ihre Vorlagen nicht mehr "
                           "angezeigt werden sollten, können Sie diesen Zeiger zurücksetzen lassen.~~"
                           "Verwenden Sie diese Funktion nur, wenn Probleme bestehen.")),
        vbOKCancel | vbInformation, QStringLiteral("Vorlagenzeiger zurücksetzen"));
    if (answer != vbOK) return;
    IniWrite(QString(), QString(), QStringLiteral("Adr_IniSpeichern_In"),
             TempFolder() + QStringLiteral("/TmpVerzalen.tmp"));
    IniWrite(TemplatesIniPath, QStringLiteral("def"), QStringLiteral("WordVorlagen"), QString());
    WaitSeconds(waitSeconds);
    mnuVorlageRefresh_Click();
}
