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
#include "platform/Codec.h"
#include "platform/ListTabStops.h"
#include "printing/Listendruck.h"
#include "printing/Umschlag.h"
#include "records/RecordList.h"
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
#include "support/RecordLines.h"
#include "support/TestEnv.h"
#include "telephony/dialling/Telewahl.h"
#include "templates/MaskEditor.h"
#include "templates/SpecialCharacters.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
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

// Where a control's text is drawn inside it: the part of the control that its
// parents leave visible, in the control's own coordinates.
QRect visiblePart(const QWidget& w, const QWidget& window) {
    QRect part = w.rect();
    for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget()) {
        part &= QRect(-w.mapTo(p, QPoint(0, 0)), p->size());
        if (p == &window) break;
    }
    return part;
}

// The rows of ink of a line of text drawn vertically centred in a band of
// the given height: from the tops of the dots of Ä, Ö, Ü (and accents) to the
// lowest descender. Qt centres the line's box (ascent and descent).
std::pair<int, int> inkRows(const QFontMetrics& metrics, const QString& text, int bandTop, int bandHeight) {
    const int baseline = bandTop + (bandHeight - metrics.height()) / 2 + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(text);
    return {baseline + ink.top(), baseline + ink.bottom()};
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
    // A line whose ink leaves the band it is drawn in, or the part of the
    // control that can be seen, is cut at the top or the bottom.
    const auto reportHeight = [&](const QWidget& w, const QFontMetrics& metrics, const QString& line,
                                  const QRect& band, bool topToo) {
        if (line.trimmed().isEmpty()) return;
        const QRect room = band & visiblePart(w, window);
        const auto [top, bottom] = inkRows(metrics, line, band.top(), band.height());
        if (topToo && top < room.top())
            faults << QStringLiteral("%1 %2: \"%3\" cut at the top (%4 < %5)")
                          .arg(QString::fromLatin1(w.metaObject()->className()), w.objectName(), line)
                          .arg(top)
                          .arg(room.top());
        if (bottom > room.bottom())
            faults << QStringLiteral("%1 %2: \"%3\" cut at the bottom (%4 > %5)")
                          .arg(QString::fromLatin1(w.metaObject()->className()), w.objectName(), line)
                          .arg(bottom)
                          .arg(room.bottom());
    };
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->width() <= 1) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap() || Qt::mightBeRichText(label->text()) || label->text().isEmpty()) continue;
            const QStringList lines = shownText(label->text()).split(u'\n');
            const QRect inside = label->contentsRect();
            const int lineHeight = label->fontMetrics().lineSpacing();
            const int blockTop = inside.top() + (inside.height() - lineHeight * int(lines.size())) / 2;
            for (int i = 0; i < lines.size(); ++i) {
                report(*label, lines[i], label->fontMetrics().horizontalAdvance(lines[i]),
                       std::min(inside.width(), visiblePart(*label, window).width()));
                const QRect band = lines.size() == 1 ? inside
                                                     : QRect(inside.left(), blockTop + i * lineHeight,
                                                             inside.width(), label->fontMetrics().height());
                reportHeight(*label, label->fontMetrics(), lines[i], band, false);
            }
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
            reportHeight(*button, button->fontMetrics(), text, button->rect(), false);
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            if (frame->title().isEmpty()) continue;
            report(*frame, shownText(frame->title()),
                   frame->fontMetrics().horizontalAdvance(shownText(frame->title())) + 8, frame->width());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // A value the window put into a box (a name, a street, an e-mail
            // address) can be read without scrolling; a long text may scroll.
            if (edit->text().isEmpty() || edit->text().size() > 40 || edit->echoMode() != QLineEdit::Normal)
                continue;
            const QMargins margins = edit->textMargins();
            report(*edit, edit->text(), edit->fontMetrics().horizontalAdvance(edit->text()) + 4,
                   edit->contentsRect().width() - margins.left() - margins.right() -
                       2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit));
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            // A column is at least as wide as its heading, sort symbol included.
            if (header->orientation() != Qt::Horizontal) continue;
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c)) continue;
                const QString text = header->model()->headerData(c, Qt::Horizontal).toString();
                if (text.isEmpty()) continue;
                report(*header, text, header->sectionSizeHint(c), header->sectionSize(c));
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            // A list in columns of a fixed width shows whole columns only.
            if (auto* columns = qobject_cast<QListView*>(view);
                columns && columns->isWrapping() && columns->gridSize().width() > 0)
                report(*columns, QStringLiteral("columns"),
                       columns->viewport()->width() % columns->gridSize().width(),
                       columns->gridSize().width() / 4);
            // The rows the view shows: the dots of Ä, Ö and Ü are not cut off by the row above.
            const QAbstractItemModel* model = view->model();
            if (!model) continue;
            for (int r = 0; r < std::min(model->rowCount(view->rootIndex()), 40); ++r)
                for (int c = 0; c < model->columnCount(view->rootIndex()); ++c) {
                    const QModelIndex index = model->index(r, c, view->rootIndex());
                    const QString text = index.data().toString().section(u'\t', 0, 0);
                    const QRect cell = view->visualRect(index);
                    // A row that the view scrolls away is cut by its edge, not by the row above.
                    if (text.isEmpty() || cell.top() < 0 || cell.bottom() > view->viewport()->height())
                        continue;
                    const QVariant font = index.data(Qt::FontRole);
                    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font());
                    for (QChar c : text)
                        if (!c.isSpace() && (!metrics.inFont(c) || c.category() == QChar::Other_Control))
                            faults << QStringLiteral("%1 %2: row \"%3\" shows U+%4 as an empty box")
                                          .arg(QString::fromLatin1(view->metaObject()->className()),
                                               view->objectName(), text)
                                          .arg(c.unicode(), 4, 16, QChar(u'0'));
                    const auto [top, bottom] = inkRows(metrics, text, cell.top(), cell.height());
                    if (top < cell.top() || bottom > cell.bottom())
                        faults << QStringLiteral(
                                      "%1 %2: row \"%3\" cut by its neighbours (%4..%5 outside %6..%7)")
                                      .arg(QString::fromLatin1(view->metaObject()->className()),
                                           view->objectName(), text)
                                      .arg(top)
                                      .arg(bottom)
                                      .arg(cell.top())
                                      .arg(cell.bottom());
                }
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
    Main& main = Main::instance();
    // An address with umlauts and both dates, so that the tab pages show
    // their age texts and the lists rows to read.
    main.Liste().AddItem(recordlines::make({{0, "Öffentlich"},
                                            {1, "Ärztekammer"},
                                            {2, "Übermut"},
                                            {3, "Tersteegenstraße 9"},
                                            {5, "Düsseldorf-Golzheim"},
                                            {14, "u.oesterreicher@aekno.example.de"},
                                            {15, "01.01.2020"},
                                            {16, "05.04.2021"},
                                            {23, "7"}}));
    main.Liste().setListIndex(0);
    QGuiApplication::clipboard()->setText(QStringLiteral(
        "Ärztekammer Nordrhein\r\nDr. Ülrike Österreicher\r\nTersteegenstraße 9\r\n40474 Düsseldorf\r\n"
        "Telefon 0211 43020\r\nE-Mail: ulrike.oesterreicher@aekno.example.de\r\n"));
    const struct {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    } windows[] = {
        {"Info", [] { return std::make_unique<Info>(); }},
        {"Tips", [] { return std::make_unique<Tips>(); }},
        {"Bildanzeige", [] { return std::make_unique<Bildanzeige>(); }},
        {"Titel", [] { return std::make_unique<Titel>(); }},
        {"expEMAIL", [] { return std::make_unique<expEMAIL>(); }},
        {"Auswahl",
         [] {
             // Several stock phrases, two of them chosen.
             auto pick = std::make_unique<Auswahl>();
             pick->CheckSingle->setChecked(false);
             for (const char* e : {"Angebot geschickt", "Rückruf erbeten", "Äußerst dringend"})
                 pick->Liste().AddItem(QString::fromUtf8(e));
             pick->Liste().setSelected(0, true);
             pick->Liste().setSelected(2, true);
             pick->Liste_Click();
             return pick;
         }},
        {"ListenAnsicht",
         [] {
             auto view = std::make_unique<ListenAnsicht>();
             view->TimerInit_Timer();
             return view;
         }},
        {"Ersetzen", [] { return std::make_unique<Ersetzen>(); }},
        {"Selektion", [] { return std::make_unique<Selektion>(); }},
        {"SucheOverAll", [] { return std::make_unique<SucheOverAll>(); }},
        {"Sonderzeichen", [] { return std::make_unique<Sonderzeichen>(); }},
        {"MaskenEdit", [] { return std::make_unique<MaskenEdit>(); }},
        {"ListImportForm", [] { return std::make_unique<ListImportForm>(); }},
        {"ClipboardImportForm",
         [] {
             // The boxes show the values of the current address.
             auto form = std::make_unique<ClipboardImportForm>();
             form->mnuZeigeEingaben_Click();
             return form;
         }},
        {"expAllgemein", [] { return std::make_unique<expAllgemein>(); }},
        {"expZA", [] { return std::make_unique<expZA>(); }},
        {"VersionsPruefung", [] { return std::make_unique<VersionsPruefung>(); }},
        {"Setup", [] { return std::make_unique<::Setup>(); }},
        {"DatenOrdner", [] { return std::make_unique<DatenOrdner>(); }},
        {"Synchronisation",
         [this] {
             // Two files loaded: the facts' rows ("Letzte Änderung") are shown.
             auto sync = std::make_unique<Synchronisation>();
             // File B holds two addresses more, so the list names them ("Ümit Ärger").
             for (const char* name : {"/A.dat", "/B.dat"})
                 QFile::copy(testenv::fixture(QStringLiteral("main/Kunden.dat")),
                             dir() + QLatin1String(name));
             QFile b(dir() + QStringLiteral("/B.dat"));
             if (b.open(QIODevice::Append))
                 for (const char* name : {"Öztürk", "Ärger"})
                     b.write(cp1252::encode(recordlines::make({{1, QString::fromUtf8(name)},
                                                               {2, QStringLiteral("Ümit")},
                                                               {16, QStringLiteral("02.02.2022")},
                                                               {23, QString::fromUtf8(name).left(1)}}) +
                                            QStringLiteral("\r\n")));
             b.close();
             sync->SyncFilePaths = {dir() + QStringLiteral("/A.dat"), dir() + QStringLiteral("/B.dat")};
             sync->Datei_Infos();
             sync->Differenzen_Suchen(false);
             return sync;
         }},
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
    const QStringList faults = textsThatDoNotFitOnAnyTab(main);
    EXPECT_TRUE(faults.isEmpty()) << "Main:\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    main.Liste().Clear();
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
