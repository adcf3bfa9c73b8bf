// The log viewer's commands on the marked entries and on its files.
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/ProgramOpeners.h"
#include "platform/Dialogs.h"
#include "platform/Pacer.h"
#include "platform/Paths.h"
#include "platform/StatusBarPanels.h"
#include "platform/VbRuntime.h"
#include "services/ListPrint.h"
#include "services/LogPrune.h"
#include "services/Logbuch.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QListView>
#include <QMimeData>
#include <QSet>
#include <QStringListModel>

namespace {
constexpr int kPrintAllBelow = 255;
}

void Logbuch::mnuLöschen_Click() {
    const int n = SelCount();
    if (n == 0) return;
    const QString question =
        n == 1 ? QStringLiteral("Soll der markierte Eintrag aus dem Logbuch entfernt werden?")
               : QStringLiteral("Sollen die ") + Format(double(n), QStringLiteral("#,##0")) +
                     QStringLiteral(" markierten Einträge aus dem Logbuch entfernt werden?");
    if (MsgBox(MsgTextFormat(question), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Markierte Einträge löschen?")) != vbYes)
        return;
    QStringList failures;
    {
        WaitCursor wait;
        LogPruneRun run;
        run.folder = m_folder;
        run.fileNames = FileNames();
        run.tempFolder = TempFolder();
        const QStringList marked = markedEntries();
        run.marked = QSet<QString>(marked.begin(), marked.end());
        run.status = [this](const QString& t) { status(t); };
        Pacer pacer;
        run.yield = [&pacer] {
            if (pacer.due()) pacer.letThrough();
        };
        failures = LogEntriesDelete(run);
        status(QStringLiteral("Bereit"));
    }
    for (const QString& failure : failures)
        MsgBox(MsgTextFormat(failure), vbExclamation, QStringLiteral("Markierte Einträge löschen"));
    txtSuche->setEditText(QString());
    mnuSuchen_Click();
}

void Logbuch::mnuKopieren_Click() {
    if (SelCount() == 0) return;
    QString text;
    bool copied = false;
    {
        WaitCursor wait;
        status(QStringLiteral("Kopiere gerade..."));
        for (const QString& entry : markedEntries())
            text += entry + QStringLiteral("\r\n");
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->clear();
        clipboard->setText(text);
        copied = clipboard->text() == text;
        status(QStringLiteral("Bereit"));
    }
    if (!copied)
        MsgBox(MsgTextFormat(QStringLiteral("Die markierten Einträge ließen sich nicht in die Zwischenablage "
                                            "kopieren.~Bitte versuchen Sie es noch einmal.")),
               vbExclamation, windowTitle());
}

void Logbuch::mnuDrucken_Click() {
    if (SelCount() == 0) return;
    WaitCursor wait;
    status(QStringLiteral("Drucke gerade..."));
    List1.Clear();
    if (SelCount() == 1 && ListCount() < kPrintAllBelow) mnuMarkAll_Click();
    for (const QString& entry : markedEntries())
        List1.AddItem(entry);
    ListPrint(List1, windowTitle() + QStringLiteral(" - vom &[Datum] &[Zeit], Seite &[Seite]"),
              Liste->font().family(), 9, 1.5);
    List1.Clear();
    status(QStringLiteral("Bereit"));
}

void Logbuch::mnuFormatierenKlein_Click() {
    WaitCursor wait;
    setListShown(false);
    QCoreApplication::processEvents();
    auto* model = static_cast<QStringListModel*>(Liste->model());
    const int count = ListCount();
    for (int i = 0; i < count; ++i) {
        status(QStringLiteral("Kleinschrift ... ") + Format(double(i) * 100 / count, QStringLiteral("0")) +
               u'%');
        if (Selected(i)) model->setData(model->index(i), LCase(List(i)));
    }
    setListShown(true);
    status(QStringLiteral("Bereit"));
}

void Logbuch::mnuEdit_Click() {
    for (const QString& name : FileNames())
        TextEditorOpen(paths::join(m_folder, name), 0);
}

void Logbuch::mnuInfo_Click() {
    MsgBox(MsgTextFormat(paths::join(m_folder, m_pattern)), vbInformation, windowTitle());
}
