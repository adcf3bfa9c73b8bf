// The newsletter dialog's recipient list: building it from the main window's
// record list with the two filters, the selection commands, and the checked
// addresses into a file or the clipboard.
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/SoundPlay.h"
#include "env/ini/Ini.h"
#include "mail/NewsletterFiles.h"
#include "mail/RecipientList.h"
#include "mail/RecipientListBox.h"
#include "mail/expEMAIL.h"
#include "platform/Dialogs.h"
#include "platform/Pacer.h"
#include "platform/Paths.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProgressBar>
#include <QTimer>

namespace {

const RecordList& mainList() {
    return addressWindow().Liste();
}

QString recordAt(int position) {
    const RecordList& list = mainList();
    return position >= 0 && position < list.ListCount() ? list.List(position) : QString();
}

QStringList checkedAddresses(const RecipientListBox& liste) {
    Pacer pacer;
    return RecipientAddresses(liste.model().entries(), liste.model().checked(), recordAt, [&pacer] {
        if (pacer.due()) pacer.letThrough();
    });
}

} // namespace

void expEMAIL::befGetEmailList_Click() {
    WaitCursor wait;
    ProgressBar->setValue(0);
    ProgressBar->setVisible(true);
    QCoreApplication::processEvents();
    Liste->Clear();
    Liste->setVisible(false);
    const QStringList& records = mainList().items();
    const int last = int(records.size()) - 1;
    // Turning the message loop for each of 32,000 records would take longer
    // than the build itself.
    Pacer pacer;
    RecipientRows rows = RecipientRowsBuild(records, txtSuch[0]->Text(), txtSuch[1]->Text(), [&](int p) {
        pacer.itemDone(p, last, [&](int done, int all) {
            if (all >= 1) ProgressBar->setValue(int(100.0 * done / all));
        });
    });
    Liste->model().setRows(std::move(rows.entries), std::move(rows.checked));
    Liste->setVisible(true);
    if (Liste->ListCount() > 0) Liste->setListIndex(0);
    Liste_Click();
    ProgressBar->setVisible(false);
}

bool expEMAIL::txtSuch_KeyPress(int, int keyAscii) {
    if (keyAscii != 13) return false;
    befGetEmailList_Click();
    return true;
}

void expEMAIL::mnuSelect_Click(int index) {
    if (index == 2) {
        befGetEmailList_Click();
        return;
    }
    std::vector<char> checked = Liste->model().checked();
    const int cursor = Liste->ListIndex();
    const RecordList& main = mainList();
    const int highlight = RecipientSelect(
        index, checked, cursor, [&main](int p) { return p >= 0 && p < main.ListCount() && main.Selected(p); },
        Liste->model().entries());
    Liste->model().setChecked(std::move(checked));
    if (cursor >= 0) Liste->setListIndex(highlight);
}

void expEMAIL::Liste_Click() {
    ZeitInfo->start();
}

void expEMAIL::mnueMailDatei_Click() {
    const QString key = QStringLiteral("Newslette_eMailFile");
    const QString last = paths::fromStored(
        IniRead(QString(), QString(), key, DataFolder() + QStringLiteral("/eMail-Adressen.txt")));
    FileDialogRequest request;
    request.title = QStringLiteral("eMail-Adressen speichern unter");
    request.filter = QStringLiteral("Texte|*.txt|Alles|*.*|");
    request.initialDir = PathPart(last, -1);
    request.fileName = PathPart(last, 3);
    // The command asks before it replaces the file: the dialog does not ask too.
    request.askReplace = false;
    const std::optional<QString> chosen = dialogs().saveFile(request);
    if (!chosen || chosen->isEmpty()) return;
    const QString path = *chosen;
    if (FileExists(path)) {
        SoundPlay(QStringLiteral("#SystemQuestion"));
        if (MsgBox(QStringLiteral("Soll die Datei »") + path + QStringLiteral("« überschrieben werden?"),
                   vbOKCancel + vbQuestion, QStringLiteral("eMail-Adressen speichern")) != vbOK)
            return;
    }
    IniWrite(QString(), QString(), key, path);
    QStringList addresses;
    try {
        WaitCursor wait;
        addresses = checkedAddresses(*Liste);
        NewsletterAddressesWrite(path, addresses);
    } catch (const VbError&) {
        CurDirSet();
        MsgBox(NewsletterWriteFailedText(path), vbOKOnly + vbExclamation,
               QStringLiteral("eMail-Adressen speichern"));
        return;
    }
    CurDirSet();
    MsgBox(MsgTextFormat(QStringLiteral("Es wurden ") + QString::number(addresses.size()) +
                         QStringLiteral(" eMail-Adressen in »") + path + QStringLiteral("«gespeichert.")),
           vbOKOnly + vbInformation, QString());
}

void expEMAIL::mnueMailZA_Click() {
    QStringList addresses;
    QString text;
    {
        WaitCursor wait;
        const QString separator = NewsletterSeparator(
            IniReadInit(QString(), QString(), QStringLiteral("eMailTrenn"), QStringLiteral(";")));
        addresses = checkedAddresses(*Liste);
        text = NewsletterClipboardText(addresses, separator);
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            clipboard->clear();
            clipboard->setText(text);
        }
    }
    MsgBox(MsgTextFormat(NewsletterClipboardReport(int(addresses.size()), text.size())),
           vbOKOnly + vbInformation, QString());
}
