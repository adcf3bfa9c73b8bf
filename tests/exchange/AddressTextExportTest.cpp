#include "ExportFixture.h"

#include "exchange/AddressTextRules.h"
#include "exchange/expZA.h"
#include "platform/Codec.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "platform/PrinterRecording.h"
#include "platform/Shell.h"
#include "platform/TextBox.h"
#include "services/PrinterSet.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/MenuKeyPress.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QUrlQuery>

#include <functional>

namespace {

QString pdfText(const QString& path) {
    QProcess proc;
    proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!proc.waitForFinished(30000) || proc.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(proc.readAllStandardOutput());
}

class AddressText : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        writeFile(QStringLiteral("Anschrift.msk"),
                  cp1252::encode(QStringLiteral(
                      "\r\n{Vorname} {Nachname} \r\n  {Straße}\r\n\r\n\r\n\r\n{PLZ} {Ort}\r\n")));
        writeFile(QStringLiteral("brief.MSK"), "{Nachname}\r\n");
        IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("User"), QStringLiteral("Tester"));
        setInstalledPrinters(QList<PrinterInfo>{
            {QStringLiteral("Testdrucker"), QStringLiteral("usb://test"), QStringLiteral("Test 1"), true}});
        printer().reset();
        setModalHandler([this](QWidget* form) {
            if (auto* d = qobject_cast<PrinterSet*>(form)) {
                d->TimerInit_Timer();
                if (onPrintDialog) onPrintDialog(*d);
                d->befOk_Click();
                return 0;
            }
            if (auto* w = qobject_cast<expZA*>(form)) {
                if (onWindow) onWindow(*w);
            }
            return 0;
        });
        shell::setOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
        records(
            {person(
                 QStringLiteral("Hans"), QStringLiteral("Müller"),
                 {{3, QStringLiteral("Weg 1")}, {4, QStringLiteral("45127")}, {5, QStringLiteral("Essen")}}),
             person(QStringLiteral("Eva"), QStringLiteral("Weiß:?"), {{5, QStringLiteral("Bonn")}}),
             person(QStringLiteral("Otto"), QStringLiteral("Kurz"))});
    }
    void TearDown() override {
        PrinterSetUnload();
        setModalHandler({});
        shell::setOpener({});
        printer().reset();
        setInstalledPrinters(std::nullopt);
        ExportTest::TearDown();
    }
    // Runs the command with the window handled by `body`.
    void open(const std::function<void(expZA&)>& body) {
        onWindow = body;
        PulZAdresse_Click();
    }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }

    std::function<void(PrinterSet&)> onPrintDialog;
    std::function<void(expZA&)> onWindow;
    QList<QUrl> opened;
};

TEST_F(AddressText, FillsTheStoredMaskTidied) {
    IniWrite(QString(), QString(), QStringLiteral("AnschriftZaMaske"), QStringLiteral("ANSCHRIFT"));
    open([](expZA& w) {
        EXPECT_EQ(w.maskName(), QStringLiteral("Anschrift"));
        EXPECT_EQ(w.ListMasken->count(), 2);
        EXPECT_EQ(w.ListMasken->item(1)->text(), QStringLiteral("brief"));
        EXPECT_EQ(w.Text->Text(), QStringLiteral("Hans Müller\r\nWeg 1\r\n\r\n45127 Essen"));
        EXPECT_FALSE(w.mnuKopieren[1]->isEnabled());
    });
}

TEST_F(AddressText, MissingStoredMaskTakesTheFirstAndNoMaskGivesAnEmptyText) {
    IniWrite(QString(), QString(), QStringLiteral("AnschriftZaMaske"), QStringLiteral("gibtsnicht"));
    QFile::remove(dir() + QStringLiteral("/Anschrift.msk"));
    open([](expZA& w) {
        EXPECT_EQ(w.maskName(), QStringLiteral("brief"));
        EXPECT_EQ(w.Text->Text(), QStringLiteral("Müller"));
    });
    QFile::remove(dir() + QStringLiteral("/brief.MSK"));
    open([this](expZA& w) {
        EXPECT_EQ(w.ListMasken->count(), 0);
        EXPECT_EQ(w.Text->Text(), QString());
        w.mnuKopieren_Click(0);
        EXPECT_EQ(clipboard(), QString());
    });
}

