/*
 * Shows the splash window and drives the program's start from its timer. TitelStart creates and
 * loads the form; the first counted tick runs handOver, which calls the installed function, and a
 * later tick unloads the splash. If no other window is visible by then, the application quits.
 * Messages during the start can run an event loop in which the form disappears, so code after such
 * calls checks a guarded pointer before touching it. The hand-over function has to be installed
 * before the first tick, or nothing is opened.
 */
#include "env/Titel.h"
#include "env/CommandLine.h"

#include "env/DebugLog.h"
#include "env/Folders.h"
#include "env/ProgramVersion.h"
#include "env/RunState.h"
#include "env/SplashPictures.h"
#include "env/Statistics.h"
#include "env/ini/Ini.h"
#include "platform/Twips.h"

#include "common/EnvironmentChecks.h"
#include "common/FilePaths.h"
#include "common/SoundsKeys.h"
#include "platform/Clock.h"
#include "platform/Keys.h"
#include "platform/Random.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QThread>

namespace {

TitelHandOver& titelHandOver() {
    static TitelHandOver handOver;
    return handOver;
}

// Becomes null by itself when the form is deleted, and is cleared earlier by TitelUnload.
QPointer<Titel> g_titel;

const QString kTitle = QStringLiteral("Korvins-Verzalen");
constexpr int kInnerWidth = 5610, kInnerHeight = 3435;

QLabel* label(QWidget* parent, int left, int top, int width, int height, const QString& font, double points) {
    auto* l = new QLabel(parent);
    l->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    QFont f(font);
    f.setPointSizeF(points);
    l->setFont(f);
    l->setWordWrap(true);
    return l;
}

// The label belongs to the parent and starts hidden; whoever needs the picture places and shows
// it.
QLabel* picture(QWidget* parent, const QPixmap& pixmap, int shownWidth, int shownHeight) {
    auto* l = new QLabel(parent);
    l->setPixmap(pixmap.scaled(shownWidth, shownHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    l->resize(shownWidth, shownHeight);
    l->setScaledContents(true);
    l->hide();
    return l;
}

bool debugWordGiven() {
    // Joining the arguments finds the word anywhere, in any letter case, even inside a longer
    // argument.
    return commandLine().arguments.join(u' ').toLower().contains(QStringLiteral("#debug"));
}

// Some window other than the splash that the user can see.
bool anotherWindowShown(const QWidget* splash) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != splash && w->isVisible()) return true;
    }
    return false;
}

} // namespace

Titel::Titel(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setAutoFillBackground(false);
    setToolTip(QStringLiteral("Korvins-Verzalen wird gestartet. Einen Moment bitte."));
    resize(TwipsToPixels(kInnerWidth), TwipsToPixels(kInnerHeight));
    bezInfoDo = label(this, 1560, 3000, 3975, 495, QStringLiteral("MS Sans Serif"), 8.25);
    bezInfoDo->setText(QStringLiteral("Stelle Programmumgebung zusammen..."));
    bezInfoGross = label(this, 4920, 600, 1320, 240, QStringLiteral("Arial"), 9.75);
    bezInfoGross->hide();
    BezAutor = label(this, 120, 1320, 5415, 495, QStringLiteral("MS Sans Serif"), 8.25);
    Anzeige = picture(this, SparklePicture(), TwipsToPixels(480), TwipsToPixels(480));
    const QPixmap emblem = EmblemPicture();
    Emblem0 = picture(this, emblem, emblem.width(), emblem.height());
    // The position in ImageFeier is the picture number, which lets Form_Load index it with the
    // result of SeasonalPictureIndex.
    for (int i = 0; i < int(ImageFeier.size()); ++i)
        ImageFeier[i] = picture(this, SeasonalPicture(i), TwipsToPixels(480), TwipsToPixels(480));
    Zeit.setInterval(200);
    connect(&Zeit, &QTimer::timeout, this, &Titel::Zeit_Timer);
    // Ticks arrive only once an event loop runs, so Form_Load normally finishes before the first
    // one.
    Zeit.start();
}

