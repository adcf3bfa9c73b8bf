#include "SettingsFixture.h"

#include "platform/StatusBarPanels.h"
#include "records/FileSettings.h"
#include "records/WindowMenu.h"
#include "settings/SettingsCatalogue.h"
#include "settings/SettingsCommands.h"
#include "settings/Setup.h"
#include "support/PrintQString.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

class SetupDialogTest : public SettingsTest {};

// Counts what the menu command asks of the window after the dialog.
class CountingWindow : public AddressWindowStandIn {
public:
    void DisplaySettingsApply() override { ++applied; }
    void DisplaySettingsSave() override { ++saved; }
    int applied = 0;
    int saved = 0;
};

QString ticked(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("ja") : QStringLiteral("nein");
}

} // namespace

TEST(SettingsCatalogue, ListsAndCodes) {
    using namespace setupcatalogue;
    EXPECT_EQ(autoLogOutEntries().size(), 300);
    EXPECT_EQ(autoLogOutEntry(1), QStringLiteral("00 Std 01 Min"));
    EXPECT_EQ(autoLogOutEntry(60), QStringLiteral("01 Std 00 Min"));
    EXPECT_EQ(autoLogOutEntry(299), QStringLiteral("04 Std 59 Min"));
    EXPECT_EQ(bankLengthEntries().first(), QStringLiteral("20"));
    EXPECT_EQ(bankLengthEntries().last(), QStringLiteral("99"));
    EXPECT_EQ(waitEntries().size(), 101);
    EXPECT_EQ(sortAtEndEntries().at(7),
              QStringLiteral("Erstellungsdatum") + QString(50, u' ') + QStringLiteral("15"));
    EXPECT_EQ(purposeSuggestions(QStringLiteral("Zusatz")),
              (QStringList{QString(), QStringLiteral("{Markierung}"),
                           QStringLiteral("{Vorname} {Nachname} {PLZ} {Ort}"),
                           QStringLiteral("{Vorname} {Nachname} {Zusatz}")}));
    EXPECT_EQ(payeeSuggestions().first(), QString());
    EXPECT_EQ(payeeSuggestions().at(1), QStringLiteral("{Nachname}, {Ort}"));
    // Stored texts that are no number, or a number beyond any list, select nothing.
    EXPECT_EQ(indexFromStored(QStringLiteral("x"), 3), 0);
    EXPECT_EQ(indexFromStored(QStringLiteral("99999999999"), 3), -1);
    EXPECT_EQ(sortAtCloseIndex(QString()), 0);
    EXPECT_EQ(sortAtCloseIndex(QStringLiteral("1016")), 8);
}

