// The newsletter dialog's frame: its controls and menus, the start-up, the
// inputs file, the attachment, the logbook, the error-message option, the
// keys and closing.
#include "mail/expEMAIL.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "env/Folders.h"
#include "env/SoundPlay.h"
#include "env/SupportContacts.h"
#include "env/UserIdentity.h"
#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "mail/NewsletterFiles.h"
#include "mail/NewsletterLog.h"
#include "mail/RecipientListBox.h"
#include "platform/Dialogs.h"
#include "platform/MenuKeys.h"
#include "platform/Modal.h"
#include "platform/Paths.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/FileSettings.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "services/Logbuch.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

double NewsletterPauseSeconds = 1.0;

namespace {

const QString kInputsFilter =
    QStringLiteral("Newsletter-Eingaben|Newsletter*.txt|Text-Dateien|*.txt|Alle Dateien|*.*");

QString ini(const QString& key, const QString& defaultValue = {}) {
    return IniRead(QString(), QString(), key, defaultValue);
}

QAction* entry(QMenu* menu, const QString& caption, const char* key = nullptr) {
    QAction* a = menu->addAction(caption);
    if (key) a->setShortcut(QKeySequence(QString::fromLatin1(key)));
    a->setShortcutContext(Qt::WindowShortcut);
    return a;
}

// The editor of a box or the viewport inside it, which gets the mouse.
bool inside(const TextBox* box, const QObject* watched) {
    return watched == box->editor() || (watched && watched->parent() == box->editor());
}

TextBox* box(bool multiLine, int maxLength) {
    auto* b = new TextBox(multiLine);
    b->setMaxLength(maxLength);
    return b;
}

} // namespace

expEMAIL::expEMAIL() {
    build();
    qApp->installEventFilter(this);
    Form_Load();
}

expEMAIL::~expEMAIL() {
    qApp->removeEventFilter(this);
}

void expEMAIL::build() {
    setObjectName(QStringLiteral("expEMAIL"));
    setWindowTitle(QStringLiteral("eMails versenden"));
    auto* top = new QVBoxLayout(this);
    buildMenu();

    Rahmen1 = new QGroupBox(QStringLiteral("Liste verfügbarer eMail-Adressen"), this);
    auto* r1 = new QVBoxLayout(Rahmen1);
    auto* filters = new QHBoxLayout;
    Bezeichnung2 = new QLabel(QStringLiteral("Auswahl Adressen mit "));
    Bezeichnung1 = new QLabel(QStringLiteral("und"));
    befGetEmailList = new QPushButton(QStringLiteral("&Neuwahl"));
    befGetEmailList->setAutoDefault(false);
    for (int i = 0; i < 2; ++i) {
        txtSuch[size_t(i)] = box(false, 25);
    }
    filters->addWidget(Bezeichnung2);
    filters->addWidget(txtSuch[0], 1);
    filters->addWidget(Bezeichnung1);
    filters->addWidget(txtSuch[1], 1);
    filters->addWidget(befGetEmailList);
    r1->addLayout(filters);
    Liste = new RecipientListBox(Rahmen1);
    r1->addWidget(Liste, 1);
    ProgressBar = new QProgressBar(Rahmen1);
    ProgressBar->setRange(0, 100);
    ProgressBar->setVisible(false);
    r1->addWidget(ProgressBar);

    Rahmen2 = new QGroupBox(QStringLiteral("Die (Serien-) eMail"), this);
    auto* r2 = new QGridLayout(Rahmen2);
    Bezeichnung4 = new QLabel(QStringLiteral("Die eMail"));
    Bezeichnung3 = new QLabel(QStringLiteral("Die Vorschau"));
    Bezeichnung5 = new QLabel(QStringLiteral("Verfügbare Platzhalter"));
    for (int i = 0; i < 2; ++i) {
        Text1[size_t(i)] = box(i == 0, i == 0 ? 31000 : 128);
        Text2[size_t(i)] = box(i == 0, i == 0 ? 0 : 128);
        befFeldEinfg[size_t(i)] = new QPushButton(QStringLiteral(">"));
        befFeldEinfg[size_t(i)]->setAutoDefault(false);
    }
    befFeldEinfg[0]->setToolTip(QStringLiteral("Feld ins in den Text kopieren"));
    befFeldEinfg[1]->setToolTip(QStringLiteral("Feld ins Subjekt / Betreff kopieren"));
    ListeFelder = new QListWidget;
    ListeFelder->setSortingEnabled(true);
    // The captions are short: the texts get the width.
    ListeFelder->setMaximumWidth(220);
    r2->addWidget(Bezeichnung5, 0, 0);
    r2->addWidget(Bezeichnung4, 0, 2);
    r2->addWidget(Bezeichnung3, 0, 3);
    r2->addWidget(befFeldEinfg[1], 1, 1);
    r2->addWidget(Text1[1], 1, 2);
    r2->addWidget(Text2[1], 1, 3);
    r2->addWidget(ListeFelder, 1, 0, 2, 1);
    r2->addWidget(befFeldEinfg[0], 2, 1, Qt::AlignTop);
    r2->addWidget(Text1[0], 2, 2);
    r2->addWidget(Text2[0], 2, 3);
    // Inputs and previews share the width equally.
    r2->setColumnStretch(2, 1);
    r2->setColumnStretch(3, 1);
    r2->setRowStretch(2, 1);
    // The recipient area takes a third and a half of the height, as the
    // window's own resize rule had it.
    top->addWidget(Rahmen1, 2);
    top->addWidget(Rahmen2, 5);

    ZeitInit = new QTimer(this);
    ZeitInit->setInterval(333);
    ZeitInfo = new QTimer(this);
    ZeitInfo->setInterval(700);
    connect(ZeitInit, &QTimer::timeout, this, &expEMAIL::ZeitInit_Timer);
    connect(ZeitInfo, &QTimer::timeout, this, &expEMAIL::ZeitInfo_Timer);
    connect(befGetEmailList, &QPushButton::clicked, this, &expEMAIL::befGetEmailList_Click);
    connect(Liste, &RecipientListBox::Click, this, &expEMAIL::Liste_Click);
    for (int i = 0; i < 2; ++i) {
        connect(Text1[size_t(i)], &TextBox::Change, this, [this, i] { Text1_Change(i); });
        connect(befFeldEinfg[size_t(i)], &QPushButton::clicked, this, [this, i] { befFeldEinfg_Click(i); });
    }
    connect(ListeFelder, &QListWidget::itemDoubleClicked, this, [this] { ListeFelder_DblClick(); });
    resize(900, 700);
}

