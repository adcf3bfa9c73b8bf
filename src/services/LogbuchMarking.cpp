// The log viewer's click handling and marking commands.
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/StatusBarPanels.h"
#include "platform/VbRuntime.h"
#include "services/LogMarking.h"
#include "services/Logbuch.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QStringListModel>

void Logbuch::Liste_Click() {
    if (Liste->isHidden()) return;
    StatusBar->panel(QStringLiteral("Status")).setText(QStringLiteral("Bereit"));
    LogListView view;
    view.count = ListCount();
    view.current = ListIndex();
    view.text = [this](int i) { return List(i); };
    view.marked = [this](int i) { return Selected(i); };
    view.markedCount = SelCount();
    const LogPanelTexts p = LogPanels(view, LogLineCount, now());
    StatusBar->panel(QStringLiteral("Eintrag1")).setText(p.position);
    StatusPanel& marked = StatusBar->panel(QStringLiteral("Auswahl"));
    marked.setText(p.marked);
    if (view.count > 0) marked.setToolTipText(p.markedTip);
    StatusBar->panel(QStringLiteral("Alter")).setText(p.age);
    StatusPanel& span = StatusBar->panel(QStringLiteral("Bereich"));
    span.setText(p.span);
    span.setToolTipText(p.spanTip);
}

void Logbuch::Liste_DblClick() {
    const int i = ListIndex();
    if (i < 0) return;
    MsgBox(LogEntryDetail(List(i)), vbInformation, windowTitle());
}

void Logbuch::mnuMarkAll_Click() {
    WaitCursor wait;
    StatusBar->panel(QStringLiteral("Status")).setText(QStringLiteral("Setzte Markierung..."));
    setListShown(false);
    QItemSelectionModel* selection = Liste->selectionModel();
    const QStringListModel* model = static_cast<const QStringListModel*>(Liste->model());
    if (ListCount() > 0)
        selection->select(QItemSelection(model->index(0), model->index(ListCount() - 1)),
                          QItemSelectionModel::Select);
    setListShown(true);
    if (ListCount() > 0)
        selection->setCurrentIndex(model->index(ListCount() - 1), QItemSelectionModel::NoUpdate);
    Liste_Click();
    StatusBar->panel(QStringLiteral("Status")).setText(QStringLiteral("Bereit"));
}

void Logbuch::mnuMarkSuche_Click() {
    const QString key = QStringLiteral("LogSelTxt");
    const QString answer = InputBox(
        MsgTextFormat(QStringLiteral("Bitte geben Sie ein Stichwort ein, um Einträge in der angezeigten "
                                     "Liste zu markieren.~~Platzhalter wie * und ? sind möglich. "
                                     "Klein-/Großschrift spielt keine Rolle.")),
        QStringLiteral("Einträge in der angezeigten Liste zu markieren"),
        IniRead(QString(), QString(), key, QString()));
    if (answer.isEmpty()) return;
    const QString pattern = LogKeywordPattern(IniWrite(QString(), QString(), key, answer));
    // The marking is replaced; the panels follow once at the end.
    QItemSelection matching;
    const QStringListModel* model = static_cast<const QStringListModel*>(Liste->model());
    for (int i = 0; i < ListCount(); ++i)
        if (Like(LCase(List(i)), pattern)) matching.select(model->index(i), model->index(i));
    Liste->selectionModel()->select(matching, QItemSelectionModel::ClearAndSelect);
    Liste_Click();
}

void Logbuch::mnuMarkerBereichShow_Click() {
    std::optional<QString> text;
    {
        WaitCursor wait;
        text = LogMarkedRangeText(markedEntries());
    }
    if (text) MsgBox(MsgTextFormat(*text), vbInformation, QStringLiteral("Bereich der Markierung"));
}