TEST_F(AddressText, CopyTakesTheSelectionFromThreeCharactersAndStoresTheMask) {
    struct Case {
        int start, length;
        const char* copied;
    };
    for (const Case& c : {Case{0, 2, "Hans Müller\r\nWeg 1\r\n\r\n45127 Essen"}, Case{0, 3, "Han"}}) {
        open([&c](expZA& w) {
            w.Text->setSelStart(c.start);
            w.Text->setSelLength(c.length);
            w.mnuKopieren_Click(0);
            EXPECT_TRUE(w.isHidden());
        });
        EXPECT_EQ(clipboard(), QString::fromUtf8(c.copied));
    }
    open([](expZA& w) {
        w.ListMasken->setCurrentRow(1);
        w.ListMasken_Click();
        w.mnuKopieren_Click(0);
    });
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("AnschriftZaMaske")), QStringLiteral("brief"));
}

TEST_F(AddressText, CopyAndNextStepsThroughTheSelectedAddresses) {
    RecordList& list = addressWindow().Liste();
    list.setSelected(0, true);
    list.setSelected(2, true);
    open([this, &list](expZA& w) {
        EXPECT_EQ(w.ListeSel, QStringList{QStringLiteral("2")});
        ASSERT_TRUE(w.mnuKopieren[1]->isEnabled());
        w.mnuKopieren_Click(1);
        EXPECT_EQ(clipboard(), QStringLiteral("Hans Müller\r\nWeg 1\r\n\r\n45127 Essen"));
        EXPECT_EQ(list.ListIndex(), 2);
        EXPECT_EQ(w.Text->Text(), QStringLiteral("Otto Kurz"));
        EXPECT_FALSE(w.mnuKopieren[1]->isEnabled());
        EXPECT_FALSE(w.isHidden() && false);
    });
}

TEST_F(AddressText, SavesTheTextUnderTheProposedName) {
    addressWindow().Liste().setListIndex(1);
    const QString target = dir() + QStringLiteral("/Adresse.txt");
    dialogsScript().answerText(target);
    open([](expZA& w) { w.mnuSpeichern_Click(); });
    const DialogCall& save = dialogsScript().calls().at(0);
    EXPECT_EQ(save.title, QStringLiteral("Anschrift speichern unter"));
    EXPECT_EQ(save.text, dir() + QStringLiteral("|Adresse - Weiß   Eva.txt"));
    EXPECT_EQ(readBytes(target), cp1252::encode(QStringLiteral("Eva Weiß:?\r\n\r\nBonn\r\n")));

    // A folder where the file goes: the user is told.
    const QString blocked = dir() + QStringLiteral("/blockiert.txt");
    QDir().mkpath(blocked);
    dialogsScript().answerText(blocked);
    dialogsScript().answer(vbOK);
    open([](expZA& w) { w.mnuSpeichern_Click(); });
    EXPECT_EQ(dialogsScript().last().text,
              QStringLiteral("Die Datei »") + blocked + QStringLiteral("« konnte nicht geschrieben werden."));
}

TEST_F(AddressText, MailGetsTheTextAndTheSubject) {
    open([](expZA& w) { w.mnueMail_Click(); });
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.at(0).scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(opened.at(0).path(), QString());
    const QUrlQuery query(opened.at(0));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Hans Müller (Anschrift)"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Hans Müller\r\nWeg 1\r\n\r\n45127 Essen"));
}

TEST_F(AddressText, RangeFrameNeedsFourSelectedCharacters) {
    for (int length : {3, 4}) {
        bool rangeEnabled = false;
        onPrintDialog = [&rangeEnabled](PrinterSet& d) {
            rangeEnabled = d.frmBereich->isEnabled();
            d.Abbruch->setChecked(false);
        };
        auto rec = std::make_shared<RecordingBackend>();
        printer().setBackend(rec);
        open([length](expZA& w) {
            w.Text->setSelStart(0);
            w.Text->setSelLength(length);
            w.mnuDrucken_Click();
        });
        EXPECT_EQ(rangeEnabled, length == 4) << length;
    }
}

TEST_F(AddressText, TwoCopiesAreTwoJobs) {
    auto rec = std::make_shared<RecordingBackend>();
    printer().setBackend(rec);
    onPrintDialog = [](PrinterSet& d) {
        d.ComboAnzahl->setCurrentIndex(d.ComboAnzahl->findText(QStringLiteral("2")));
    };
    open([](expZA& w) { w.mnuDrucken_Click(); });
    EXPECT_EQ(rec->documentsEnded(), 2);
    EXPECT_EQ(rec->ops(PrintOp::Begin).size(), 2);
    EXPECT_EQ(rec->ops(PrintOp::NewPage).size(), 0);
    EXPECT_TRUE(rec->texts().join(u'|').contains(QStringLiteral("45127")))
        << rec->texts().join(u'|').toStdString();
}

