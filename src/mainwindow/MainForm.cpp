/*
 * Builds the inner area of the main window and places its controls from a geometry kept in twips.
 * Construction loads the design geometry, moves the shared frames, tab control, fields and
 * captions into their containers, creates the remaining controls and places everything once. After
 * that, measure() takes the current window size into the geometry and place() turns the geometry
 * into pixels; changes to the geometry belong between the two. The container table decides both
 * the parent of a field and the origin its position is counted from, so these two uses must stay
 * in step.
 */
#include "mainwindow/MainForm.h"

#include "mainwindow/MainTabWalk.h"

#include "mainwindow/Main.h"
#include "mainwindow/MainLayout.h"
#include "mainwindow/MainListView.h"
#include "mainwindow/MainToolbarTable.h"
#include "mainwindow/Photo.h"
#include "platform/Coolbar.h"
#include "platform/DisplayColours.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "records/AddressFields.h"
#include "records/RecordList.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Controls on a tab page are placed relative to the tab control; the page
// itself starts below the tab row.
constexpr double kTabPageOffset = 300;

// The family goes through DesignFontFamily, so callers name the design font even where it is not
// installed.
QFont designFont(const QString& family, double points, bool bold = false) {
    QFont f(DesignFontFamily(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Widths and heights are held at 0 or more, because a rectangle calculated for a small window may
// come out negative. Left and top may stay negative.
QRect pixels(const TwipRect& r) {
    return QRect(TwipsToPixels(r.left), TwipsToPixels(r.top), std::max(0, TwipsToPixels(r.width)),
                 std::max(0, TwipsToPixels(r.height)));
}

// Changes one role in a copy of the widget's own palette, so its other colours stay as they are.
void setColour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

// Which container each field sits in: frame number, tab page (10 + page) or
// the window itself (-1).
int fieldContainer(int field) {
    // Fields 23 and 26 are not listed and so sit directly in the inner area. A field moved to
    // another container needs its position in the geometry counted from that container; for the
    // tab pages placeFieldsAndCaptions takes off the height of the tab row.
    switch (field) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 10:
    case 21:
        return 3;
    case 7:
    case 8:
    case 12:
    case 13:
    case 14:
    case 22:
    case 24:
    case 25:
    case 33:
    case 34:
    case 35:
        return 1;
    case 0:
    case 9:
        return 2;
    case 11:
        return 10;
    case 15:
    case 16:
    case 20:
        return 11;
    case 17:
    case 18:
    case 19:
        return 12;
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32:
        return 13;
    default:
        return -1;
    }
}

// The keyboard order of the field boxes (0 is the search box).
constexpr int kFieldOrder[36] = {31, 2,  1,  3, 4,  5,  6,  9,  11, 32, 7,  20, 10, 14, 18, 77, 76, 22,
                                 23, 24, 21, 8, 19, 61, 12, 13, 74, 25, 26, 27, 28, 29, 30, 15, 16, 17};

} // namespace

QString DesignFontFamily(const QString& family) {
    // The list of installed fonts is read once, at the first call, and kept; fonts installed later
    // are not noticed. The application object must exist by then, as the font database depends on
    // it.
    static const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
    if (family.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    if (family.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    // Whatever else is missing gets the sans serif face, including Arial and MS Sans Serif.
    return QStringLiteral("Liberation Sans");
}

MainForm::MainForm(Main& m) : QObject(&m), main(m) {
    // Must come before build(), which sizes the window and places the controls from this geometry.
    geometry = MainDesignGeometry();
    build();
}

// Expects the frames, tab control, fields and captions to exist already: it gives them new parents
// and does not create them. It ends with place(), so every control that place() touches has to be
// created before that.
void MainForm::build() {
    main.setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    layout = new QVBoxLayout(&main);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    client = new QWidget(&main);
    client->setObjectName(QStringLiteral("MainClient"));
    // The layout follows the window only from 9000 twips wide and 6700 high
    // on; below that the record list and the search box would drop out of
    // sight. The window goes no smaller than the size that still shows them.
    const MainGeometry design = MainDesignGeometry();
    // Bottom edge of the search frame, a gap of 150, the list at its design height and 250 more
    // below it, all in twips.
    const double lowestList = design.rahmen0.top + design.rahmen0.height + 150 + design.liste.height + 250;
    // measure() adds 8 pixels of border to the inner width, so they are taken off here, and one
    // pixel is added to stay above the limit. At 15 twips to the pixel, 9000 gives 600 - 8 + 1 =
    // 593; measured again it is 601 pixels or 9015 twips, just over 9000.
    client->setMinimumSize(TwipsToPixels(9000) - 8 + 1, TwipsToPixels(lowestList));
    layout->addWidget(client, 1);

    coolbar = new Coolbar(ToolbarButtons(), ToolbarIcon, client);

    const QColor darkBlue(0, 0, 192);
    const QColor darkRed(192, 0, 0);
    for (int i = 0; i < 4; ++i) {
        QGroupBox& frame = main.Rahmen(i);
        frame.setParent(client);
        frame.setObjectName(QStringLiteral("Rahmen%1").arg(i));
        frame.setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
        // The caption sits in the frame's top line, as the design frames
        // draw it, so the captions of the boxes below stay clear of it.
        const QColor c = i == 0 ? darkRed : darkBlue;
        // The rule selects by object name, so the name has to be set first, and group boxes inside
        // the frame would not take over its border.
        frame.setStyleSheet(
            QStringLiteral("QGroupBox#%1 { border: 1px solid palette(mid); border-radius: 2px;"
                           " margin-top: %2px; }"
                           "QGroupBox#%1::title { subcontrol-origin: margin; left: 6px;"
                           " padding: 0 2px; color: %3; }")
                .arg(frame.objectName())
                .arg(TwipsToPixels(105))
                .arg(c.name()));
    }

    QTabWidget& tab = main.Tab1();
    tab.setParent(client);
    tab.setObjectName(QStringLiteral("Tab1"));
    for (int i = 0; i < tab.count(); ++i)
        tab.tabBar()->setTabTextColor(i, darkBlue);

    for (int i = 0; i < 36; ++i) {
        // Codes below 10 are frame numbers and codes from 10 on are tab pages: 3 is the frame
        // Rahmen(3), 12 is page 2. A code of -1 leaves the inner area as parent.
        const int c = fieldContainer(i);
        QWidget* parent = client;
        if (c >= 0 && c < 10)
            parent = &main.Rahmen(c);
        else if (c >= 10)
            parent = tab.widget(c - 10);
        TextBox& box = main.Feld(i);
        QLabel& label = main.Bezeichnung1(i);
        // Changing the parent hides a widget, so the earlier state is noted first and restored
        // below. isHidden is asked instead of isVisible because a child of a window not yet on
        // screen counts as not visible even when nobody has hidden it.
        const bool labelHidden = label.isHidden();
        const bool boxHidden = box.isHidden();
        box.setParent(parent);
        label.setParent(parent);
        box.setFont(designFont(QStringLiteral("Arial"), 8.25));
        label.setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
        box.setVisible(!boxHidden);
        label.setVisible(!labelHidden);
    }
    // These exceptions must follow the loop, which gives every box the same font.
    main.Feld(FieldCategory).setFont(designFont(QStringLiteral("Arial"), 9));
    main.Feld(FieldRemarks).setFont(designFont(QStringLiteral("Courier New"), 9.75));
    main.Feld(FieldIndex).setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    for (int i : {FieldCreated, FieldChanged})
        setColour(&main.Feld(i), QPalette::Base, ColourFromNumber(SystemColourButtonFace));
    setColour(&main.Feld(FieldIndex), QPalette::Base, ColourFromNumber(SystemColourMenu));

    const QColor grey = ColourFromNumber(SystemColourGrayText);
    for (QLabel* l : {&main.Bezeichnung2(FieldCreated), &main.Bezeichnung2(FieldChanged),
                      &main.bezInfo2(FieldBirthday)}) {
        l->setParent(tab.widget(1));
        setColour(l, QPalette::WindowText, grey);
        l->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
        // The change of parent above has hidden the label, so it has to be shown again.
        l->setVisible(true);
    }
    main.bezInfo2(FieldBirthday).setWordWrap(true);

    txtSuche = new TextBox(false, &main.Rahmen(0));
    txtSuche->setObjectName(QStringLiteral("txtSuche"));
    txtSuche->setMaxLength(35);
    txtSuche->setFont(designFont(QStringLiteral("Arial"), 8.25));
    checkSuche = new QCheckBox(&main.Rahmen(0));
    checkSuche->setObjectName(QStringLiteral("checkSuche"));
    checkSuche->setToolTip(QStringLiteral("Suche ohne Sonderzeichen"));

    listeView = new MainListView(main.Liste(), client);
    listeView->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    setColour(listeView, QPalette::Base, ColourFromNumber(SystemColourMenu));

    ProgressBar = new QProgressBar(client);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setTextVisible(false);
    ProgressBar->hide();

    BezListeStd = new QLabel(client);
    BezListeStd->setObjectName(QStringLiteral("BezListeStd"));
    BezListeStd->setFont(designFont(QStringLiteral("Arial"), 12, true));
    BezListeStd->hide();
    BezListeKom = new QLabel(client);
    BezListeKom->setObjectName(QStringLiteral("BezListeKom"));
    BezListeKom->setFont(designFont(QStringLiteral("Arial"), 8.25, true));
    BezListeKom->hide();

    Passbild = new QLabel(client);
    Passbild->setObjectName(QStringLiteral("Passbild"));
    Passbild->setScaledContents(true);
    Passbild->hide();
    PassbildContainer = new QLabel(client);
    PassbildContainer->setObjectName(QStringLiteral("PassbildContainer"));
    PassbildContainer->hide();

    // These two lists have no view of their own here; the form owns them and deletes them with
    // itself.
    ListeSort = new RecordList(this);
    ListeUnSort = new RecordList(this);

    StatusBarPanels& bar = main.StatusBar();
    bar.setParent(client);
    bar.setSizeGripEnabled(false);
    bar.setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));

    sevTray1 = new QSystemTrayIcon(this);
    const QIcon icon = ToolbarIcon(QStringLiteral("sheet"), 32);
    main.setWindowIcon(icon);
    sevTray1->setIcon(icon);

    setPhotoSurface(MainFormPhotoSurface(main, *this));

    // Intervals are in milliseconds. Nothing is started here; the clock, for one, starts in
    // formWire after its signal is connected.
    TimerAutoMakros.setInterval(501);
    ZeitTimeOut.setInterval(2001);
    zeitSuche.setInterval(333);

    // Keyboard order as designed: the search box first, then the boxes.
    std::vector<std::pair<int, QWidget*>> order;
    // Pairs each editor with its position, 0 being the search box. Only the order of the numbers
    // counts, so gaps do no harm: field 2 has position 1 and follows the search box, field 1 comes
    // next with 2, and field 15 is last with 77.
    order.emplace_back(0, txtSuche->editor());
    for (int i = 0; i < 36; ++i)
        order.emplace_back(kFieldOrder[i], main.Feld(i).editor());
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The chain is built pair by pair from the front, as Qt requires: the first of each pair must
    // already be in place. The editors also have to be in the same window, so this comes after the
    // change of parents.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
    // The same sequence is handed over together with the tab control; it is taken from the sorted
    // list so that both orders agree.
    std::vector<QWidget*> walk;
    for (const auto& entry : order)
        walk.push_back(entry.second);
    MainTabWalkInstall(main.Tab1(), walk);

    main.resize(TwipsToPixels(geometry.SW), TwipsToPixels(geometry.SH) + 22);
    // Places the controls from the design geometry, as nothing has been measured yet.
    place();
}

void MainForm::setMenuBar(QMenuBar* bar) {
    // The layout puts the bar above the inner area, which loses that height; measure() finds the
    // difference again.
    layout->setMenuBar(bar);
}

// Only reads sizes and states into the geometry and moves nothing. Call it before the layout rules
// and place(), or they work with the previous size.
void MainForm::measure() {
    const double sw = PixelsToTwips(client->width());
    const double sh = PixelsToTwips(client->height());
    geometry.SW = sw;
    geometry.SH = sh;
    // The outer size counts the window's own border and title as the design
    // did (a sizable border of 4 pixels each side, a 30-pixel caption), so
    // the margins come out as designed whatever the window manager draws.
    const double menu = main.height() - client->height();
    geometry.W = sw + PixelsToTwips(8);
    // The 38 pixels are the two borders of 4 and the caption of 30; the width above counts the two
    // borders only.
    geometry.H = sh + PixelsToTwips(int(menu)) + PixelsToTwips(38);
    geometry.minimised = main.isMinimized();
    // Asks whether the photo would show if the window did, so a window that is hidden for now does
    // not count as one without a photo.
    geometry.photoVisible = Passbild->isVisibleTo(&main);
    geometry.tabPage = main.Tab1().currentIndex();
}

void MainForm::placeFieldsAndCaptions() {
    for (int i = 0; i < 36; ++i) {
        TwipRect r = geometry.feld[i];
        const int c = fieldContainer(i);
        // Moves the field from tab control to page coordinates. The caption below is placed from
        // the shifted top and so moves with its box.
        if (c >= 10) r.top -= kTabPageOffset;
        main.Feld(i).setGeometry(pixels(r));
        // The caption starts 240 twips above the box and is 195 high, which leaves 45 between
        // them.
        TwipRect cap{geometry.bezeichnung1Left[i], r.top - 240, geometry.feld[i].width, 195};
        // A caption wider than its box may run on to the right, as a label
        // with automatic size does.
        QLabel& label = main.Bezeichnung1(i);
        const int textWidth = label.fontMetrics().horizontalAdvance(label.text()) + 2;
        QRect pr = pixels(cap);
        // Only widens: a short caption keeps the width of its box, and the 2 pixels spare the last
        // letter.
        pr.setWidth(std::max(pr.width(), textWidth));
        label.setGeometry(pr);
    }
    const TwipRect age15{geometry.bezeichnung2Left[15], 1080 - kTabPageOffset, 1215, 255};
    const TwipRect age16{geometry.bezeichnung2Left[16], 2040 - kTabPageOffset, 1215, 255};
    // The labels return to their design place on every run, so the corrections below start afresh
    // and do not add up from one resize to the next.
    main.Bezeichnung2(FieldCreated).setGeometry(pixels(age15));
    main.Bezeichnung2(FieldChanged).setGeometry(pixels(age16));
    // The design width was measured in another font: the age text must fit
    // in the font shown ("vor 99999 Tg." is the longest it gets). The page
    // below the tab row is lower than the design's, whose lowest label ends
    // at the control's edge: a label that would reach below the page moves
    // up until the page shows its text whole.
    const QTabWidget& tab = main.Tab1();
    // What the page really offers: the control's height less the tab row and the frame at top and
    // bottom.
    const int pageHeight = tab.height() - tab.tabBar()->sizeHint().height() -
                           2 * tab.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &tab);
    for (QLabel* age : {&main.Bezeichnung2(FieldCreated), &main.Bezeichnung2(FieldChanged)}) {
        const int needed = age->fontMetrics().horizontalAdvance(QStringLiteral("vor ~99999 Tg.")) + 4;
        if (age->width() < needed) age->resize(needed, age->height());
        // Cuts a tall label down to one line of text, so that it has to move up no further than
        // necessary.
        const int height = std::min(age->height(), age->fontMetrics().height() + 2);
        // The lower edge may reach the end of the page but not pass it. With a page of 100 pixels
        // and a label 15 high, a top of 92 becomes 85, while a top of 60 stays.
        age->setGeometry(age->x(), std::min(age->y(), pageHeight - height), age->width(), height);
    }
    main.bezInfo2(FieldBirthday).setGeometry(pixels(TwipRect{120, 1080 - kTabPageOffset, 2895, 375}));
}

