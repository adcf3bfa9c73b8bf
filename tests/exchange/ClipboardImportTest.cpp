// The clipboard import: matching lines to rows by captions and synonyms,
// postcode and town, the row commands as a table, and the dialog through the
// real clipboard into the current or a new address.
#include "ExchangeFixture.h"
#include "exchange/ClipboardImportForm.h"
#include "platform/Modal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include <map>

namespace {

using recordlines::make;

// Rows on the stored default: surname, first name, street, postcode, town,
// country, phone, phone 2, fax, mobile, e-mail, web address, supplement.
ClipboardRows defaultRows() {
    ClipboardRows rows;
    ClipboardFolgeParse(ClipboardFolgeDefault(), rows);
    return rows;
}

QString caption(int position) {
    return position == 0 ? QStringLiteral("--- nicht zugeordnet ---") : FieldDefaultCaption(position - 1);
}

ClipboardRows assigned(const QString& text, const std::map<QString, QString>& synonyms,
                       ClipboardRows rows = defaultRows()) {
    ClipboardAutoAssign(rows, text, caption, [&](const QString& c) {
        const auto it = synonyms.find(c);
        return it == synonyms.end() ? QString() : it->second;
    });
    return rows;
}

TEST(ClipboardImportRules, LinesGoToTheRowsTheyBeginWith) {
    const std::map<QString, QString> synonyms{{"Telefon", " Tel. ; fon;"}, {"Telefax", "Fax;tel"}};
    const struct {
        QString text;
        std::map<int, QString> rows; // row -> value; the rows not named stay empty
    } cases[] = {
        // The first line in reading order wins; case is ignored.
        {"FON: 111\r\nTel.: 222", {{6, "111"}, {8, ".: 222"}}},
        // A caption needs no synonym; the synonym is cut off with blanks and colons.
        {"eMail: hans@example.de\neMail: zweite", {{10, "hans@example.de"}}},
        // One line for two rows.
        {"tel.  030 1", {{6, "030 1"}, {8, ".  030 1"}}},
        // Postcode and town from either row, when the other is empty.
        {"PLZ 12345 Bremen", {{3, "12345"}, {4, "Bremen"}}},
        {"Ort: 28195 Bremen Mitte", {{3, "28195"}, {4, "Bremen Mitte"}}},
        {"PLZ 12345 Bremen\nOrt Hamburg", {{3, "12345 Bremen"}, {4, "Hamburg"}}},
        // Lines matching nothing go nowhere.
        {"Guten Tag\n\n  \nBis bald", {}},
    };
    for (const auto& c : cases) {
        const ClipboardRows rows = assigned(c.text, synonyms);
        for (int i = 0; i < ClipboardRowCount; ++i) {
            const auto it = c.rows.find(i);
            EXPECT_EQ(rows[i].value, it == c.rows.end() ? QString() : it->second)
                << c.text.toStdString() << " row " << i;
        }
    }
    // Without a town row the postcode row is never split; unmatched rows keep their value.
    ClipboardRows noTown = defaultRows();
    noTown[4].position = 0;
    noTown[0].value = QStringLiteral("bleibt");
    const ClipboardRows rows = assigned(QStringLiteral("PLZ 12345 Bremen"), {}, noTown);
    EXPECT_EQ(rows[3].value, QStringLiteral("12345 Bremen"));
    EXPECT_EQ(rows[0].value, QStringLiteral("bleibt"));
}

TEST(ClipboardImportRules, RowCommandsChangeOnlyTheirRows) {
    const struct {
        const char* name;
        std::function<void(ClipboardRows&)> command;
        QString row4, row5, row6; // rows 4 to 6 after it; before: "", "Hans Peter Müller", "x"
    } cases[] = {
        {"split up", [](ClipboardRows& r) { ClipboardSplit(r, 5, 4); }, "Peter Müller", "Hans", "x"},
        {"split down", [](ClipboardRows& r) { ClipboardSplit(r, 5, 6); }, "", "Hans", "Peter Müller"},
        {"split without a blank", [](ClipboardRows& r) { ClipboardSplit(r, 6, 5); }, "", "Hans Peter Müller",
         "x"},
        {"swap", [](ClipboardRows& r) { ClipboardSwapDown(r, 5); }, "", "x", "Hans Peter Müller"},
        {"swap in the last row", [](ClipboardRows& r) { ClipboardSwapDown(r, 18); }, "", "Hans Peter Müller",
         "x"},
    };
    for (const auto& c : cases) {
        ClipboardRows rows = defaultRows();
        rows[5].value = QStringLiteral("Hans Peter Müller");
        rows[6].value = QStringLiteral("x");
        c.command(rows);
        EXPECT_EQ(rows[4].value, c.row4) << c.name;
        EXPECT_EQ(rows[5].value, c.row5) << c.name;
        EXPECT_EQ(rows[6].value, c.row6) << c.name;
    }
    EXPECT_EQ(ClipboardDigitsOnly(QStringLiteral("Tel.: (030) 12 34-5/6")), QStringLiteral("0301234-5/6"));
    const struct {
        QString in, out;
    } tags[] = {
        {"<b>Hans</b> Müller", "Hans Müller"},
        {"Name\r\n<td> Müller</td>\r\n\r\n\r\n<p>Bremen", "Name\r\nMüller\r\n\r\nBremen"},
        {"a < b und mehr", "a < b und mehr"},
        {"\r\n<br>Text\r\n", "Text"},
    };
    for (const auto& t : tags)
        EXPECT_EQ(ClipboardTagsRemove(t.in), t.out) << t.in.toStdString();
    EXPECT_EQ(ClipboardBoxText(QStringLiteral("a\tb")), QStringLiteral("a\r\nb"));
}

class ClipboardImportTest : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        IniWrite(ClipboardImportForm::synonymsFile(), QStringLiteral("Synonyme"), QStringLiteral("Telefon"),
                 QStringLiteral("Tel.;Fon"));
        main->Liste().setItems({make({{1, "Alt"}, {7, "000"}, {16, "01.01.2000"}, {23, "5"}})});
        main->Liste().setListIndex(0);
    }
    void TearDown() override {
        setModalHandler({});
        ExchangeTest::TearDown();
    }
    static void clipboard(const QString& text) { QApplication::clipboard()->setText(text); }
    static void mark(ClipboardImportForm& form, const QString& text) {
        const int at = int(form.txtZA->toPlainText().indexOf(text));
        ASSERT_GE(at, 0);
        QTextCursor cursor = form.txtZA->textCursor();
        cursor.setPosition(at);
        cursor.setPosition(at + int(text.size()), QTextCursor::KeepAnchor);
        form.txtZA->setTextCursor(cursor);
    }
};

