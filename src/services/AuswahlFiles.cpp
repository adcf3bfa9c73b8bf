// The file commands of the pick dialog, for lists whose entries are paths.
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/NameCase.h"
#include "common/Programs.h"
#include "common/WaitCursor.h"
#include "env/FilesRemove.h"
#include "env/ProgramOpeners.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/VbError.h"
#include "services/Auswahl.h"
#include "services/AuswahlFileRules.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

namespace {

const QString kChooseFirst = QStringLiteral("Bitte wählen Sie zuvor mindestens eine Datei aus.");

QStringList chosen(ListControl& list) {
    QStringList paths;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.Selected(i)) paths << list.List(i);
    return paths;
}

// Row numbers rather than paths, so that a rename can write the new path back into the row it came
// from.
QList<int> chosenRows(ListControl& list) {
    QList<int> rows;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.Selected(i)) rows << i;
    return rows;
}

// False (after the warning) when nothing is chosen.
bool anyChosen(ListControl& list, const QString& title) {
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.Selected(i)) return true;
    MsgBox(kChooseFirst, vbExclamation, title);
    return false;
}

} // namespace

void Auswahl::mnuDateiInfo_Click() {
    const QString title = QStringLiteral("Datei(en) Info");
    if (!anyChosen(*m_liste, title)) return;
    MsgBox(MsgTextFormat(FileInfoText(chosen(*m_liste), now())), vbInformation, title);
}

// Index 0 opens the files, any other value prints them; the same index picks the menu entry whose
// text, without its "&", titles the messages.
void Auswahl::mnuDateiOpen_Click(int index) {
    const QString title = ReplaceAll(mnuDateiOpen[size_t(index)]->text(), QStringLiteral("&"), QString());
    if (!anyChosen(*m_liste, title)) return;
    for (const QString& path : chosen(*m_liste)) {
        {
            // The inner block ends this object's life before the pause, so the wait cursor covers
            // only the hand-over to the shell.
            WaitCursor hourglass;
            if (index == 0)
                shell::openDocument(path);
            else
                shell::printDocument(path);
        }
        WaitSeconds(1);
    }
}

void Auswahl::mnuDateiRename_Click() {
    const QString title = QStringLiteral("Datei(en) umbenennen");
    if (!anyChosen(*m_liste, title)) return;
    // The rows are collected once up front; they stay valid because renaming changes row texts but
    // removes no row.
    const QList<int> rows = chosenRows(*m_liste);
    for (qsizetype n = 0; n < rows.size(); ++n) {
        const int row = rows[n];
        const QString oldPath = m_liste->List(row);
        const QString name = PathPart(oldPath, 1);
        // The name is joined after MsgTextFormat has run, so a "~" in it, as in "PROGRA~1", is not
        // taken for markup.
        const QString answer =
            InputBox(MsgTextFormat(QStringLiteral("Legen Sie bitte einen neuen Dateinamen für~~´") + name +
                                   QStringLiteral("´~~ fest.")),
                     title + QStringLiteral(" %1/%2").arg(n + 1).arg(rows.size()), name);
        // An empty answer skips this file only; the loop goes on with the next.
        if (answer.isEmpty()) continue;
        const QString refusal = RenameAnswerRefusal(answer);
        if (!refusal.isEmpty()) {
            MsgBox(refusal, vbExclamation, title);
            continue;
        }
        const QString newPath = RenamedPath(oldPath, answer);
        // Compared without regard to case, so "Brief" to "brief" counts as no change and the file
        // is left alone.
        if (newPath.compare(oldPath, Qt::CaseInsensitive) == 0) continue;
        // Never over another file: the rename fails when the name is taken.
        const QString from = LocalPath(oldPath);
        const QString to = LocalPath(newPath);
        if (QFileInfo::exists(to)) continue;
        // The row takes the new path only once the new file is there and the old one gone;
        // otherwise it keeps the old path.
        if (QFile::rename(from, to) && FileExists(newPath) && !QFileInfo::exists(from))
            ListeWidget->item(row)->setText(newPath);
    }
}

void Auswahl::mnuDateiLöschen_Click() {
    const QString title = QStringLiteral("Datei(en) löschen");
    if (!anyChosen(*m_liste, title)) return;
    const QStringList paths = chosen(*m_liste);
    QString names;
    QString shown;
    for (const QString& p : paths) {
        // FilesRecycle gets the paths in one string, each closed by a NUL, while the question
        // shows them one per line.
        names += p + QChar(0);
        shown += p + QStringLiteral("\r\n");
    }
    if (MsgBox(QStringLiteral("Sollen die folgenden Dateien gelöscht werden?\r\n\r\n") + shown,
               vbOKCancel | vbQuestion,
               QString::number(paths.size()) + QStringLiteral(" Datei(en) löschen")) != vbOK)
        return;
    FilesRecycle(names, false);
    // Only entries whose file is gone leave the list; the trash reports nothing itself.
    QStringList kept;
    // Counted down because RemoveItem shifts the rows behind the removed one; prepend puts the
    // kept entries back into list order.
    for (int i = m_liste->ListCount() - 1; i >= 0; --i) {
        const QString entry = m_liste->List(i);
        // Matched by text, so an unselected row with the same path is handled too.
        if (!paths.contains(entry)) continue;
        if (QFileInfo::exists(LocalPath(entry)))
            kept.prepend(entry);
        else
            m_liste->RemoveItem(i);
    }
    // Two rows with one path would otherwise be named twice in the message.
    kept.removeDuplicates();
    // The last row becomes current, or -1 when the list is empty.
    m_liste->setListIndex(m_liste->ListCount() - 1);
    ListeWidget->update();
    if (!kept.isEmpty())
        MsgBox(
            QStringLiteral("Diese Dateien konnten nicht in den Papierkorb gelegt werden und bleiben in der "
                           "Liste:\r\n\r\n") +
                kept.join(QStringLiteral("\r\n")),
            vbExclamation, title);
}

void Auswahl::mnuDateiExplorer_Click() {
    // Works on the current row, not on the selected ones as the info, open, rename and delete
    // commands do.
    const int index = m_liste->ListIndex();
    if (index < 0) {
        MsgBox(QStringLiteral("Bitte wählen Sie zuvor eine Datei aus."), vbExclamation,
               QStringLiteral("Datei-Ordner im Explorer anzeigen"));
        return;
    }
    try {
        FileManagerOpen(PathPart(m_liste->List(index), 0));
    } catch (const VbError& e) {
        MsgBox(e.description(), vbExclamation, QStringLiteral("Datei-Ordner im Explorer anzeigen"));
    }
}

void Auswahl::mnuDateiMaske_Click() {
    MsgBox(QStringLiteral("Folgende Dateien werden angezeigt:\r\n\r\n") + ProperCase(bezHiddenInfo->text()),
           vbInformation, QStringLiteral("Datei-Masken"));
}
