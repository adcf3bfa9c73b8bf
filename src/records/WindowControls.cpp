#include "records/WindowControls.h"

#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "records/RecordList.h"

#include <QLabel>

void WindowControls::create(QWidget* parent) {
    liste = new RecordList(parent);
    listeLast = new RecordList(parent);
    listeSort = new RecordList(parent);
    listeUnSort = new RecordList(parent);

    for (int i = 0; i < FieldCount; ++i) {
        auto* box = new TextBox(i == FieldRemarks, parent);
        box->setObjectName(QStringLiteral("Feld(%1)").arg(i));
        box->setMaxLength(FieldBoxLimit(i));
        feld[i] = box;
        auto* label = new QLabel(FieldDefaultCaption(i), parent);
        label->setObjectName(QStringLiteral("Bezeichnung1(%1)").arg(i));
        bezeichnung1[i] = label;
    }
    feld[FieldCreated]->setLocked(true);
    feld[FieldChanged]->setLocked(true);
    feld[FieldIndex]->setLocked(true);
    feld[FieldIndex]->hide();
    feld[FieldPhoto]->hide();
    for (int hidden : {int(FieldRemarks), int(FieldIndex), int(FieldPhoto)})
        bezeichnung1[hidden]->hide();

    bezeichnung2_15 = new QLabel(QStringLiteral("Alter"), parent);
    bezeichnung2_16 = new QLabel(QStringLiteral("Alter"), parent);
    bezInfo2_20 = new QLabel(parent);

    statusBar = new StatusBarPanels(parent);
    statusBar->addPanel(QStringLiteral("Status"), QStringLiteral("Status"),
                        QStringLiteral("Allgemeiner Hinweis"), PanelAutoSize::Spring);
    statusBar->addPanel(QStringLiteral("Position"), QStringLiteral(" Pos. 888 von 888 "),
                        QStringLiteral("Position innerhalb der Adressenliste"));
    statusBar->addPanel(QStringLiteral("Sel"), QStringLiteral(" Sel 8 "),
                        QStringLiteral("Anzahl selektierter Adressen"));
    statusBar->addPanel(QStringLiteral("Index"), QStringLiteral(" #88888 "), QStringLiteral("Adress-Index"));
    statusBar->addPanel(QStringLiteral("Unsaved"), QStringLiteral(" * "),
                        QStringLiteral("* für nicht gespeichert"));
    statusBar->addPanel(QStringLiteral("Datum"), QString(), QStringLiteral("Aktuelles Datum"));
    statusBar->addPanel(QStringLiteral("Zeit"), QString(), QStringLiteral("Aktuelle Uhrzeit"));
}

TextBox& WindowControls::Feld(int index) const {
    if (index < 0 || index >= FieldCount) throw VbError(VbError::kControlArrayElementMissing);
    return *feld[index];
}

QLabel& WindowControls::Bezeichnung1(int index) const {
    if (index < 0 || index >= FieldCount) throw VbError(VbError::kControlArrayElementMissing);
    return *bezeichnung1[index];
}

QLabel& WindowControls::Bezeichnung2(int index) const {
    if (index == FieldCreated) return *bezeichnung2_15;
    if (index == FieldChanged) return *bezeichnung2_16;
    throw VbError(VbError::kControlArrayElementMissing);
}

QLabel& WindowControls::bezInfo2(int index) const {
    if (index == FieldBirthday) return *bezInfo2_20;
    throw VbError(VbError::kControlArrayElementMissing);
}