void Titel::Form_Load() {
    StartTick = TickCount();
    // The one seeding of the run's random generator.
    Randomize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    ProgramVersion();
    Emblem0->move(TwipsToPixels(180), height() - Emblem0->height() - TwipsToPixels(100));
    Emblem0->show();
    BezAutor->setText(CopyrightLineFormat(MakerNotice()));
    bezInfoDo->setText(QStringLiteral("Lade Programm Version ") + VersionText);
    // Has to follow the sizing of the form and the placing of BezAutor, since both are measured
    // for the drawing.
    drawBackground();
    const int season = SeasonalPictureIndex(today());
    if (season >= 0) {
        QLabel* p = ImageFeier[season];
        p->move(width() - TwipsToPixels(100) - p->width(), height() - p->height() - TwipsToPixels(120));
        p->show();
    }
    // The first INI access of the run: the folders are set up here.
    const bool hide = Val(IniRead({}, {}, QStringLiteral("TitelAus"), QStringLiteral("0"))) == 1;
    // Holding Ctrl brings the splash up even with TitelAus=1, so that the key combinations read by
    // Zeit_Timer have somewhere to show their texts.
    m_shownAtStart = !hide || IsCtrlDown();
}

// Draws title and separator once into an image, which paintEvent then only copies.
void Titel::drawBackground() {
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels, and its ratio lets the painter go on in logical ones:
    // at a ratio of 2 it has twice the width and height.
    m_background = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    m_background.setDevicePixelRatio(ratio);
    m_background.fill(QColor(192, 192, 192));
    QPainter p(&m_background);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSizeF(12);
    const int available = width() - TwipsToPixels(900);
    const double measured = QFontMetricsF(font).horizontalAdvance(kTitle);
    // Scales the 12 point measurement to the room available, with 36 points as the limit. For 300
    // pixels of room, a measured width of 150 gives 24 points, while 80 would give 45 and is held
    // at 36. The test avoids a division by zero.
    if (measured > 0) font.setPointSizeF(qMin(36.0, available * font.pointSizeF() / measured));
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const double x = (width() - metrics.horizontalAdvance(kTitle)) / 2;
    // Centres the line in the top 1200 twips; drawText expects the baseline, hence the added
    // ascent.
    const double y = (TwipsToPixels(1200) - metrics.height()) / 2 + metrics.ascent();
    p.setPen(QColor(102, 102, 102));
    p.drawText(QPointF(x, y), kTitle);
    p.setPen(QColor(255, 153, 51));
    // The orange text lies 2 pixels up and left of the grey one, which is left showing as its
    // shadow.
    p.drawText(QPointF(x - 2, y - 2), kTitle);
    // The engraved separator above the notice.
    const int lineY = BezAutor->y() - TwipsToPixels(120);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(BezAutor->x(), lineY, BezAutor->x() + BezAutor->width(), lineY);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(BezAutor->x(), lineY + 1, BezAutor->x() + BezAutor->width(), lineY + 1);
    update();
}

void Titel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Plain grey covers a paint that comes before drawBackground has run.
    if (m_background.isNull())
        p.fillRect(rect(), QColor(192, 192, 192));
    else
        p.drawImage(0, 0, m_background);
}

void Titel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void Titel::Form_Resize() {
    // Takes effect once, and not while the form is hidden, as during the resize in the
    // constructor.
    if (m_resized || !isVisible()) return;
    // Set before the window state changes below: that change can cause another resize, which would
    // overwrite the state just noted.
    m_resized = true;
    const Qt::WindowStates state = windowState();
    // 1 is minimised, 2 maximised, 0 normal; minimised wins if both flags are set. handOver passes
    // the value on.
    StartWindowState = state & Qt::WindowMinimized ? 1 : state & Qt::WindowMaximized ? 2 : 0;
    setWindowState(Qt::WindowNoState);
}

QString Titel::FolderOverviewText() {
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Im welchem Ordner wird was erwartet:") + crlf + crlf +
           QStringLiteral("- Programm:") + crlf + QStringLiteral("   ") + ProgramFolder() + crlf + crlf +
           QStringLiteral("- Daten:") + crlf + QStringLiteral("   ") + DataFolder() + crlf;
}