TEST_F(ClipboardImportTest, ClipboardTextBecomesANewAddress) {
    clipboard(QStringLiteral("Firma\tTel.: 030 123\r\n12345 Bremen"));
    setModalHandler([&](QWidget* w) {
        auto* form = qobject_cast<ClipboardImportForm*>(w);
        EXPECT_NE(form, nullptr);
        if (!form) return 0;
        EXPECT_EQ(form->txtZA->toPlainText(), QStringLiteral("Firma\nTel.: 030 123\n12345 Bremen"));
        EXPECT_EQ(form->txtFeld[6]->text(), QStringLiteral("030 123"));
        // The user marks the postcode line into the postcode row and assigns again.
        form->setCurrentRow(3);
        mark(*form, QStringLiteral("12345 Bremen"));
        form->mnuMark2AktFeld_Click();
        EXPECT_EQ(form->currentRow(), 4);
        form->mnuZA2Feld_Click();
        EXPECT_EQ(form->txtFeld[3]->text(), QStringLiteral("12345"));
        EXPECT_EQ(form->txtFeld[4]->text(), QStringLiteral("Bremen"));
        form->mnuNeueAdresseAnlegen_Click();
        form->TimerRefresh_Timer();
        EXPECT_EQ(form->befOk->text(), QStringLiteral("Über&nahme in neue Adresse"));
        form->befOk_Click();
        return 1;
    });
    mnuImpZwischenablage_Click();
    ASSERT_EQ(main->Liste().ListCount(), 2);
    EXPECT_EQ(main->Liste().ListIndex(), 1);
    const RecordFieldArray added = RecordLineSplit(main->Liste().List(1));
    EXPECT_EQ(added[FieldPhone], QStringLiteral("030 123"));
    EXPECT_EQ(added[FieldPostcode], QStringLiteral("12345"));
    EXPECT_EQ(added[FieldTown], QStringLiteral("Bremen"));
    EXPECT_EQ(added[FieldIndex], QStringLiteral("41"));
    EXPECT_EQ(RecordLineSplit(main->Liste().List(0))[FieldPhone], QStringLiteral("000"));
}

