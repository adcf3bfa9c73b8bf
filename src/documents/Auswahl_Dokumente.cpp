#include "documents/Auswahl_Dokumente.h"
#include "documents/DocumentFiles.h"

#include "documents/DocumentGrid.h"
#include "documents/DocumentSearch.h"

#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/DebugLog.h"
#include "env/ListLayout.h"
#include "env/WindowPositions.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/MenuEntry.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/FileSettings.h"
#include "records/RecordList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

namespace {

const QString kLayoutName = QStringLiteral("Auswahl_Dokumente");

// The term matches anywhere: its own "*" at both ends replaced by one each.
QString termWrapped(QString term) {
    while (term.startsWith(u'*'))
        term.remove(0, 1);
    while (term.endsWith(u'*'))
        term.chop(1);
    return u'*' + term + u'*';
}

} // namespace

Auswahl_Dokumente::Auswahl_Dokumente() {
    build();
    Form_Load();
}

void Auswahl_Dokumente::build() {
    setObjectName(kLayoutName);
    setWindowTitle(QStringLiteral("Dokumente verwalten und suchen"));
    auto* bar = new QMenuBar(this);
    QMenu* list = bar->addMenu(QStringLiteral("&Liste"));
    mnuListRead = MenuEntry(list, "Dokumente &neu einlesen", "Ctrl+R");
    mnuListKomplett = MenuEntry(list, "Dokumente als &Gesamtübersicht einlesen", "Ctrl+G");
    mnuListKomplett->setCheckable(true);
    QMenu* masks = list->addMenu(QStringLiteral("Dokumenten-&Maske"));
    mnuInfoDateiMaske = MenuEntry(masks, "Dokumenten-&Maske anzeigen...", "Ctrl+I");
    mnuCpyDateiName = MenuEntry(masks, "Neuer Dokumenten-&Name in Zwischenablage...");
    list->addSeparator();
    mnuZurückEntry = MenuEntry(list, "&Zurück", "F12");
    mnuDoc = bar->addMenu(QStringLiteral("&Dokument"));
    mnuDocOpen[0] = MenuEntry(mnuDoc, "Dokumente öffnen...", "Ctrl+O");
    mnuDoc->setDefaultAction(mnuDocOpen[0]);
    mnuDocOpen[1] = MenuEntry(mnuDoc, "Dokumente &drucken...", "Ctrl+P");
    mnuDocEmail = MenuEntry(mnuDoc, "Dokumente per &eMail senden...", "Ctrl+E");
    mnuDoc->addSeparator();
    mnuDocRename = MenuEntry(mnuDoc, "Dokumente &umbenennen...");
    mnuDocDelete = MenuEntry(mnuDoc, "Dokumente &löschen...", "Ctrl+Y");
    QMenu* choose = bar->addMenu(QStringLiteral("&Auswahl"));
    mnuAuswahl[0] = MenuEntry(choose, "&keine Dokumente");
    mnuAuswahl[1] = MenuEntry(choose, "&alle Dokumente", "Ctrl+A");
    mnuAuswahl[2] = MenuEntry(choose, "&suche  Dokumente...", "Ctrl+S");
    mnuFilter = MenuEntry(choose, "&filter Dokumente...", "Ctrl+F");

    const std::pair<QAction*, void (Auswahl_Dokumente::*)()> plain[] = {
        {mnuListRead, &Auswahl_Dokumente::mnuListRead_Click},
        {mnuInfoDateiMaske, &Auswahl_Dokumente::mnuInfoDateiMaske_Click},
        {mnuCpyDateiName, &Auswahl_Dokumente::mnuCpyDateiName_Click},
        {mnuZurückEntry, &Auswahl_Dokumente::mnuZurück_Click},
        {mnuDocEmail, &Auswahl_Dokumente::mnuDocEmail_Click},
        {mnuDocRename, &Auswahl_Dokumente::mnuDocRename_Click},
        {mnuDocDelete, &Auswahl_Dokumente::mnuDocDelete_Click},
        {mnuFilter, &Auswahl_Dokumente::mnuFilter_Click},
    };
    for (const auto& [action, handler] : plain)
        connect(action, &QAction::triggered, this, handler);
    // The handler sets the tick itself.
    connect(mnuListKomplett, &QAction::triggered, this, [this] {
        mnuListKomplett->setChecked(!mnuListKomplett->isChecked());
        mnuListKomplett_Click();
    });
    for (int i = 0; i < 2; ++i)
        connect(mnuDocOpen[size_t(i)], &QAction::triggered, this, [this, i] { mnuDocOpen_Click(i); });
    for (int i = 0; i < 3; ++i)
        connect(mnuAuswahl[size_t(i)], &QAction::triggered, this, [this, i] { mnuAuswahl_Click(i); });

    ListBox = new DocumentGrid(this);
    ListBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        mnuDoc->popup(ListBox->viewport()->mapToGlobal(at + QPoint(0, 120 / 15)));
    });
    connect(ListBox, &QAbstractItemView::clicked, this, [this] { ListBox_Click(); });
    connect(ListBox, &QAbstractItemView::doubleClicked, this, [this] { ListBox_DblClick(); });
    StatusBar = new StatusBarPanels(this);
    StatusBar->addPanel(QStringLiteral("DocSel"), {}, QStringLiteral("Anzahl der ausgewählten Dokumente"));
    StatusBar->addPanel(QStringLiteral("DocAnz"), {}, QStringLiteral("Anzahl der Dokumente"));
    StatusBar->addPanel(QStringLiteral("Status"), {}, {}, PanelAutoSize::Spring);
    bezHiddenInfo = new QLabel(this);
    bezHiddenInfo->hide();
    TimerInit = new QTimer(this);
    TimerInit->setInterval(333);
    TimerInit->setSingleShot(true);
    connect(TimerInit, &QTimer::timeout, this, &Auswahl_Dokumente::TimerInit_Timer);
    TimerInfo = new QTimer(this);
    TimerInfo->setInterval(333);
    TimerInfo->setSingleShot(true);
    connect(TimerInfo, &QTimer::timeout, this, &Auswahl_Dokumente::TimerInfo_Timer);

    const int top = bar->sizeHint().height();
    ListBox->move(8, top + 8);
    resize(9000 / 15 + 16, 420);
    bar->setGeometry(0, 0, width(), top);
}

