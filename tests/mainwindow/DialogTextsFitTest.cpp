// Every window's texts fit their controls in the font actually shown
// (Liberation in place of the design fonts): captions of labels, buttons,
// check and option boxes and frames are neither cut nor squeezed.
#include "banking/TransferForm.h"
#include "documents/Auswahl_Dokumente.h"
#include "documents/expDokument.h"
#include "env/Titel.h"
#include "exchange/ClipboardImportForm.h"
#include "exchange/ListImportForm.h"
#include "exchange/expZA.h"
#include "exchange/general_export/expAllgemein.h"
#include "fields/MsgDoppelt.h"
#include "fields/TextEditorLarge.h"
#include "journal/Aufgaben.h"
#include "journal/Monatsblatt.h"
#include "mail/expEMAIL.h"
#include "maintenance/DatenOrdner.h"
#include "maintenance/Synchronisation.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/Bildanzeige.h"
#include "mainwindow/Main.h"
#include "mainwindow/Tips.h"
#include "office/BestellCode.h"
#include "platform/ListTabStops.h"
#include "printing/Listendruck.h"
#include "printing/Umschlag.h"
#include "search/Ersetzen.h"
#include "search/ListenAnsicht.h"
#include "search/Selektion.h"
#include "search/SucheOverAll.h"
#include "services/Auswahl.h"
#include "services/Logbuch.h"
#include "services/PrinterSet.h"
#include "settings/Setup.h"
#include "settings/VersionsPruefung.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"
#include "telephony/dialling/Telewahl.h"
#include "templates/MaskEditor.h"
#include "templates/SpecialCharacters.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace {

QString shownText(QString text) {
    // "&&" shows one "&", a lone "&" marks the access key and takes no room.
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
}

// What does not fit, one line per control: "<class> <name>: <text> (<needed> > <room>)".
QStringList textsThatDoNotFit(QWidget& window) {
    QStringList faults;
    const auto report = [&](const QWidget& w, const QString& text, int needed, int room) {
        if (needed > room)
            faults << QStringLiteral("%1 %2: \"%3\" (%4 > %5)")
                          .arg(QString::fromLatin1(w.metaObject()->className()), w.objectName(), text)
                          .arg(needed)
                          .arg(room);
    };
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->width() <= 1) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap() || Qt::mightBeRichText(label->text()) || label->text().isEmpty()) continue;
            for (const QString& line : shownText(label->text()).split(u'\n'))
                report(*label, line, label->fontMetrics().horizontalAdvance(line),
                       label->contentsRect().width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            const QString text = shownText(button->text());
            // A push button's hint has a least width and a margin of its
            // own; the text must fit inside the button's frame.
            const int needed =
                qobject_cast<QPushButton*>(button)
                    ? button->fontMetrics().horizontalAdvance(text) +
                          2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button)
                    : button->sizeHint().width();
            report(*button, text, needed, button->width());
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            if (frame->title().isEmpty()) continue;
            report(*frame, shownText(frame->title()),
                   frame->fontMetrics().horizontalAdvance(shownText(frame->title())) + 8, frame->width());
        }
    }
    return faults;
}

// Texts set after the window is shown lay their controls out once the
// posted layout requests have run.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Every page of a window's tabs in turn, as the user would look at them.
QStringList textsThatDoNotFitOnAnyTab(QWidget& window) {
    window.show();
    settle();
    QStringList faults = textsThatDoNotFit(window);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            settle();
            faults << textsThatDoNotFit(window);
        }
    }
    faults.removeDuplicates();
    window.hide();
    return faults;
}

class DialogTextsFitTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
    }

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(DialogTextsFitTest, EveryWindowAtItsOpeningSize) {
    Main::instance();
    const struct {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    } windows[] = {
        {"Info", [] { return std::make_unique<Info>(); }},
        {"Tips", [] { return std::make_unique<Tips>(); }},
        {"Bildanzeige", [] { return std::make_unique<Bildanzeige>(); }},
        {"Titel", [] { return std::make_unique<Titel>(); }},
        {"expEMAIL", [] { return std::make_unique<expEMAIL>(); }},
        {"Auswahl", [] { return std::make_unique<Auswahl>(); }},
        {"ListenAnsicht", [] { return std::make_unique<ListenAnsicht>(); }},
        {"Ersetzen", [] { return std::make_unique<Ersetzen>(); }},
        {"Selektion", [] { return std::make_unique<Selektion>(); }},
        {"SucheOverAll", [] { return std::make_unique<SucheOverAll>(); }},
        {"Sonderzeichen", [] { return std::make_unique<Sonderzeichen>(); }},
        {"MaskenEdit", [] { return std::make_unique<MaskenEdit>(); }},
        {"ListImportForm", [] { return std::make_unique<ListImportForm>(); }},
        {"ClipboardImportForm", [] { return std::make_unique<ClipboardImportForm>(); }},
        {"expAllgemein", [] { return std::make_unique<expAllgemein>(); }},
        {"expZA", [] { return std::make_unique<expZA>(); }},
        {"VersionsPruefung", [] { return std::make_unique<VersionsPruefung>(); }},
        {"Setup", [] { return std::make_unique<::Setup>(); }},
        {"DatenOrdner", [] { return std::make_unique<DatenOrdner>(); }},
        {"Synchronisation", [] { return std::make_unique<Synchronisation>(); }},
        {"BestellCode", [] { return std::make_unique<BestellCode>(); }},
        {"Listendruck", [] { return std::make_unique<Listendruck>(); }},
        {"PrinterSet", [] { return std::make_unique<PrinterSet>(); }},
        {"Umschlag", [] { return std::make_unique<Umschlag>(); }},
        {"ZoomText", [] { return std::make_unique<ZoomText>(); }},
        {"FormPrnUeberweisung", [] { return std::make_unique<FormPrnUeberweisung>(); }},
        {"expDokument", [] { return std::make_unique<expDokument>(); }},
        {"Auswahl_Dokumente", [] { return std::make_unique<Auswahl_Dokumente>(); }},
        {"Logbuch", [] { return std::make_unique<Logbuch>(); }},
        {"Aufgaben", [] { return std::make_unique<Aufgaben>(); }},
        {"Monatsblatt", [] { return std::make_unique<Monatsblatt>(); }},
        {"Telewahl", [] { return std::make_unique<Telewahl>(); }},
    };
    for (const auto& w : windows) {
        std::unique_ptr<QWidget> window = w.make();
        const QStringList faults = textsThatDoNotFitOnAnyTab(*window);
        EXPECT_TRUE(faults.isEmpty())
            << w.name << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    }
}

// The duplicate-name window with the longest caption and an IBAN: both columns whole.
TEST_F(DialogTextsFitTest, TheDuplicateNameWindowShowsCaptionsAndValuesWhole) {
    Main::instance();
    MsgDoppelt& form = MsgDoppelt::instance();
    const QStringList lines = {QStringLiteral("Nachname\tMustermann"),
                               QStringLiteral("Adresse für welchen User\tBuchhaltung"),
                               QStringLiteral("IBAN\tDE89 3704 0044 0532 0130 00")};
    form.fill(QStringLiteral("Name schon vorhanden ***"),
              QStringLiteral("Dieser Name ist bereits enthalten:"), lines);
    form.show();
    settle();
    const QFontMetrics metrics(form.Liste->font());
    const auto* columns = dynamic_cast<const ListTabStopsDelegate*>(form.Liste->itemDelegate());
    ASSERT_NE(columns, nullptr);
    ASSERT_FALSE(columns->stops.isEmpty());
    for (const QString& line : lines) {
        EXPECT_LT(metrics.horizontalAdvance(line.section(u'\t', 0, 0)), columns->stops.first())
            << qPrintable(line);
        EXPECT_LE(columns->stops.first() + metrics.horizontalAdvance(line.section(u'\t', 1)),
                  form.Liste->viewport()->width())
            << qPrintable(line);
    }
    EXPECT_TRUE(textsThatDoNotFit(form).isEmpty()) << textsThatDoNotFit(form).join(u'\n').toStdString();
    form.hide();
}
