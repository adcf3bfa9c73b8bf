/*
 * Fills the main list's current address into a chosen mask and hands the text, as edited in the
 * box, to the clipboard, a file or the mail program. PulZAdresse_Click makes the window, lets
 * Form_Load fill it before it is shown and destroys it after the modal run; the window itself only
 * hides. Picking a mask refills the box through ListMasken_Click, which replaces edits made there.
 * Form_Load also notes the other selected list positions in ListeSel, and copy-and-next uses them
 * up one by one.
 */
#include "exchange/expZA.h"

#include "common/TextFiles.h"
#include "env/ErrorShow.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "exchange/AddressTextRules.h"
#include "platform/Dialogs.h"
#include "platform/MenuKeys.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "services/MailSend.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include <memory>

namespace {

// Written when a text is copied, not when a mask is merely picked, and read back by Form_Load to
// preselect that mask.
const QString kMaskKey = QStringLiteral("AnschriftZaMaske");

QString context(const char* procedure) {
    return QStringLiteral("expZA.") + QLatin1String(procedure);
}

} // namespace

expZA::expZA() {
    setObjectName(QStringLiteral("expZA"));
    setWindowTitle(QStringLiteral("Anschrift in die Zwischenablage kopieren"));
    build();
}

void expZA::build() {
    auto* menuBar = new QMenuBar(this);
    MenuKeysBeforeControls(this);
    QMenu* menu = menuBar->addMenu(QStringLiteral("&Anschrift"));
    const auto add = [this, menu](const QString& caption, const QString& keys) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(QKeySequence(keys));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        return action;
    };
    mnuKopieren[0] = add(QStringLiteral("&Kopieren"), QStringLiteral("Ctrl+C"));
    mnuKopieren[1] =
        add(QStringLiteral("Kopieren und nächste sele&ktierte Adresse wählen"), QStringLiteral("Ctrl+K"));
    menu->addSeparator();
    mnuDrucken = add(QStringLiteral("&Drucken..."), QStringLiteral("Ctrl+P"));
    mnuSpeichern = add(QStringLiteral("&Speichern..."), QStringLiteral("Ctrl+S"));
    mnueMail = add(QStringLiteral("als &eMail versenden..."), QStringLiteral("Ctrl+E"));
    menu->addSeparator();
    mnuAbbrechen = add(QStringLiteral("&Zurück"), QStringLiteral("F12"));
    // Index 0 copies and closes, index 1 copies and goes on; i is captured by value so that each
    // action keeps its own.
    for (int i = 0; i < 2; ++i)
        connect(mnuKopieren[size_t(i)], &QAction::triggered, this, [this, i] { mnuKopieren_Click(i); });
    connect(mnuDrucken, &QAction::triggered, this, &expZA::mnuDrucken_Click);
    connect(mnuSpeichern, &QAction::triggered, this, &expZA::mnuSpeichern_Click);
    connect(mnueMail, &QAction::triggered, this, &expZA::mnueMail_Click);
    connect(mnuAbbrechen, &QAction::triggered, this, &expZA::befAbbrechen_Click);

    Label1 = new QLabel(QStringLiteral("Maske"), this);
    ListMasken = new QListWidget(this);
    Label1->setBuddy(ListMasken);
    Text = new TextBox(true, this);
    befOk = new QPushButton(QStringLiteral("&Kopieren"), this);
    befAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    befOk->setDefault(true);
    connect(befOk, &QPushButton::clicked, this, [this] { mnuKopieren_Click(0); });
    connect(befAbbrechen, &QPushButton::clicked, this, &expZA::befAbbrechen_Click);
    // The signal also comes when code changes the row, so Text has to exist before Form_Load fills
    // the list.
    connect(ListMasken, &QListWidget::currentRowChanged, this, [this] { ListMasken_Click(); });

    auto* grid = new QGridLayout(this);
    grid->setMenuBar(menuBar);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ListMasken, 1, 0, 2, 1);
    grid->addWidget(Text, 0, 1, 3, 1);
    grid->addWidget(befOk, 0, 2);
    grid->addWidget(befAbbrechen, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    resize(640, 320);
}

// Read afresh from the list at each call, so the text, the file name and the mail subject follow a
// move by copy-and-next. Empty when no entry is current.
QString expZA::currentRecord() const {
    const RecordList& list = addressWindow().Liste();
    const int index = list.ListIndex();
    return index >= 0 && index < list.ListCount() ? list.List(index) : QString();
}

QString expZA::maskName() const {
    const QListWidgetItem* item = ListMasken->currentItem();
    return item ? item->text() : QString();
}