void expEMAIL::buildMenu() {
    auto* bar = new QMenuBar(this);
    MenuKeysBeforeControls(this);
    layout()->setMenuBar(bar);
    QMenu* mail = bar->addMenu(QStringLiteral("e&Mails"));
    mnuEmailSendIntern = entry(mail, QStringLiteral("&Versenden"), "F5");
    mail->addSeparator();
    QMenu* select = mail->addMenu(QStringLiteral("Aus&wahl"));
    const char* captions[9] = {"&Keine",
                               "&Alle",
                               "&Neuwahl entsprechend der Textfilter",
                               "&Umkehren",
                               "Anwählen bis Cursor",
                               "Anwählen ab Cursor",
                               "Sele&ktierte Adressen",
                               "Abwählen bis Cursor",
                               "Abwählen ab Cursor"};
    for (int i = 0; i < 9; ++i) {
        const char* key = i == 1 ? "Ctrl+A" : i == 6 ? "Ctrl+K" : nullptr;
        mnuSelect[size_t(i)] = entry(select, QString::fromUtf8(captions[i]), key);
        connect(mnuSelect[size_t(i)], &QAction::triggered, this, [this, i] { mnuSelect_Click(i); });
    }
    QMenu* mails = mail->addMenu(QStringLiteral("&eMail-Adressen"));
    mnueMailZA = entry(mails, QStringLiteral("In &Zwischenablage kopieren"));
    mnueMailDatei = entry(mails, QStringLiteral("In &Datei ablegen..."));
    mail->addSeparator();
    mnuEnde = entry(mail, QStringLiteral("&Zurück"), "F12");

    QMenu* extras = bar->addMenu(QStringLiteral("E&xtras"));
    mnuAddAttachment = entry(extras, QStringLiteral("&Attachment hinzufügen..."));
    extras->addSeparator();
    mnuErrMsg = entry(extras, QStringLiteral("&Fehlermeldungen unterdrücken"));
    mnuErrMsg->setCheckable(true);
    mnuLogbuch = entry(extras, QStringLiteral("&Logbuch..."), "Ctrl+L");

    QMenu* inputs = bar->addMenu(QStringLiteral("&Eingaben"));
    mnuLaden = entry(inputs, QStringLiteral("Eingaben &laden..."), "Ctrl+O");
    mnuSpeichern = entry(inputs, QStringLiteral("Eingaben &speichern..."), "Ctrl+S");
    inputs->addSeparator();
    mnuEingabenCR = entry(inputs, QStringLiteral("&Zeilenumbruch nach..."), "Ctrl+W");
    mnuZeichenAnpassen = entry(inputs, QStringLiteral("Zeichen anpassen (ä wird zu ae)"));
    mnuZeichenAnpassen->setCheckable(true);
    mnuZeichenAnpassen->setChecked(true);
    mnuEingabenInfo = entry(inputs, QStringLiteral("&Infos..."), "Ctrl+I");

    const std::pair<QAction*, void (expEMAIL::*)()> plain[] = {
        {mnuEmailSendIntern, &expEMAIL::mnuEmailSendIntern_Click},
        {mnueMailZA, &expEMAIL::mnueMailZA_Click},
        {mnueMailDatei, &expEMAIL::mnueMailDatei_Click},
        {mnuEnde, &expEMAIL::mnuEnde_Click},
        {mnuAddAttachment, &expEMAIL::mnuAddAttachment_Click},
        {mnuErrMsg, &expEMAIL::mnuErrMsg_Click},
        {mnuLogbuch, &expEMAIL::mnuLogbuch_Click},
        {mnuLaden, &expEMAIL::mnuLaden_Click},
        {mnuSpeichern, &expEMAIL::mnuSpeichern_Click},
        {mnuEingabenCR, &expEMAIL::mnuEingabenCR_Click},
        {mnuZeichenAnpassen, &expEMAIL::mnuZeichenAnpassen_Click},
        {mnuEingabenInfo, &expEMAIL::mnuEingabenInfo_Click},
    };
    for (const auto& [action, handler] : plain)
        connect(action, &QAction::triggered, this, [this, h = handler] { (this->*h)(); });
}