TEST_F(SetupDialogTest, AnEmptyConfigurationShowsTheDefaults) {
    main->Bezeichnung1(10).setText(QStringLiteral("Zusatz"));
    main->widget()->setWindowTitle(QStringLiteral("Adressen.dat - Verzalen"));
    ::Setup setup;
    EXPECT_EQ(setup.windowTitle(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(setup.SSTab->count(), 6);
    EXPECT_EQ(setup.SSTab->currentIndex(), 0);
    EXPECT_EQ(setup.Label8->text(),
              QStringLiteral("Einstellungen für die aktuelle Adressen-Datei »Adressen.dat - Verzalen«"));
    EXPECT_FALSE(setup.StrgAuswahl->isChecked());
    EXPECT_TRUE(setup.StrgOrtPlz->isChecked());
    EXPECT_FALSE(setup.StrgAutoNameDoppelt->isChecked());
    EXPECT_EQ(setup.comboAutoFormatCase->currentText(), QStringLiteral("Unverändert"));
    EXPECT_FALSE(setup.strgAutoFormatTrim->isChecked());
    EXPECT_TRUE(setup.strgDragDrop->isChecked());
    EXPECT_EQ(setup.comboDblClick->currentText(),
              QStringLiteral("Listenauswahl bei leerem Feld, sonst Ausführung"));
    EXPECT_FALSE(setup.strgMin2Tray->isChecked());
    EXPECT_EQ(setup.comboKatalogStdLand->currentText(), QStringLiteral("D-"));
    EXPECT_EQ(setup.txtOffice->currentText(), QStringLiteral("MS-Office 2000/2002/2003"));
    EXPECT_EQ(setup.txtMailer->currentText(), QStringLiteral("--- keins ---"));
    EXPECT_EQ(setup.txtMaxBankLänge->currentText(), QStringLiteral("28"));
    EXPECT_EQ(setup.txtEmpfMask->currentText(), QStringLiteral("{Vorname} {Nachname}"));
    EXPECT_EQ(setup.txtVZweckMask->currentText(), QString());
    EXPECT_EQ(setup.txtVZweckMask->findText(QStringLiteral("{Vorname} {Nachname} {Zusatz}")), 3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(setup.txtCodeWH[i]->currentText(), QString()) << i;
        EXPECT_EQ(setup.txtTimeWH[i]->currentText(), QStringLiteral("100")) << i;
    }
    EXPECT_EQ(setup.txtCodeWH[0]->itemText(1), QStringLiteral("c:\\Job.bat {Nummer}"));
    EXPECT_EQ(setup.kombiSortAtEnd->currentText(), QStringLiteral("Keine Sortierung"));
    EXPECT_EQ(setup.kombiPosBem->currentText(), QStringLiteral("Cursor an Anfang setzen"));
    EXPECT_EQ(setup.kombiAutoLogOut->currentText(), QStringLiteral("--- aus ---"));
    EXPECT_EQ(setup.txtSerBrfFile->text(), QString());
    EXPECT_EQ(setup.txtLöschenNach->text(), QString());
    EXPECT_EQ(setup.txtZahlung->currentText(),
              QStringLiteral("IBAN mit BIC  (ab 01.02.2014 bis 01.02.2016)"));
    EXPECT_FALSE(setup.txtZahlung->isEnabled());
    EXPECT_TRUE(setup.strgCallByCall->isHidden());
    EXPECT_EQ(setup.txtSmtpSenderName->itemText(0), QStringLiteral("Anna Tester"));
    EXPECT_EQ(setup.txtSmtpSenderName->currentText(), QString());
    EXPECT_EQ(setup.txtSmtpServerName->count(), 0);
    EXPECT_EQ(setup.txtSmtpPassword->echoMode(), QLineEdit::Password);
}

// Stored value -> what the control shows -> what confirming writes.
struct StoredCase {
    char place; // 'P' program section, 'L' Verknüpfung, 'F' the file's section
    const char* key;
    const char* stored;
    QString (*shown)(Setup&);
    const char* shows;
    const char* written;
};

const StoredCase kStoredCases[] = {
    {'P', "DragDrop", "2", [](::Setup& s) { return ticked(s.strgDragDrop); }, "nein", "0"},
    {'P', "DragDrop", "1", [](::Setup& s) { return ticked(s.strgDragDrop); }, "ja", "1"},
    {'P', "Min2Tray", "2", [](::Setup& s) { return ticked(s.strgMin2Tray); }, "ja", "1"},
    {'P', "OrtAusPlz", "abc", [](::Setup& s) { return ticked(s.StrgOrtPlz); }, "nein", "0"},
    {'P', "AuswahlÖffnen", "-1", [](::Setup& s) { return ticked(s.StrgAuswahl); }, "ja", "1"},
    {'F', "LogOutTimer", "300", [](::Setup& s) { return s.kombiAutoLogOut->currentText(); }, "--- aus ---",
     "0"},
    {'F', "LogOutTimer", "-5", [](::Setup& s) { return s.kombiAutoLogOut->currentText(); }, "--- aus ---",
     "0"},
    {'F', "LogOutTimer", "60", [](::Setup& s) { return s.kombiAutoLogOut->currentText(); }, "01 Std 00 Min",
     "60"},
    {'P', "KatalogStdLand", "ch-", [](::Setup& s) { return s.comboKatalogStdLand->currentText(); }, "CH-",
     "CH-"},
    {'P', "KatalogStdLand", "NL-", [](::Setup& s) { return s.comboKatalogStdLand->currentText(); }, "A-",
     "A-"},
    {'L', "MailerName", "ms-outlook 2000", [](::Setup& s) { return s.txtMailer->currentText(); },
     "MS-Outlook 2000", "MS-Outlook 2000"},
    // The box shows the names only; the code behind them is what is stored.
    {'F', "SortAtClose", "1", [](::Setup& s) { return s.kombiSortAtEnd->currentText(); }, "Keine Sortierung",
     "-1"},
    {'F', "SortAtClose", "15", [](::Setup& s) { return s.kombiSortAtEnd->currentText(); }, "Erstellungsdatum",
     "15"},
    {'F', "PosBemAtChoose", "1", [](::Setup& s) { return s.kombiPosBem->currentText(); },
     "Cursor ans Ende setzen", "1"},
    // A stored value outside a list leaves it without a choice; saving then
    // writes the catalogue's default.
    {'P', "DblClickMode", "7", [](::Setup& s) { return QString::number(s.comboDblClick->currentIndex()); },
     "-1", "2"},
    {'P', "AutoFormatUCase", "3", [](::Setup& s) { return s.comboAutoFormatCase->currentText(); },
     "Alles in Großschrift", "3"},
    {'P', "AutoFormatUCase", "5",
     [](::Setup& s) { return QString::number(s.comboAutoFormatCase->currentIndex()); }, "-1", "0"},
    {'P', "OfficeVers", "0", [](::Setup& s) { return s.txtOffice->currentText(); }, "MS-Office 97", "0"},
    {'P', "ÜberweisungMaxLen", "45", [](::Setup& s) { return s.txtMaxBankLänge->currentText(); }, "45", "45"},
    {'P', "ÜberweisungMaxLen", "120",
     [](::Setup& s) { return QString::number(s.txtMaxBankLänge->currentIndex()); }, "-1", "28"},
    {'P', "Zahlungsformat", "3", [](::Setup& s) { return s.txtZahlung->currentText(); },
     "IBAN mit BIC  (ab 01.02.2014 bis 01.02.2016)", "2"},
    {'P', "ÜberweisungVZweck", "{Markierung} \"x\"",
     [](::Setup& s) { return s.txtVZweckMask->currentText(); }, "{Markierung} \"x\"", "{Markierung} \"x\""},
    {'P', "WählhilfeZeit2", "250", [](::Setup& s) { return s.txtTimeWH[2]->currentText(); }, "250", "250"},
};

TEST_F(SetupDialogTest, StoredValuesShowAndComeBackByTheCatalogue) {
    for (const StoredCase& c : kStoredCases) {
        const QString key = QString::fromUtf8(c.key);
        const QString stored = QString::fromUtf8(c.stored);
        auto write = [&](const QString& value) {
            if (c.place == 'F')
                FileSettingWrite(key, value);
            else
                IniWrite({}, c.place == 'L' ? QStringLiteral("Verknüpfung") : QString(), key, value);
        };
        auto read = [&] {
            return c.place == 'F'
                       ? FileSettingRead(key)
                       : IniRead({}, c.place == 'L' ? QStringLiteral("Verknüpfung") : QString(), key);
        };
        write(stored);
        ::Setup setup;
        const QString shows = QString::fromUtf8(c.shows);
        EXPECT_EQ(c.shown(setup).trimmed(), shows.trimmed()) << c.key << "=" << c.stored;
        setup.befOk_Click();
        EXPECT_EQ(read(), QString::fromUtf8(c.written)) << c.key << "=" << c.stored;
        EXPECT_TRUE(setup.isHidden());
        write(QString());
    }
}

TEST_F(SetupDialogTest, EscEnterAndTheCloseBoxStoreAsOkDoes) {
    const std::function<void(::Setup&)> ways[] = {
        [](::Setup& s) { QTest::keyClick(&s, Qt::Key_Escape); },
        [](::Setup& s) { QTest::keyClick(s.strgMin2Tray, Qt::Key_Return); },
        [](::Setup& s) { s.close(); },
    };
    for (const auto& way : ways) {
        IniWrite({}, {}, QStringLiteral("Min2Tray"), QStringLiteral("0"));
        ::Setup setup;
        setup.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&setup));
        setup.strgMin2Tray->setChecked(true);
        setup.txtSmtpUserName->setCurrentText(QStringLiteral("postfach"));
        way(setup);
        EXPECT_TRUE(setup.isHidden());
        EXPECT_EQ(setup.result(), QDialog::Accepted);
        EXPECT_EQ(readP(QStringLiteral("Min2Tray")), QStringLiteral("1"));
        EXPECT_EQ(IniRead({}, QStringLiteral("@Mailer"), QStringLiteral("UserName")),
                  QStringLiteral("postfach"));
    }
}