void Auswahl_Dokumente::Form_Load() {
    if (QWidget* main = addressWindow().widget()) setWindowIcon(main->windowIcon());
    WindowPosLoad(this, kLayoutName);
    ListLayoutLoad(*ListBox, kLayoutName);
    ListBox->sortByColumn(ListBox->horizontalHeader()->sortIndicatorSection(),
                          ListBox->horizontalHeader()->sortIndicatorOrder());
    TimerInit->start();
}

void Auswahl_Dokumente::Form_Resize() {
    const int margin = ListBox->x();
    const int statusHeight = StatusBar->sizeHint().height();
    StatusBar->setGeometry(0, height() - statusHeight, width(), statusHeight);
    ListBox->resize(qMax(0, width() - 2 * margin), qMax(0, height() - ListBox->y() - margin - statusHeight));
}

void Auswahl_Dokumente::TimerInit_Timer() {
    TimerInit->stop();
    mnuListRead_Click();
}

void Auswahl_Dokumente::TimerInfo_Timer() {
    TimerInfo->stop();
    StatusBar->panel(QStringLiteral("DocAnz"))
        .setText(u' ' + Format(double(ListBox->RowCount()), QStringLiteral("#,##0")) +
                 QStringLiteral(" Dokumente "));
    StatusBar->panel(QStringLiteral("DocSel"))
        .setText(u' ' + Format(double(ListBox->SelCount()), QStringLiteral("#,##0")) +
                 QStringLiteral(" Ausgewählt "));
    StatusBar->repaint();
}

void Auswahl_Dokumente::statusShow(const QString& text) {
    StatusBar->panel(QStringLiteral("Status")).setText(text);
    StatusBar->repaint();
}

