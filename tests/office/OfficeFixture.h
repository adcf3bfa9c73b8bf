#pragma once
// A back office in a temp folder: the folder with "Post", "Statistik" and
// "Logbuch", the family INI pointing at it and a user name, the order form
// unloaded after each test.
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "office/BestellCode.h"
#include "platform/Clock.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>

class OfficeTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        // A family INI of this test's own: no key of an earlier test shows up.
        QFile::remove(ConfigFolder() + QStringLiteral("/Korvin.ini"));
        inifile::cacheDrop();
        m_office = dir() + QStringLiteral("/Vertrieb Büro");
        for (const char* sub : {"Post", "Statistik", "Logbuch"})
            QDir().mkpath(m_office + u'/' + QString::fromUtf8(sub));
        IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("VertriebOrdner"), m_office);
        IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Tester"));
        OrderAutomationLevel = 0;
    }
    void TearDown() override {
        BestellCodeUnload();
        IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("VertriebOrdner"), QString());
        inifile::cacheDrop();
        VerzalenTest::TearDown();
    }
    QString office() const { return m_office; }
    QString officeIni() const { return m_office + QStringLiteral("/Vertrieb.ini"); }
    static void fixDay(const QDateTime& at) {
        setClock([at] { return at; });
    }

private:
    QString m_office;
};

#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"

#include <QLabel>

// The customer in the window's field boxes and as the current record line.
inline void customerShow(const std::vector<std::pair<int, QString>>& fields) {
    AddressWindow& w = addressWindow();
    for (int i = 0; i < FieldCount; ++i) {
        w.Feld(i).setText(QString());
        w.Bezeichnung1(i).setText(FieldDefaultCaption(i));
    }
    RecordFieldArray line;
    for (const auto& [index, text] : fields) {
        w.Feld(index).setText(text);
        line[index] = text;
    }
    w.Liste().Clear();
    w.Liste().AddItem(RecordLineJoin(line));
    w.Liste().setListIndex(0);
}

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTimer>

// The customer of the save tests.
inline void standardCustomerShow() {
    customerShow({{FieldCategory, "Kunde"},
                  {FieldLastName, "Muster"},
                  {FieldFirstName, "Erika"},
                  {FieldStreet, " Hauptstr. 1 "},
                  {FieldPostcode, "12345"},
                  {FieldTown, "Berlin"},
                  {FieldRemarks, "alt"},
                  {FieldEmail, "erika@example.org"},
                  {FieldAccount, "DE02120300000000202051"},
                  {FieldIndex, "4711"}});
}

// An order of one program by post, paid by direct debit, 12,50 income, a
// note of two lines for the letter; calculated, the automatic OK held.
inline BestellCode& standardOrderFill() {
    BestellCode& f = bestellCode();
    f.strgArtikel[1]->setChecked(true);
    f.optZahlung[5]->setChecked(true);
    f.txtEin->setEditText("12,50");
    f.txtErgänzung->setEditText("Zeile eins\r\nZeile zwei");
    f.TimerRechnungsAnz_Timer();
    f.TimerCalc_Timer();
    f.TimerAutomatisierung->stop();
    return f;
}