TEST_F(ClipboardImportTest, TheCurrentAddressTakesTheLaterOfTwoRowsOnAField) {
    clipboard(QStringLiteral("Fon 111"));
    setModalHandler([&](QWidget* w) {
        auto* form = static_cast<ClipboardImportForm*>(w);
        EXPECT_EQ(form->befOk->text(), QStringLiteral("Über&nahme in AKTUELLE Adresse "));
        form->KombiFeldZiel[15]->setCurrentIndex(8); // a later row on the phone field too
        form->txtFeld[15]->setText(QStringLiteral("  222 "));
        form->befOk_Click();
        return 1;
    });
    mnuImpZwischenablage_Click();
    ASSERT_EQ(main->Liste().ListCount(), 1);
    const RecordFieldArray current = RecordLineSplit(main->Liste().List(0));
    EXPECT_EQ(current[FieldPhone], QStringLiteral("222"));
    EXPECT_EQ(current[FieldChanged], QStringLiteral("10.06.2026"));
    EXPECT_EQ(current[FieldLastName], QStringLiteral("Alt"));
}

TEST_F(ClipboardImportTest, CancellingLeavesTheAddressAlone) {
    clipboard(QStringLiteral("Fon 111"));
    const QString before = main->Liste().List(0);
    setModalHandler([&](QWidget* w) {
        static_cast<ClipboardImportForm*>(w)->befAbbrechen_Click();
        return 0;
    });
    mnuImpZwischenablage_Click();
    EXPECT_EQ(main->Liste().items(), QStringList{before});
}

TEST_F(ClipboardImportTest, AFullListWritesNothingIntoTheCurrentAddress) {
    QStringList lines;
    for (int i = 0; i < 32000; ++i)
        lines << make({{1, QStringLiteral("N%1").arg(i)}});
    main->Liste().setItems(lines);
    main->Liste().setListIndex(3);
    const QString before = main->Liste().List(3);
    clipboard(QStringLiteral("Fon 111"));
    IniWrite(QString(), QString(), QStringLiteral("ZAImpNewAdr"), QStringLiteral("1"));
    scriptedDialogs().answer(vbOK);
    setModalHandler([&](QWidget* w) {
        static_cast<ClipboardImportForm*>(w)->befOk_Click();
        return 1;
    });
    mnuImpZwischenablage_Click();
    EXPECT_EQ(main->Liste().List(3), before);
    EXPECT_EQ(main->Feld(FieldPhone).Text(), QString());
}

TEST_F(ClipboardImportTest, SavedAssignmentsComeBackAndUnsavedOnesDoNot) {
    clipboard(QString());
    {
        ClipboardImportForm form;
        form.KombiFeldZiel[3]->setCurrentIndex(6);
        form.mnuNeueAdresseAnlegen_Click();
        form.mnuEinstellungenSave_Click();
        form.KombiFeldZiel[4]->setCurrentIndex(0); // not saved
    }
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("ZAImpFolge")).left(18),
              QStringLiteral("02.03.04.06.06.07."));
    ClipboardImportForm again;
    EXPECT_EQ(again.KombiFeldZiel[3]->currentIndex(), 6);
    EXPECT_EQ(again.KombiFeldZiel[4]->currentIndex(), 6);
    EXPECT_EQ(again.KombiFeldZiel[18]->currentIndex(), 0);
    EXPECT_TRUE(again.newAddressMode());
}