// Uses the geometry as it stands and does no measuring. The toolbar and the status bar are the
// exception: they follow the inner area's present size directly.
void MainForm::place() {
    coolbar->setGeometry(0, 0, client->width(), TwipsToPixels(450));
    // The third frame has a fixed place; the others come from the geometry and can move with the
    // window.
    const TwipRect frames[4] = {geometry.rahmen0, geometry.rahmen1, TwipRect{120, 3480, 2415, 1575},
                                geometry.rahmen3};
    for (int i = 0; i < 4; ++i)
        main.Rahmen(i).setGeometry(pixels(frames[i]));
    main.Tab1().setGeometry(pixels(geometry.tab1));
    placeFieldsAndCaptions();
    txtSuche->setGeometry(pixels(TwipRect{120, 240, 1935, 285}));
    checkSuche->setGeometry(pixels(TwipRect{2040, 260, 255, 255}));
    listeView->setGeometry(pixels(geometry.liste));
    ProgressBar->setGeometry(pixels(geometry.progressBar));
    Passbild->setGeometry(pixels(geometry.passbild));
    PassbildContainer->setGeometry(pixels(TwipRect{9840, 3480, 615, 375}));
    StatusBarPanels& bar = main.StatusBar();
    const int barHeight = TwipsToPixels(255) + 4;
    bar.setGeometry(0, client->height() - barHeight, client->width(), barHeight);
    // The order matters: the status bar comes above controls that reach into it, and the progress
    // bar, raised last, stays visible on top of the bar.
    bar.raise();
    ProgressBar->raise();
}
