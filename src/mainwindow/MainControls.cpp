// The controls of the main window that the rest of the program shares, with
// their design properties. Placing them is the form's job.
#include "mainwindow/Main.h"

#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "records/AddressFields.h"
#include "records/RecordList.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

void Main::createControls() {
    m_liste = new RecordList(this);
    m_listeLast = new RecordList(this);

    const char* frameCaptions[4] = {"Suche", "Rufnummern, eMail, Web", "Sonstiges", "Anschrift"};
    for (int i = 0; i < 4; ++i)
        m_rahmen[i] = new QGroupBox(QString::fromUtf8(frameCaptions[i]), this);

    m_tab1 = new QTabWidget(this);
    for (const char* caption : {"Bemerkungen", "Daten", "Bankverbindung", "Erweitert"})
        m_tab1->addTab(new QWidget(m_tab1), QString::fromUtf8(caption));

    for (int i = 0; i < FieldCount; ++i) {
        auto* box = new TextBox(i == FieldRemarks, this);
        box->setObjectName(QStringLiteral("Feld(%1)").arg(i));
        box->setMaxLength(FieldBoxLimit(i));
        m_feld[i] = box;
        auto* label = new QLabel(FieldDefaultCaption(i), this);
        label->setObjectName(QStringLiteral("Bezeichnung1(%1)").arg(i));
        m_bezeichnung1[i] = label;
    }
    m_feld[FieldCreated]->setLocked(true);
    m_feld[FieldChanged]->setLocked(true);
    m_feld[FieldIndex]->setLocked(true);
    m_feld[FieldIndex]->hide();
    m_feld[FieldPhoto]->hide();
    for (int hidden : {int(FieldRemarks), int(FieldIndex), int(FieldPhoto)})
        m_bezeichnung1[hidden]->hide();

    m_bezeichnung2_15 = new QLabel(QStringLiteral("Alter"), this);
    m_bezeichnung2_16 = new QLabel(QStringLiteral("Alter"), this);
    m_bezInfo2_20 = new QLabel(this);

    m_statusBar = new StatusBarPanels(this);
    m_statusBar->addPanel(QStringLiteral("Status"), QStringLiteral("Status"),
                          QStringLiteral("Allgemeiner Hinweis"), PanelAutoSize::Spring);
    m_statusBar->addPanel(QStringLiteral("Position"), QStringLiteral(" Pos. 888 von 888 "),
                          QStringLiteral("Position innerhalb der Adressenliste"));
    m_statusBar->addPanel(QStringLiteral("Sel"), QStringLiteral(" Sel 8 "),
                          QStringLiteral("Anzahl selektierter Adressen"));
    m_statusBar->addPanel(QStringLiteral("Index"), QStringLiteral(" #88888 "),
                          QStringLiteral("Adress-Index"));
    m_statusBar->addPanel(QStringLiteral("Unsaved"), QStringLiteral(" * "),
                          QStringLiteral("* für nicht gespeichert"));
    m_statusBar->addPanel(QStringLiteral("Datum"), QString(), QStringLiteral("Aktuelles Datum"));
    m_statusBar->addPanel(QStringLiteral("Zeit"), QString(), QStringLiteral("Aktuelle Uhrzeit"));
}

TextBox& Main::Feld(int index) const {
    if (index < 0 || index >= FieldCount) throw VbError(VbError::kControlArrayElementMissing);
    return *m_feld[index];
}

QLabel& Main::Bezeichnung1(int index) const {
    if (index < 0 || index >= FieldCount) throw VbError(VbError::kControlArrayElementMissing);
    return *m_bezeichnung1[index];
}

QLabel& Main::Bezeichnung2(int index) const {
    if (index == FieldCreated) return *m_bezeichnung2_15;
    if (index == FieldChanged) return *m_bezeichnung2_16;
    throw VbError(VbError::kControlArrayElementMissing);
}

QLabel& Main::bezInfo2(int index) const {
    if (index == FieldBirthday) return *m_bezInfo2_20;
    throw VbError(VbError::kControlArrayElementMissing);
}

QGroupBox& Main::Rahmen(int index) const {
    if (index < 0 || index >= int(m_rahmen.size())) throw VbError(VbError::kControlArrayElementMissing);
    return *m_rahmen[index];
}