void expZA::Form_Load() {
    StepRunner run(context("Form_Load"));
    run.step(1, [this] {
        if (QWidget* main = addressWindow().widget()) setWindowIcon(main->windowIcon());
    });
    run.step(2, [this] {
        const RecordList& list = addressWindow().Liste();
        mnuKopieren[1]->setEnabled(list.SelCount() > 1);
        // The current entry is left out because the window already shows it. With 2, 5 and 7
        // selected and 5 current, ListeSel becomes "2", "7".
        ListeSel.clear();
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.Selected(i) && i != list.ListIndex()) ListeSel << QString::number(i);
    });
    run.step(3, [this] {
        ListMasken->clear();
        ListMasken->addItems(AddressTextMaskNames(DataFolder()));
        const QString stored = LCase(IniRead(QString(), QString(), kMaskKey, QStringLiteral("Anschrift")));
        // The first mask stands in when the stored name matches none; -1 leaves an empty list
        // without a choice.
        int chosen = ListMasken->count() > 0 ? 0 : -1;
        for (int i = 0; i < ListMasken->count(); ++i)
            if (LCase(ListMasken->item(i)->text()) == stored) {
                chosen = i;
                break;
            }
        ListMasken->setCurrentRow(chosen);
    });
    // setCurrentRow signals only a change of row; this call sets the text in the other cases too,
    // such as an empty list.
    run.step(4, [this] { ListMasken_Click(); });
}

void expZA::ListMasken_Click() {
    // A mask that cannot be read gives an empty text; the window goes on.
    QString text;
    try {
        const QString mask = maskName();
        // Without a mask the text stays empty, so the box is cleared instead of keeping an earlier
        // address.
        if (!mask.isEmpty()) text = AddressTextFill(mask, currentRecord());
    } catch (const VbError&) {
        text.clear();
    }
    Text->setText(text);
}

// The copy comes before the move: each call puts the address on show into the clipboard and then,
// for index 1, shows the next one.
void expZA::mnuKopieren_Click(int index) {
    StepRunner run(context("mnuKopieren_Click"));
    run.step(1, [this] {
        const QString text = AddressTextCopyPart(Text->Text(), Text->SelText());
        QClipboard* clipboard = QApplication::clipboard();
        clipboard->clear();
        clipboard->setText(text);
    });
    run.step(2, [this] {
        if (!maskName().isEmpty()) IniWrite(QString(), QString(), kMaskKey, AddressTextMaskKey(maskName()));
    });
    if (index == 0) {
        hide();
        return;
    }
    // Goes on from the example in Form_Load: after 5 is copied, "2" is taken and shown; after 2 is
    // copied, "7" is taken, the list is empty and the command is disabled. The last address is
    // then copied with index 0.
    run.step(3, [this] {
        if (ListeSel.isEmpty()) return;
        const int position = ListeSel.takeFirst().toInt();
        if (ListeSel.isEmpty()) mnuKopieren[1]->setEnabled(false);
        // The move must come before ListMasken_Click, which fills the mask from whatever entry is
        // current.
        addressWindow().Liste().setListIndex(position);
        DoEvents();
        ListMasken_Click();
    });
}

// Saves the whole box, whatever part is marked; the record only supplies the proposed name. The
// window stays open whether the file was written, refused or cancelled.
void expZA::mnuSpeichern_Click() {
    FileDialogRequest request;
    request.title = QStringLiteral("Anschrift speichern unter");
    request.filter = QStringLiteral("Texte|*.txt|Alles|*.*|");
    request.initialDir = DataFolder();
    request.fileName = AddressTextFileName(currentRecord());
    const std::optional<QString> chosen = dialogs().saveFile(request);
    if (!chosen || chosen->isEmpty()) return;
    CurDirSet();
    try {
        TextFileWrite(*chosen, Text->Text() + QStringLiteral("\r\n"));
    } catch (const VbError&) {
        MsgBox(QStringLiteral("Die Datei »") + *chosen + QStringLiteral("« konnte nicht geschrieben werden."),
               vbExclamation, request.title);
    }
}

// The subject comes from the record and the mask name, the body from the box, so edits are sent
// along.
void expZA::mnueMail_Click() {
    StepRunner run(context("mnueMail_Click"));
    run.step(1, [this] {
        MailSend(QString(), AddressTextMailSubject(currentRecord(), maskName()), Text->Text(), false);
    });
}

// Hiding ends the modal run but destroys nothing: PulZAdresse_Click still owns the window.
void expZA::befAbbrechen_Click() {
    hide();
}

void expZA::closeEvent(QCloseEvent* event) {
    // The close box only hides: the caller unloads the window.
    if (event->spontaneous()) {
        event->ignore();
        hide();
        return;
    }
    // A close() called by the program is not spontaneous and takes the dialog's normal way.
    QDialog::closeEvent(event);
}

void PulZAdresse_Click() {
    auto form = std::make_unique<expZA>();
    // setParent without flags would turn the dialog into a child widget inside the main window;
    // passing its own flags keeps it a window.
    if (QWidget* main = addressWindow().widget()) form->setParent(main, form->windowFlags());
    form->Form_Load();
    showModal(form.get());
}