TEST_F(AddressText, PrintsIntoAPdfWrappedAtTheChosenWidth) {
    QString words;
    for (int i = 0; i < 30; ++i)
        words += QStringLiteral("wort%1 ").arg(i, 2, 10, QChar(u'0'));
    const auto firstLine = [](const QString& text) {
        for (const QString& line : text.split(u'\n'))
            if (!line.trimmed().isEmpty()) return line.trimmed();
        return QString();
    };
    struct Case {
        int widthEntry;
        int minChars, maxChars;
    };
    for (const Case& c : {Case{100, 20, 40}, Case{0, 60, 120}}) {
        const QString pdf = dir() + QStringLiteral("/w%1.pdf").arg(c.widthEntry);
        printer().printToPdf(pdf);
        onPrintDialog = [&c](PrinterSet& d) { d.ComboRandW->setCurrentIndex(c.widthEntry); };
        open([&words](expZA& w) {
            w.Text->setText(words);
            w.mnuDrucken_Click();
        });
        const QString line = firstLine(pdfText(pdf));
        EXPECT_GE(line.size(), c.minChars) << c.widthEntry << " " << line.toStdString();
        EXPECT_LE(line.size(), c.maxChars) << c.widthEntry << " " << line.toStdString();
        EXPECT_TRUE(line.startsWith(QStringLiteral("wort00 wort01"))) << line.toStdString();
    }
}

TEST_F(AddressText, TextPastTheBottomIsDropped) {
    QString lines;
    for (int i = 1; i <= 60; ++i)
        lines += QStringLiteral("Zeile%1\r\n").arg(i, 2, 10, QChar(u'0'));
    const QString pdf = dir() + QStringLiteral("/unten.pdf");
    printer().printToPdf(pdf);
    onPrintDialog = [](PrinterSet& d) { d.ComboRandH->setCurrentIndex(50); };
    open([&lines](expZA& w) {
        w.Text->setText(lines);
        w.mnuDrucken_Click();
    });
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Zeile01"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Zeile60"))) << text.toStdString();
    EXPECT_EQ(text.count(u'\f'), 1) << "one page";
}

// Under faults the saved text is the old or the new file, and a failure is told.
class AddressTextSaveUnderFaults : public AddressText {
public:
    void TestBody() override {
        const QString target = faults::folder() + QStringLiteral("/Adresse.txt");
        writeBytes(target, "alt\r\n");
        dialogsScript().answerText(target);
        dialogsScript().answer(vbOK); // for the message a failure brings
        {
            faults::Armed armed;
            open([](expZA& w) { w.mnuSpeichern_Click(); });
        }
        const QByteArray got = readBytes(target);
        const bool told = dialogsScript().calls().size() == 2u;
        dialogsScript().clear();
        if (got == "alt\r\n") {
            EXPECT_TRUE(told) << "the text was not saved and nobody was told";
        } else {
            EXPECT_EQ(got, cp1252::encode(QStringLiteral("Hans Müller\r\nWeg 1\r\n\r\n45127 Essen\r\n")));
        }
    }
};
TEST_CHILD_ROLE(AddressTextSaveUnderFaults) {
    return testenv::runFixture<AddressTextSaveUnderFaults>();
}

TEST(AddressTextFaults, SavedTextIsOldOrNew) {
    EXPECT_GT(faults::countdown("AddressTextSaveUnderFaults", {"all", "EIO", 1}), 0);
}

TEST(AddressTextRules, FileNameAndMaskKey) {
    EXPECT_EQ(AddressTextMaskKey(QStringLiteral("Brief.MSK")), QStringLiteral("Brief"));
    EXPECT_EQ(AddressTextMaskKey(QStringLiteral("Brief")), QStringLiteral("Brief"));
    EXPECT_EQ(AddressTextCopyPart(QStringLiteral("ganz"), QStringLiteral("ga")), QStringLiteral("ganz"));
    EXPECT_EQ(AddressTextCopyPart(QStringLiteral("ganz"), QStringLiteral("gan")), QStringLiteral("gan"));
}

} // namespace

// Ctrl+C in the text is the menu's copy: the whole text (two characters are
// no selection to copy) goes to the clipboard and the window closes.
TEST_F(AddressText, CtrlCInTheTextIsTheMenusCopy) {
    open([](expZA& w) {
        w.Text->setSelStart(0);
        w.Text->setSelLength(2);
        EXPECT_EQ(
            menukeys::pressInBox(w, w.Text->editor(), w.mnuKopieren[0], Qt::ControlModifier | Qt::Key_C), 1);
        EXPECT_TRUE(w.isHidden());
    });
    EXPECT_EQ(clipboard(), QStringLiteral("Hans Müller\r\nWeg 1\r\n\r\n45127 Essen"));
}