void Auswahl_Dokumente::mnuListRead_Click() {
    StepRunner run(QStringLiteral("mnuListRead_Click"));
    DebugLog(QStringLiteral("DocSuche.Start"));
    DebugLog(QStringLiteral("DocSuche.Init"));
    AddressWindow& w = addressWindow();
    ListBox->Clear();
    ListBox->hide();
    TimerInfo_Timer();
    statusShow(QStringLiteral(" Suche Dokumente..."));
    WaitCursor wait;
    w.status(QStringLiteral("Dokument suchen ..."));
    QString section;
    run.step(1, [&] {
        section = DocSearchSection();
        DebugLog(QStringLiteral("DocSuche.User: ") + section);
        DocSearchDefaultMasksSet(section);
    });
    const bool complete = mnuListKomplett->isChecked();
    setWindowTitle(complete ? QStringLiteral("Dokument suchen ... Gesamtübersicht")
                            : QStringLiteral("Dokument suchen ... ") +
                                  (w.Feld(2).Text() + u' ' + w.Feld(1).Text()).trimmed());
    DocumentSearchInput input;
    input.recordLine = DocumentRecordLine();
    input.completeList = complete;
    run.step(2, [&] { input.backOffice = Val(FileSettingRead(QStringLiteral("Shareware"))) == 1; });
    if (input.backOffice) {
        const TextBox& remarks = w.Feld(11);
        input.remarks = remarks.SelLength() >= 5 ? remarks.SelText() : remarks.Text();
        w.status(QStringLiteral("Suche V-Dokumente zur Person..."));
    }
    input.progress = [this](const QString& text) { statusShow(text); };
    DocumentSearchResult found;
    run.step(3, [&] { found = DocumentsFind(section, input); });
    bezHiddenInfo->setText(found.overview);
    const QDate day = today();
    ListBox->setSortingEnabled(false);
    for (const QString& path : found.paths)
        run.step(4, [&] { ListBox->AddRow(path, DocumentColumns(path, day)); });
    ListBox->setSortingEnabled(true);
    ListBox->show();
    ListBox->setFocus();
    if (ListBox->RowCount() > 0) {
        ListBox->setCurrentRow(ListBox->RowCount() - 1);
        ListBox->scrollToBottom();
    }
    TimerInfo->start();
    statusShow(QString());
}

void Auswahl_Dokumente::mnuListKomplett_Click() {
    mnuListKomplett->setChecked(!mnuListKomplett->isChecked());
    mnuListRead_Click();
}

void Auswahl_Dokumente::mnuZurück_Click() {
    WindowPosSave(this, kLayoutName);
    ListLayoutSave(*ListBox, kLayoutName);
    TimerInit->stop();
    m_closing = true;
    hide();
}

QString Auswahl_Dokumente::termAsk(const QString& prompt) {
    const QString answer =
        InputBox(
            MsgTextFormat(prompt + QStringLiteral("Platzhalter wie * und ? sind möglich. Klein-/Großschrift "
                                                  "spielt keine Rolle.")),
            windowTitle(), QStringLiteral("*"))
            .trimmed()
            .toLower();
    return answer.isEmpty() ? QString() : termWrapped(answer);
}

void Auswahl_Dokumente::mnuAuswahl_Click(int index) {
    QString term;
    if (index == 2) {
        term = termAsk(QStringLiteral("Legen Sie einen Suchbegriff zur Auswahl der Dateien fest.~~"));
        if (term.isEmpty()) return;
    }
    {
        WaitCursor wait;
        for (int row = ListBox->RowCount() - 1; row >= 0; --row) {
            if (index == 0) {
                ListBox->setSelected(row, false);
            } else if (index == 1) {
                ListBox->setSelected(row, true);
            } else {
                const bool match =
                    Like((ListBox->Cell(row, 0) + u'/' + ListBox->Cell(row, 1)).toLower(), term);
                ListBox->setSelected(row, match);
                if (match) ListBox->setCurrentRow(row);
            }
        }
    }
    TimerInfo->start();
}

void Auswahl_Dokumente::mnuFilter_Click() {
    const QString term =
        termAsk(QStringLiteral("Legen Sie einen Suchbegriff zur Filterung der Dateien fest.~~"));
    if (term.isEmpty()) return;
    for (int row = 0; row < ListBox->RowCount();) {
        if (Like(ListBox->RowText(row).toLower(), term))
            ++row;
        else
            ListBox->RemoveRow(row);
    }
    TimerInfo->start();
}

void Auswahl_Dokumente::ListBox_Click() {
    TimerInfo->start();
}

void Auswahl_Dokumente::ListBox_DblClick() {
    mnuDocOpen_Click(0);
}

void Auswahl_Dokumente::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        QDialog::closeEvent(event);
        return;
    }
    // The close box closes as "Zurück" does; the caller unloads the dialog.
    event->ignore();
    mnuZurück_Click();
}

void Auswahl_Dokumente::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void Auswahl_Dokumente::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        mnuZurück_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}