// Every option of a full configuration is shown and written back as it
// was: the two files after closing are the expected ones byte for byte.
TEST_F(SetupDialogTest, AFullConfigurationComesBackByteForByte) {
    const QString fixtures = testenv::fixture(QStringLiteral("settings"));
    QFile::remove(familyIni());
    QFile::copy(fixtures + QStringLiteral("/Korvin.ini"), familyIni());
    QFile::copy(fixtures + QStringLiteral("/Verzalen.ini"), ProgramIniPath);
    QFile::copy(fixtures + QStringLiteral("/CallByCall.ini"), dir() + QStringLiteral("/CallByCall.ini"));
    inifile::cacheDrop();
    ASSERT_TRUE(MailPasswordSave(QStringLiteral("@Mailer"), QStringLiteral("geheim")));
    const QByteArray before = bytes(familyIni());
    ::Setup setup;
    EXPECT_TRUE(setup.strgAutoFormatTrim->isChecked());
    EXPECT_FALSE(setup.strgCallByCall->isHidden());
    EXPECT_FALSE(setup.strgCallByCall->isChecked());
    EXPECT_EQ(setup.txtSmtpPassword->text(), QStringLiteral("geheim"));
    EXPECT_EQ(setup.txtCodeWH[0]->currentText(), QStringLiteral("c:\\Job.bat {Nummer}"));
    EXPECT_EQ(setup.txtLöschenNach->text(), QStringLiteral("Gelöscht.dat"));
    QTest::keyClick(&setup, Qt::Key_Escape);
    EXPECT_EQ(bytes(familyIni()), bytes(fixtures + QStringLiteral("/Korvin-danach.ini")));
    EXPECT_EQ(bytes(ProgramIniPath), bytes(fixtures + QStringLiteral("/Verzalen-danach.ini")));
    EXPECT_EQ(bytes(dir() + QStringLiteral("/CallByCall.ini")),
              bytes(fixtures + QStringLiteral("/CallByCall.ini")));
    EXPECT_EQ(bytes(familyIni()).size(), before.size());
}