void expEMAIL::placeholdersFill() {
    ListeFelder->clear();
    AddressWindow& main = addressWindow();
    for (int i = 0; i < FieldCount; ++i)
        ListeFelder->addItem(main.Bezeichnung1(i).text());
    for (const char* variable : {"{tt}.{mm}.{jjjj}", "{hh:mm}", "{hh:mm:ss}"})
        ListeFelder->addItem(QString::fromLatin1(variable));
}

void expEMAIL::Form_Load() {
    AddressWindow& main = addressWindow();
    if (QWidget* window = main.widget()) {
        setWindowIcon(window->windowIcon());
        setGeometry(window->geometry());
    }
    WindowPosLoad(this, QStringLiteral("MailNews"), main.widget());
    if (FileSettingRead(QStringLiteral("Shareware")) == u"1") {
        txtSuch[0]->setText(QStringLiteral("Newsletter KV"));
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    placeholdersFill();
    Text1[1]->setText(QStringLiteral("Betreff Zadaziz-Ezovaduda ") + WebSiteAddress());
    Text1[0]->setText(QStringLiteral("eMail von ") + UserNameGet());
    InputsFileToLoad = paths::findCaseInsensitive(DataFolder(), QStringLiteral("Newsletter.txt"));
    if (FileExists(InputsFileToLoad)) mnuLaden_Click();
    mnuErrMsg->setChecked(Val(ini(QStringLiteral("MailerErrMsg"), QStringLiteral("0"))) == 1);
    ZeitInit->start();
    ZeitInfo->start();
}

void expEMAIL::ZeitInit_Timer() {
    ZeitInit->stop();
    befGetEmailList_Click();
    if (addressWindow().Liste().SelCount() > 1) mnuSelect_Click(6);
    const int n = int(Val(ini(QStringLiteral("NewsletterLastSendID"), QStringLiteral("-1"))));
    if (n < 0) return;
    const int count = Liste->ListCount();
    const int answer = MsgBox(MsgTextFormat(NewsletterResumeQuestion(n, count)), vbYesNo + vbExclamation,
                              QStringLiteral("eMails auswählen"));
    if (answer != vbYes) return;
    if (n >= count) {
        // The list has changed since the cut-off run: everything it still
        // holds counts as sent, and the highlight stays.
        for (int i = 0; i < count; ++i)
            Liste->setSelected(i, false);
        QCoreApplication::processEvents();
        return;
    }
    Liste->setListIndex(n);
    QCoreApplication::processEvents();
    mnuSelect_Click(7);
    QCoreApplication::processEvents();
    if (n + 1 < count) Liste->setListIndex(n + 1);
    QCoreApplication::processEvents();
}

void expEMAIL::mnuLaden_Click() {
    QString path;
    if (!InputsFileToLoad.trimmed().isEmpty() && FileExists(InputsFileToLoad)) {
        path = InputsFileToLoad;
    } else {
        FileDialogRequest request;
        request.title = QStringLiteral("Newsletter-Eingaben laden");
        request.filter = kInputsFilter;
        request.initialDir = DataFolder();
        request.fileName = QStringLiteral("Newsletter.Txt");
        const std::optional<QString> chosen = dialogs().openFile(request);
        if (!chosen || chosen->isEmpty()) return;
        path = *chosen;
    }
    InputsFileToLoad.clear();
    try {
        const NewsletterInputs inputs = NewsletterInputsRead(path);
        Text1[1]->setText(inputs.subject);
        Text1[0]->setText(inputs.body);
    } catch (const VbError&) {
        MsgBox(NewsletterReadFailedText(path), vbOKOnly + vbExclamation,
               QStringLiteral("Newsletter-Eingaben laden"));
    }
    CurDirSet();
}

void expEMAIL::mnuSpeichern_Click() {
    const QString title = QStringLiteral("Newsletter-Eingaben speichern unter");
    FileDialogRequest request;
    request.title = title;
    request.filter = QStringLiteral("Newsletter-Eingaben|Newsletter*.Txt");
    request.initialDir = DataFolder();
    request.fileName = QStringLiteral("Newsletter.Txt");
    // The command asks before it replaces the file: the dialog does not ask too.
    request.askReplace = false;
    const std::optional<QString> chosen = dialogs().saveFile(request);
    if (!chosen || chosen->isEmpty()) return;
    const QString path = *chosen;
    if (FileExists(path)) {
        SoundPlay(QStringLiteral("#SystemQuestion"));
        if (MsgBox(QStringLiteral("Soll die Datei »") + path + QStringLiteral("« überschrieben werden?"),
                   vbYesNo + vbQuestion, title) != vbYes)
            return;
    }
    try {
        NewsletterInputsWrite(path, {Text1[1]->Text(), Text1[0]->Text()});
    } catch (const VbError&) {
        CurDirSet();
        MsgBox(NewsletterWriteFailedText(path), vbOKOnly + vbExclamation, title);
        return;
    }
    CurDirSet();
    SoundPlay(QStringLiteral("#SystemExclamation"));
}

void expEMAIL::mnuAddAttachment_Click() {
    const QString remembered = AttachmentPath;
    AttachmentPath.clear();
    FileDialogRequest request;
    request.title = QStringLiteral("Attachment hinzufügen");
    request.filter = QStringLiteral("Alles|*.*|");
    request.initialDir = PathPart(remembered, -1);
    request.fileName = PathPart(remembered, 3);
    const std::optional<QString> chosen = dialogs().openFile(request);
    if (chosen && !chosen->isEmpty()) AttachmentPath = *chosen;
    CurDirSet();
    ZeitInfo->start();
}

void expEMAIL::mnuErrMsg_Click() {
    // A triggered checkable action has turned its mark already; the handler
    // called directly turns it itself.
    if (sender() != mnuErrMsg) mnuErrMsg->setChecked(!mnuErrMsg->isChecked());
}

void expEMAIL::mnuLogbuch_Click() {
    LogbuchOpen(QStringLiteral("Logbuch - Newsletter"), DataFolder(), QStringLiteral("Log_Newsletter.txt"),
                {QStringLiteral("Newsletter versenden #1"), QStringLiteral("Newsletter versenden"),
                 QStringLiteral("Newsletter abgeschlossen")});
}

bool expEMAIL::Form_KeyPress(int keyAscii) {
    if (keyAscii != 27) return false;
    LastKeyAscii = 27;
    return true;
}

void expEMAIL::mnuEnde_Click() {
    IniWrite(QString(), QString(), QStringLiteral("MailerErrMsg"),
             mnuErrMsg->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    WindowPosSave(this, QStringLiteral("MailNews"));
    ZeitInit->stop();
    ZeitInfo->stop();
    hide();
}

void expEMAIL::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (m_running) {
        // The run stops as by Esc and the dialog closes once it has ended.
        LastKeyAscii = 27;
        m_closeAfterRun = true;
        return;
    }
    mnuEnde_Click();
}

bool expEMAIL::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && Form_KeyPress(27)) return true;
            if (!m_running && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
                for (int i = 0; i < 2; ++i)
                    if (inside(txtSuch[size_t(i)], watched) && txtSuch_KeyPress(i, 13)) return true;
            }
        }
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 2; ++i) {
            if (inside(Text1[size_t(i)], watched))
                QTimer::singleShot(0, this, [this, i] { Text1_DblClick(i); });
            else if (inside(Text2[size_t(i)], watched))
                QTimer::singleShot(0, this, [this, i] { Text2_DblClick(i); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void expEMAIL::commandsEnable(bool on) {
    for (QAction* action : findChildren<QAction*>())
        action->setEnabled(on);
    for (QMenu* menu : findChildren<QMenu*>())
        menu->menuAction()->setEnabled(on);
    befGetEmailList->setEnabled(on);
    for (int i = 0; i < 2; ++i)
        befFeldEinfg[size_t(i)]->setEnabled(on);
    Liste->setEnabled(on);
    for (int i = 0; i < 2; ++i) {
        txtSuch[size_t(i)]->setEnabled(on);
        Text1[size_t(i)]->setEnabled(on);
    }
}
