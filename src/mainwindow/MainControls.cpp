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
    m_controls.create(this);

    const char* frameCaptions[4] = {"Suche", "Rufnummern, eMail, Web", "Sonstiges", "Anschrift"};
    for (int i = 0; i < 4; ++i)
        m_rahmen[i] = new QGroupBox(QString::fromUtf8(frameCaptions[i]), this);

    m_tab1 = new QTabWidget(this);
    for (const char* caption : {"Bemerkungen", "Daten", "Bankverbindung", "Erweitert"})
        m_tab1->addTab(new QWidget(m_tab1), QString::fromUtf8(caption));
}

QGroupBox& Main::Rahmen(int index) const {
    if (index < 0 || index >= int(m_rahmen.size())) throw VbError(VbError::kControlArrayElementMissing);
    return *m_rahmen[index];
}