TEST_F(SetupDialogTest, WithoutCallByCallIniTheBoxIsAbsentAndNoFileIsMade) {
    ::Setup setup;
    setup.befOk_Click();
    EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("/CallByCall.ini")));

    IniWrite(dir() + QStringLiteral("/CallByCall.ini"), QStringLiteral("Allgemein"),
             QStringLiteral("Anbieter"), QStringLiteral("x"));
    const QByteArray without = bytes(dir() + QStringLiteral("/CallByCall.ini"));
    ::Setup again;
    EXPECT_TRUE(again.strgCallByCall->isHidden());
    again.befOk_Click();
    EXPECT_EQ(bytes(dir() + QStringLiteral("/CallByCall.ini")), without);
}

TEST_F(SetupDialogTest, SavingWritesPaymentFormatTwoAndCaptionsTheBankFields) {
    IniWrite({}, {}, QStringLiteral("Zahlungsformat"), QStringLiteral("1"));
    main->Bezeichnung1(17).setText(QStringLiteral("Konto-Nr."));
    ::Setup setup;
    setup.befOk_Click();
    EXPECT_EQ(readP(QStringLiteral("Zahlungsformat")), QStringLiteral("2"));
    EXPECT_EQ(main->Bezeichnung1(17).text(), QStringLiteral("IBAN"));
    EXPECT_EQ(main->Bezeichnung1(18).text(), QStringLiteral("BIC"));
}