TEST_F(ClipboardImportTest, RowMovesAndMarkingsFollowTheKeys) {
    clipboard(QStringLiteral("Hans Müller"));
    ClipboardImportForm form;
    const struct {
        int from;
        std::function<void(ClipboardImportForm&)> key;
        int to;
    } moves[] = {
        {18, [](ClipboardImportForm& f) { f.mnuMark2AktFeld_Click(); }, 0},
        {18, [](ClipboardImportForm& f) { f.mnuAktFeldC_Click(1); }, 18},
        {0, [](ClipboardImportForm& f) { f.mnuAktFeldC_Click(0); }, 0},
        {7, [](ClipboardImportForm& f) { f.befAdd_Click(7); }, 7},
    };
    for (const auto& m : moves) {
        form.setCurrentRow(m.from);
        m.key(form);
        EXPECT_EQ(form.currentRow(), m.to) << m.from;
    }
    // F5 without a marking empties the row; the button's right click empties its row only.
    form.txtFeld[2]->setText(QStringLiteral("weg"));
    form.setCurrentRow(2);
    form.txtZA->moveCursor(QTextCursor::End);
    form.mnuMark2AktFeld_Click();
    EXPECT_EQ(form.txtFeld[2]->text(), QString());
    form.txtFeld[5]->setText(QStringLiteral("a"));
    form.txtFeld[6]->setText(QStringLiteral("b"));
    form.befAdd_RightClick(5);
    EXPECT_EQ(form.txtFeld[5]->text(), QString());
    EXPECT_EQ(form.txtFeld[6]->text(), QStringLiteral("b"));
    EXPECT_EQ(form.KombiFeldZiel[5]->currentIndex(), 7);
    form.mnuClrFeld_Click();
    EXPECT_EQ(form.txtFeld[6]->text(), QString());
    EXPECT_EQ(form.KombiFeldZiel[6]->currentIndex(), 8);
}

TEST_F(ClipboardImportTest, ThePopUpOffersWhatItsRowCanDo) {
    clipboard(QString());
    ClipboardImportForm form;
    form.popupPrepare(0);
    EXPECT_FALSE(form.mnuInhaltEdit[2]->isEnabled());
    EXPECT_EQ(form.mnuInhaltEdit[3]->text(),
              QStringLiteral("Text nach Leerzeichen abtrennen und &unten bei »Vorname« einfügen"));
    EXPECT_EQ(form.mnuZurodnungSynonyme->text(), QStringLiteral("&Synonyme für »Nachname« bearbeiten..."));
    form.popupPrepare(18);
    EXPECT_FALSE(form.mnuInhaltEdit[3]->isEnabled());
    EXPECT_FALSE(form.mnuInhaltEdit[4]->isEnabled());
    EXPECT_FALSE(form.mnuZurodnungSynonyme->isEnabled());
    form.popupPrepare(6);
    EXPECT_EQ(form.mnuInhaltEdit[4]->text(), QStringLiteral("»Telefon« mit »Telefon 2« &tauschen"));
    form.txtFeld[6]->setText(QStringLiteral("Tel 030 / 12-3"));
    form.mnuInhaltEdit_Click(0);
    EXPECT_EQ(form.txtFeld[6]->text(), QStringLiteral("030/12-3"));
    form.txtFeld[6]->setText(QStringLiteral("030 123"));
    form.mnuInhaltEdit_Click(3);
    EXPECT_EQ(form.txtFeld[6]->text(), QStringLiteral("030"));
    EXPECT_EQ(form.txtFeld[7]->text(), QStringLiteral("123"));
}

TEST_F(ClipboardImportTest, NewSynonymsAssignAgainAndAnEmptyAnswerKeepsTheOld) {
    clipboard(QStringLiteral("Handy 0171 5"));
    ClipboardImportForm form;
    EXPECT_EQ(form.txtFeld[9]->text(), QString());
    form.popupPrepare(9);
    scriptedDialogs().answerText(QStringLiteral(" Handy;Natel "));
    form.mnuZurodnungSynonyme_Click();
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Synonyme für den Adressen-Import"));
    EXPECT_EQ(form.txtFeld[9]->text(), QStringLiteral("0171 5"));
    const QString file = ClipboardImportForm::synonymsFile();
    EXPECT_EQ(IniRead(file, QStringLiteral("Synonyme"), QStringLiteral("Mobiltelefon")),
              QStringLiteral("Handy;Natel"));
    scriptedDialogs().answerText(QString());
    form.mnuZurodnungSynonyme_Click();
    EXPECT_EQ(IniRead(file, QStringLiteral("Synonyme"), QStringLiteral("Mobiltelefon")),
              QStringLiteral("Handy;Natel"));
}

TEST_F(ClipboardImportTest, ExistingValuesFillOnlyEmptyRowsWithAField) {
    clipboard(QStringLiteral("Fon 111"));
    Satz_Zerlegen();
    ClipboardImportForm form;
    form.mnuZeigeEingaben_Click();
    EXPECT_EQ(form.txtFeld[6]->text(), QStringLiteral("111"));
    EXPECT_EQ(form.txtFeld[0]->text(), QStringLiteral("Alt"));
    EXPECT_EQ(form.txtFeld[13]->text(), QString());
}

} // namespace
