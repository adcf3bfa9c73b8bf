#include "fields/FieldMenuCommands.h"

#include "common/WaitCursor.h"
#include "env/DebugLog.h"
#include "env/Help.h"
#include "fields/FieldChoiceLists.h"
#include "fields/MailToAddresses.h"
#include "fields/TextEditorLarge.h"
#include "platform/Modal.h"
#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/RecordDisplay.h"
#include "records/RecordsState.h"
#include "records/WindowMenu.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>

namespace {

TextBox* popupBox() {
    if (PopupFieldIndex < 0 || PopupFieldIndex >= FieldCount) return nullptr;
    return &addressWindow().Feld(PopupFieldIndex);
}

void forward(const QString& entry) {
    if (WindowMenu* menu = addressWindow().menu()) menu->trigger(entry);
}

// Context entries that run a command of another folder, by that command's entry.
const std::pair<const char*, const char*> kForwards[] = {
    {"mnuPopAdrNeu", "mnuAdrAnlegen"},         {"mnuPopAdrDuplizieren", "mnuAdrDuplizieren"},
    {"mnuPopAdrLöschen", "mnuAdrLöschen"},     {"mnuPopAdrAusschneiden", "mnuAdrAusschneiden"},
    {"mnuPopAdrKopieren", "mnuAdrKopieren"},   {"mnuPopAdrEinfügen", "mnuAdrEinfügen"},
    {"mnuPopDocErstellen", "mnuDocErstellen"}, {"mnuPopTeleWahl", "PulTeleWählen"},
    {"mnuPopWebSite", "mnuWebStart"},
};

const int kActionIndexes[] = {100, 110, 111, 120, 130, 132, 140, 999};

void formRun(const FormMaker& make) {
    std::unique_ptr<QWidget> form = make();
    if (!form) return;
    showModal(form.get());
    QCoreApplication::processEvents();
}

} // namespace

void mnuPopFeldAuschneiden_Click() {
    TextBox* box = popupBox();
    if (!box) return;
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(box->SelText());
    FieldBoxPutSelText(PopupFieldIndex, QString());
    // A cut of nothing changed nothing and dates nothing.
    FieldBoxesTakeOver();
}

void mnuPopFeldKopieren_Click() {
    TextBox* box = popupBox();
    if (!box) return;
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(box->SelText());
}

void mnuPopFeldEinfügen_Click() {
    TextBox* box = popupBox();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!box || !data || !data->hasText()) return;
    FieldBoxPutSelText(PopupFieldIndex, data->text());
    Satz_Zusammenfügen(0);
}

void mnuPopListenwahl_Click() {
    if (ActiveFieldValid != 0) FeldClick_Listenauswahl(ActiveFieldIndex);
}

QString ActionMenuTarget(int index) {
    switch (index) {
    case 100:
        return QStringLiteral("mnuDocErstellen");
    case 110:
        return QStringLiteral("mnueMailTo");
    case 111:
        return QStringLiteral("mnuWebStart");
    case 120:
        return QStringLiteral("PulTeleWählen");
    case 130:
        return QStringLiteral("PulZAdresse");
    case 132:
        return QStringLiteral("PulZFax");
    case 140:
        return QStringLiteral("mnuExpVcard");
    default:
        return {};
    }
}

void mnuAktion_Click(int index) {
    if (index == 999) {
        HelpShow(QString(), 4013);
        return;
    }
    const QString target = ActionMenuTarget(index);
    if (!target.isEmpty()) forward(target);
}

void FieldCommandStatesApply(WindowMenu& menu) {
    for (const auto& [entry, target] : kForwards)
        menu.setEnabled(QString::fromUtf8(entry), menu.hasHandler(QString::fromUtf8(target)));
    for (int index : kActionIndexes) {
        const QString target = ActionMenuTarget(index);
        if (!target.isEmpty()) menu.setEnabled(QStringLiteral("mnuAktion"), index, menu.hasHandler(target));
    }
}

void mnuDocErstellen_Click(const FormMaker& expDokument) {
    AddressWindow& w = addressWindow();
    {
        WaitCursor wait;
        w.status(QStringLiteral("Dokument erstellen..."));
    }
    formRun(expDokument);
    w.status(QStringLiteral("Bereit"));
}

void mnuDocSuchen_Click(const FormMaker& auswahlDokumente) {
    AddressWindow& w = addressWindow();
    w.status(QStringLiteral("Dokumente verwalten und suchen ..."));
    DebugLog(QStringLiteral("[]Dokumente verwalten und suchen"));
    QCoreApplication::processEvents();
    formRun(auswahlDokumente);
    QCoreApplication::processEvents();
    w.status(QStringLiteral("Bereit"));
}

void mnuEmailSend_Click(const FormMaker& expEMAIL) {
    formRun(expEMAIL);
}

void FieldMenuCommandsRegister(WindowMenu& menu) {
    const auto plain = [&menu](const QString& name, void (*command)()) {
        menu.setHandler(name, [command](int) { command(); });
    };
    plain(QStringLiteral("mnuPopFeldAuschneiden"), mnuPopFeldAuschneiden_Click);
    plain(QStringLiteral("mnuPopFeldKopieren"), mnuPopFeldKopieren_Click);
    plain(QStringLiteral("mnuPopFeldEinfügen"), mnuPopFeldEinfügen_Click);
    plain(QStringLiteral("mnuPopListenwahl"), mnuPopListenwahl_Click);
    plain(QStringLiteral("mnuPopZoom"), mnuZoom_Click);
    for (const auto& [entry, target] : kForwards) {
        const QString t = QString::fromUtf8(target);
        menu.setHandler(QString::fromUtf8(entry), [t](int) { forward(t); });
    }
    menu.setHandler(QStringLiteral("mnuAktion"), [](int index) { mnuAktion_Click(index); });
}
