// The commands of the document manager on the listed documents: open,
// print, send by e-mail, rename, delete, the mask overview and the name for a
// new document. Every command works on the path each row keeps as found.
#include "documents/Auswahl_Dokumente.h"
#include "documents/DocumentActionRules.h"
#include "documents/DocumentFiles.h"
#include "documents/DocumentGrid.h"
#include "documents/DocumentSearch.h"

#include "common/MessageText.h"
#include "common/NameCase.h"
#include "common/Programs.h"
#include "common/WaitCursor.h"
#include "env/FilesRemove.h"
#include "env/Folders.h"
#include "env/ProgramOpeners.h"
#include "platform/Dialogs.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "records/AddressWindow.h"
#include "records/FileSettings.h"
#include "records/RecordList.h"
#include "services/MailSend.h"
#include "templates/MaskApply.h"
#include "templates/TemplatesIni.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>

#include <cstdio>

namespace {

QString captionOf(const QAction* action) {
    QString caption = action->text();
    caption.remove(u'&');
    return caption;
}

} // namespace

bool Auswahl_Dokumente::rowsChosen(const QString& title, const QString& text) {
    if (ListBox->SelCount() > 0) return true;
    MsgBox(text, vbExclamation, title);
    return false;
}

void Auswahl_Dokumente::mnuDocOpen_Click(int index) {
    if (index < 0 || index > 1) return;
    if (!rowsChosen(captionOf(mnuDocOpen[size_t(index)]),
                    QStringLiteral("Bitte wählen Sie zuvor mindestens eine Datei aus.")))
        return;
    StepRunner run(QStringLiteral("mnuDocOpen_Click"));
    for (const int row : ListBox->SelectedRows()) {
        const QString path = ListBox->RowPath(row);
        {
            WaitCursor wait;
            // A type without a program for the verb stays unopened; the
            // desktop layer says so itself.
            run.step(1, [&] { DocumentHandOver(path, index == 1); });
            WaitSeconds(waitSeconds);
        }
        if (run.left()) return;
    }
}

void Auswahl_Dokumente::mnuDocEmail_Click() {
    const QString title = captionOf(mnuDocEmail);
    const int count = ListBox->SelCount();
    if (count != 1) {
        MsgBox(count == 0 ? QStringLiteral("Bitte wählen Sie zuvor eine Datei aus.")
                          : QStringLiteral("Bitte wählen Sie nur eine Datei aus."),
               vbExclamation, title);
        return;
    }
    StepRunner run(QStringLiteral("mnuDocEmail_Click"));
    const QString source = ListBox->RowPath(ListBox->SelectedRows().first());
    const QString copy = TempFolder() + u'/' + AttachmentCopyName(QFileInfo(source).fileName());
    std::pair<QString, QString> parts;
    {
        WaitCursor wait;
        run.step(1, [&] {
            QFile::remove(copy);
            DocumentCopy(source, copy);
        });
        if (run.left()) return;
        run.step(2, [&] {
            QString mask = FileSettingRead(QStringLiteral("eMailMaske"));
            if (mask.isEmpty()) mask = QStringLiteral("eMail_Body.msk");
            parts = MailPartsOf(MaskApply(mask, DocumentRecordLine()));
        });
        if (run.left()) return;
    }
    // Each value is its own argument of the mail program, so the path goes
    // without the quotes a Windows command line needs.
    run.step(3, [&] {
        MailSend(addressWindow().Feld(14).Text(), parts.first, parts.second + QStringLiteral("~~"), false,
                 copy, {}, {}, {}, false);
    });
}

void Auswahl_Dokumente::mnuDocRename_Click() {
    const QString title = QStringLiteral("Dokument(e) umbenennen...");
    if (!rowsChosen(title, QStringLiteral("Bitte wählen Sie zuvor mindestens eine Datei aus."))) return;
    for (const int row : ListBox->SelectedRows()) {
        const QString path = ListBox->RowPath(row);
        const QString oldName = QFileInfo(path).completeBaseName().isEmpty()
                                    ? QFileInfo(path).fileName()
                                    : QFileInfo(path).completeBaseName();
        const QString answer = InputBox(
            MsgTextFormat(QStringLiteral("Legen Sie einen neuen Dateinamen fest.~Bisheriger Name~~´") +
                          oldName + u'´'),
            title, oldName);
        const QString target = RenameTarget(path, answer);
        // A name that is taken, or a file in use, keeps the document as it was.
        if (target.isEmpty() || QFileInfo::exists(target)) continue;
        std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData());
    }
    mnuListRead_Click();
}

void Auswahl_Dokumente::mnuDocDelete_Click() {
    const QString title = QStringLiteral("Dokument(e) löschen...");
    if (!rowsChosen(title, QStringLiteral("Bitte wählen Sie zuvor mindestens eine Datei aus."))) return;
    QString list;
    QStringList names;
    for (const int row : ListBox->SelectedRows()) {
        list += ListBox->RowPath(row) + QChar(0);
        names << ListBox->Cell(row, 1);
    }
    if (MsgBox(DeleteQuestion(names), vbOKCancel | vbQuestion, title) != vbOK) return;
    StepRunner run(QStringLiteral("mnuDocDelete_Click"));
    run.step(1, [&] { FilesRecycle(list, false); });
    QCoreApplication::processEvents();
    mnuListRead_Click();
}

void Auswahl_Dokumente::mnuInfoDateiMaske_Click() {
    const int answer = MsgBox(
        QStringLiteral("Dokumente, welche eine der folgende Masken entsprechen, werden angezeigt:\r\n\r\n") +
            ProperCase(bezHiddenInfo->text()) +
            MsgTextFormat(QStringLiteral("~Eine Anpassung kann durch manuelles bearbeiten der Datei~") +
                          TemplatesIniPath +
                          QStringLiteral("~erfolgen. Möchten Sie die Datei jetzt bearbeiten?")),
        vbYesNo | vbInformation | vbDefaultButton2, QStringLiteral("Dokumenten-Masken"));
    if (answer != vbYes) return;
    MsgBox(MsgTextFormat(QStringLiteral(
               "Vorab noch einige Tipps zur Bearbeitung:~~Berabeiten bzw. erweitern Sie die Zeilen vom Typ "
               "'Suche_01=' entsprechend Ihren Anforderungen.~~Verwenden Sie Platzhalter in geschweiften "
               "Klammern "
               "entsprechend der Beispiele.~~Es können bis zu 99 Suchmasken definiert werden.")),
           vbInformation, QStringLiteral("Dokumenten-Masken anpassen"));
    StepRunner run(QStringLiteral("mnuInfoDateiMaske_Click"));
    run.step(1, [&] { TextEditorOpen(TemplatesIniPath, 0); });
}

void Auswahl_Dokumente::mnuCpyDateiName_Click() {
    StepRunner run(QStringLiteral("mnuCpyDateiName_Click"));
    QString name;
    run.step(1, [&] { name = NewDocName(NewDocNameTemplate(DocSearchSection()), DocumentRecordLine()); });
    if (run.left()) return;
    MsgBox(MsgTextFormat(
               QStringLiteral("Der Text~~") + name +
               QStringLiteral("~~wurde in die Zwischenablage kopiert.~~Sie können diese jetzt als Vorlage "
                              "für neue Dateinamen~zum Speichern von Dokumenten verwenden.")),
           vbInformation, QStringLiteral("Neuer Dokumenten-Name in Zwischenablage"));
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(name);
}