void Titel::Zeit_Timer() {
    TickNumber += 1;
    StepRunner run(QStringLiteral("Es ist ein Fehler beim Aufbau des Titelbildes aufgetreten #") +
                   QString::number(double(TickNumber)));
    // Undoes the bold red that step 5 may have set on an earlier tick.
    run.step(2, [this] {
        QFont f = bezInfoDo->font();
        f.setBold(false);
        bezInfoDo->setFont(f);
        bezInfoDo->setStyleSheet(QStringLiteral("color: black;"));
    });
    run.step(3, [this] {
        if (TickNumber <= 1 && IsCtrlDown() && !IsShiftDown() && !IsAltDown()) {
            bezInfoDo->setText(UsageStatisticsText(2));
            // Back to 0, this tick skips the hand-over below and the next one counts as the first
            // again. The start waits in this way for as long as the keys are held.
            TickNumber = 0;
        }
    });
    run.step(4, [this] {
        // Step 3 demands that Alt is up, so the two steps exclude each other.
        if (TickNumber <= 1 && IsCtrlDown() && IsAltDown()) {
            const QString text = FolderOverviewText();
            Emblem0->hide();
            bezInfoGross->setAutoFillBackground(true);
            bezInfoGross->setText(text);
            bezInfoGross->setGeometry(TwipsToPixels(120), BezAutor->y(), width() - TwipsToPixels(240),
                                      height());
            bezInfoGross->show();
            bezInfoGross->raise();
            TickNumber = 0;
        }
    });
    run.step(5, [this] {
        // Goes on with Ctrl and Shift held or with the word on the command line; this step does
        // not hold the start back.
        if (!(IsCtrlDown() && IsShiftDown()) && !debugWordGiven()) return;
        DebugModeSet(true);
        bezInfoDo->setText(QStringLiteral("Das Debug-Logbuch ist aktiviert:\r\n") + DebugLogPath());
        QFont f = bezInfoDo->font();
        f.setBold(true);
        bezInfoDo->setFont(f);
        bezInfoDo->setStyleSheet(QStringLiteral("color: rgb(255, 64, 64);"));
        // Limited to the first tick, because later ones would delete what this run has already
        // logged.
        if (TickNumber <= 1 && FileExists(DebugLogPath())) QFile::remove(DebugLogPath());
    });
    if (TickNumber == 1) {
        QPointer<Titel> self(this);
        // A message of the main window's start-up runs its own event loop: the
        // splash must not tick on and unload itself meanwhile, or closing the
        // message would leave no window and end the run.
        const bool ticking = Zeit.isActive();
        Zeit.stop();
        run.step(6, [this] { handOver(); });
        if (self && ticking) Zeit.start();
        // The splash may be gone now: nothing of it is touched any more, but a
        // start the user cancelled must not leave a process without a window.
        if (run.left() && !anotherWindowShown(self)) {
            // The form may be deleted here, so only the local runner and the guarded pointer were
            // asked. TitelUnload works from g_titel and returns at once when that is null.
            TitelUnload();
            QCoreApplication::quit();
        }
        // Leaves before the test below, which would read a member of a form that may no longer
        // exist.
        return;
    }
    if (TickNumber >= 2 && !run.left()) {
        // Asked before the unload, with the splash itself left out of the search.
        const bool alone = !anotherWindowShown(this);
        TitelUnload();
        if (alone) QCoreApplication::quit();
    }
}

void Titel::handOver() {
    QElapsedTimer pause;
    pause.start();
    // Blocks the thread for at least 100 ms; no events are handled meanwhile.
    while (pause.elapsed() < 100)
        QThread::msleep(10);
    Anzeige->move(TwipsToPixels(300) + int((width() - TwipsToPixels(600)) * Rnd()),
                  TwipsToPixels(300) + int((BezAutor->y() - TwipsToPixels(600)) * Rnd()));
    Anzeige->show();
    // Painting at once is needed because show only schedules it, and the call below may keep the
    // event loop waiting.
    Anzeige->repaint();
    // Stays empty with NoWinStateSet=1, which tells the receiver that there is no window state to
    // apply.
    std::optional<int> state;
    if (IniRead({}, {}, QStringLiteral("NoWinStateSet"), QStringLiteral("0")) != QLatin1String("1"))
        state = StartWindowState;
    if (const TitelHandOver& open = titelHandOver()) open(state);
}

Titel* TitelForm() {
    return g_titel.data();
}

Titel* TitelStart() {
    auto* titel = new Titel();
    // Registered before Form_Load, so that TitelForm and TitelUnload already work if a message box
    // runs events during the load.
    g_titel = titel;
    const QPointer<Titel> alive(titel);
    titel->Form_Load();
    // A message during the start (a setting that could not be stored) runs
    // the start on inside its box: the form may be unloaded and gone by now.
    if (!alive || g_titel != titel) return g_titel.data();
    if (titel->ShownAtStart()) titel->show();
    return titel;
}

void TitelUnload() {
    if (!g_titel) return;
    Titel* titel = g_titel.data();
    // Cleared first, which makes a second call return at once.
    g_titel = nullptr;
    titel->Zeit.stop();
    titel->hide();
    // Deletion is put off to the event loop because Zeit_Timer calls this from inside the form;
    // deleting directly would destroy the object whose method is still running.
    titel->deleteLater();
}

// Replaces a function installed earlier; an empty one makes handOver skip the call.
void TitelHandOverSet(TitelHandOver handOver) {
    titelHandOver() = std::move(handOver);
}