TEST_F(SetupDialogTest, TheProgramChooserReplacesTheWholeText) {
    IniWrite({}, {}, QStringLiteral("WählhilfeCode0"), QStringLiteral("/opt/wahl/Job.sh {Nummer}"));
    ::Setup setup;
    scriptedDialogs().cancel();
    setup.BefCodeWH_Click(1);
    EXPECT_EQ(setup.txtCodeWH[0]->currentText(), QStringLiteral("/opt/wahl/Job.sh {Nummer}"));
    EXPECT_EQ(scriptedDialogs().last().kind, QStringLiteral("OpenFile"));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Wählhilfe-Programm bestimmen"));
    EXPECT_TRUE(scriptedDialogs().last().text.contains(QStringLiteral("/opt/wahl")))
        << scriptedDialogs().last().text.toStdString();

    scriptedDialogs().answerText(QStringLiteral("/usr/local/bin/wähler"));
    setup.BefCodeWH_Click(1);
    EXPECT_EQ(setup.txtCodeWH[0]->currentText(), QStringLiteral("/usr/local/bin/wähler"));
    setup.befOk_Click();
    EXPECT_EQ(readP(QStringLiteral("WählhilfeCode0")), QStringLiteral("/usr/local/bin/wähler"));
}

TEST_F(SetupDialogTest, OnlyCtrlF1OpensTheSpecialSettings) {
    ::Setup setup;
    setup.Form_KeyUp(112, 3);
    setup.Form_KeyUp(112, 0);
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    scriptedDialogs().answer(vbOK);
    scriptedDialogs().cancel();
    setup.Form_KeyUp(112, 2);
    ASSERT_FALSE(scriptedDialogs().calls().empty());
    EXPECT_EQ(scriptedDialogs().calls().front().title, QStringLiteral("Einstellungen spezial"));
}

TEST_F(SetupDialogTest, TheMenuCommandShowsTheDialogAndAppliesWhatChanged) {
    IniWrite({}, {}, QStringLiteral("KatalogStdLand"), QStringLiteral("A-"));
    CountingWindow window;
    addressWindowSet(&window);
    int shown = 0;
    setModalHandler([&](QWidget* form) {
        auto* setup = qobject_cast<::Setup*>(form);
        EXPECT_NE(setup, nullptr);
        if (!setup) return 0;
        ++shown;
        setup->comboKatalogStdLand->setCurrentText(QStringLiteral("CH-"));
        setup->befOk_Click();
        return setup->result();
    });
    mnuSetup_Click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(readP(QStringLiteral("KatalogStdLand")), QStringLiteral("CH-"));
    EXPECT_EQ(window.saved, 1);
    EXPECT_EQ(window.applied, 1);
    EXPECT_EQ(window.StatusBar().panel(QStringLiteral("Status")).text(), QStringLiteral("Bereit"));
    addressWindowSet(main);
}

TEST_F(SetupDialogTest, BothMenuEntriesAreWired) {
    WindowMenu& menu = *main->menu();
    EXPECT_FALSE(menu.hasHandler(QStringLiteral("mnuSetup")));
    SettingsCommandsRegister(menu);
    EXPECT_TRUE(menu.hasHandler(QStringLiteral("mnuSetup")));
    EXPECT_TRUE(menu.hasHandler(QStringLiteral("mnuHlpWeb")));
}
