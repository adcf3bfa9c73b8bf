/*
 * Opens one text in a larger modal editor and gives it back only when the user accepts.
 * ZoomTextAsk copies text, length limit, selection and looks from a source box into a ZoomText
 * window, shows it and then reads the hidden check box Abbruch to return either the text or
 * nothing. ZoomTextEdit puts the result straight into the box, while mnuZoom_Click stores a real
 * change through the record functions. While the window is open, the timer ZeitInfo refreshes the
 * counters and the gauge. Font size and window position are stored on acceptance alone.
 */
#include "fields/TextEditorLarge.h"

#include "common/QuotedTextSelect.h"
#include "env/FontTexts.h"
#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "fields/TextEditorLargeRules.h"
#include "platform/Clock.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/VbRuntime.h"
#include "records/ActiveField.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/RecordDisplay.h"
#include "records/RecordsState.h"
#include "services/LinkOpen.h"
#include "services/TextBlockPrint.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

QAction* addEntry(QMenu* menu, const QString& caption, const QKeySequence& key = {}) {
    QAction* a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
}

} // namespace

ZoomText::ZoomText(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ZoomText"));
    setWindowTitle(QStringLiteral("Zoom"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    menuBar = new QMenuBar(this);
    QMenu* zoom = menuBar->addMenu(QStringLiteral("&Zoom"));
    connect(addEntry(zoom, QStringLiteral("&Ok"), Qt::Key_F12), &QAction::triggered, this,
            &ZoomText::mnuOk_Click);
    connect(addEntry(zoom, QStringLiteral("&Abbrechen")), &QAction::triggered, this,
            &ZoomText::mnuAbbrechen_Click);
    QMenu* text = menuBar->addMenu(QStringLiteral("&Text"));
    connect(addEntry(text, QStringLiteral("&Ausdrucken"), QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, &ZoomText::mnuTxtPrint_Click);
    QMenu* font = menuBar->addMenu(QStringLiteral("&Schrift"));
    // The order is the index that mnuSchriftSize_Click passes on to ZoomFontSizeStep: 0 smaller, 1
    // larger, 2 for 12 and 3 for 15 points.
    const struct {
        const char* caption;
        Qt::Key key;
    } sizes[] = {{"&Kleiner", Qt::Key_F5},
                 {"&Größer", Qt::Key_F6},
                 {"12 Punkt", Qt::Key_F7},
                 {"15 Punkt", Qt::Key_F8}};
    for (int i = 0; i < 4; ++i)
        connect(addEntry(font, QString::fromUtf8(sizes[i].caption), sizes[i].key), &QAction::triggered, this,
                [this, i] { mnuSchriftSize_Click(i); });
    layout->setMenuBar(menuBar);

    m_inner = new QWidget(this);
    layout->addWidget(m_inner, 1);
    StatusBar = new StatusBarPanels(this);
    StatusBar->addPanel(QStringLiteral("Status"), QStringLiteral("Status"),
                        QStringLiteral("Allgemeiner Hinweis"), PanelAutoSize::Spring);
    StatusBar->addPanel(QStringLiteral("Position"), QString(), QStringLiteral("Aktuelle Position"));
    StatusBar->addPanel(QStringLiteral("Prozent"), QString(), QStringLiteral("Auslastung der Eingabe"));
    layout->addWidget(StatusBar);

    Text = new TextBox(true, m_inner);
    Text->setMaxLength(1024);
    Text->setGeometry(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(4095), TwipsToPixels(3615));
    Text->editor()->installEventFilter(this);
    // A QPlainTextEdit gets its mouse events through the viewport but its keys directly, so the
    // filter has to sit on both.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(Text->editor()))
        plain->viewport()->installEventFilter(this);
    befOk = new QPushButton(QStringLiteral("&Ok"), m_inner);
    befOk->setGeometry(TwipsToPixels(4440), TwipsToPixels(120), TwipsToPixels(1215), TwipsToPixels(495));
    befAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), m_inner);
    befAbbrechen->setGeometry(TwipsToPixels(4440), TwipsToPixels(720), TwipsToPixels(1215),
                              TwipsToPixels(495));
    // Ordered by action index, not by place: the entry for 12 comes last but stands between the
    // other two.
    const struct {
        const char* caption;
        const char* tip;
        int left, width;
    } buttons[] = {{"", "Schrift kleiner", 4440, 375},
                   {"", "Schrift größer", 4440 + 375 + 495, 375},
                   {"12", "Schriftgröße auf 12", 4440 + 375, 495}};
    for (int i = 0; i < 3; ++i) {
        befFontSize[i] = new QPushButton(QString::fromUtf8(buttons[i].caption), m_inner);
        befFontSize[i]->setToolTip(QString::fromUtf8(buttons[i].tip));
        befFontSize[i]->setGeometry(TwipsToPixels(buttons[i].left), TwipsToPixels(1560),
                                    TwipsToPixels(buttons[i].width), TwipsToPixels(375));
        connect(befFontSize[i], &QPushButton::clicked, this, [this, i] { befFontSize_Click(i); });
    }
    befFontSize[0]->setText(QStringLiteral("−"));
    befFontSize[1]->setText(QStringLiteral("+"));
    bezProzent = new QLabel(QStringLiteral("%"), m_inner);
    bezProzent->setGeometry(TwipsToPixels(4440), TwipsToPixels(2160), TwipsToPixels(1215),
                            TwipsToPixels(255));
    ShapeProzent1 = new QFrame(m_inner);
    ShapeProzent1->setFrameShape(QFrame::Box);
    ShapeProzent1->setGeometry(TwipsToPixels(4440), TwipsToPixels(2400), TwipsToPixels(1215),
                               TwipsToPixels(135));
    ShapeProzent2 = new QFrame(m_inner);
    // Without this the widget would not paint the palette colour. Its width starts at 0 and is set
    // by ZeitInfo_Timer.
    ShapeProzent2->setAutoFillBackground(true);
    QPalette gauge = ShapeProzent2->palette();
    gauge.setColor(QPalette::Window, QColor(0, 0, 192));
    ShapeProzent2->setPalette(gauge);
    ShapeProzent2->setGeometry(TwipsToPixels(4440), TwipsToPixels(2400), 0, TwipsToPixels(135));
    Abbruch = new QCheckBox(QStringLiteral("Abbruch"), m_inner);
    Abbruch->hide();

    connect(befOk, &QPushButton::clicked, this, &ZoomText::befOk_Click);
    connect(befAbbrechen, &QPushButton::clicked, this, &ZoomText::befAbbrechen_Click);
    // The first tick comes after 3 milliseconds, so the counters are filled almost at once; its
    // handler then slows the timer to one second.
    ZeitInfo.setInterval(3);
    connect(&ZeitInfo, &QTimer::timeout, this, &ZoomText::ZeitInfo_Timer);
    resize(TwipsToPixels(6840),
           TwipsToPixels(4770) + menuBar->sizeHint().height() + StatusBar->sizeHint().height());
    // Must stay last: it sets the font on Text and starts the timer, whose handler uses the
    // widgets built above.
    Form_Load();
}

double ZoomText::fontSize() const {
    return Text->font().pointSizeF();
}

void ZoomText::setFontSize(double points) {
    QFont f = Text->font();
    f.setPointSizeF(points);
    Text->setFont(f);
    Text->editor()->setFont(f);
}

void ZoomText::Form_Load() {
    StepRunner run(QStringLiteral("ZoomText.Form_Load"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        // Kept in hundredths of a point, so the default 1300 means 13 points; mnuOk_Click
        // multiplies by 100 again. A value that is not above 0 leaves the font as it is.
        const double size = Val(IniRead({}, {}, QStringLiteral("ZoomFntSize"), QStringLiteral("1300"))) / 100;
        if (size > 0) setFontSize(size);
    });
    run.step(2, [&] { WindowPosLoad(this, QStringLiteral("Zoom")); });
    run.step(3, [&] {
        if (QWidget* window = addressWindow().widget()) setWindowIcon(window->windowIcon());
    });
    run.step(4, [&] { ZeitInfo.start(); });
}

void ZoomText::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void ZoomText::Form_Resize() {
    const int innerWidth = m_inner->width();
    // The status bar lies outside m_inner; its height is added here and taken off again below, so
    // the text box ends up with m_inner's height less two margins.
    const int innerHeight = m_inner->height() + StatusBar->height();
    // In a window no wider than three buttons the side column and the text width stay as they are,
    // which keeps the width from going negative.
    if (3 * befOk->width() < innerWidth) {
        // The same gap stands left, right and between: with a width of 456, a gap of 8 and buttons
        // of 81 the column starts at 367, and the text box, 351 wide, ends at 359.
        const int left = innerWidth - Text->x() - befOk->width();
        for (QWidget* w : {static_cast<QWidget*>(befOk), static_cast<QWidget*>(befAbbrechen),
                           static_cast<QWidget*>(ShapeProzent1), static_cast<QWidget*>(ShapeProzent2),
                           static_cast<QWidget*>(bezProzent), static_cast<QWidget*>(befFontSize[0])})
            w->move(left, w->y());
        // The rightmost of the three takes the remainder of the division: 83 pixels are split into
        // 27, 27 and 29.
        const int third = befOk->width() / 3;
        befFontSize[0]->resize(third, befFontSize[0]->height());
        befFontSize[2]->setGeometry(left + third, befFontSize[2]->y(), third, befFontSize[2]->height());
        befFontSize[1]->setGeometry(left + 2 * third, befFontSize[1]->y(), befOk->width() - 2 * third,
                                    befFontSize[1]->height());
        Text->resize(innerWidth - 3 * Text->x() - befOk->width(), Text->height());
    }
    if (3 * befOk->height() < innerHeight)
        Text->resize(Text->width(), innerHeight - 2 * Text->y() - StatusBar->height());
}

void ZoomText::mnuOk_Click() {
    IniWrite({}, {}, QStringLiteral("ZoomFntSize"), Format(fontSize() * 100, QStringLiteral("0")));
    WindowPosSave(this, QStringLiteral("Zoom"));
    Abbruch->setChecked(false);
    hide();
}

// Writes neither font size nor window position, so a cancelled session changes nothing for the
// next one.
void ZoomText::mnuAbbrechen_Click() {
    Abbruch->setChecked(true);
    hide();
}

void ZoomText::closeEvent(QCloseEvent* event) {
    // The close box accepts; the caller's unload goes ahead.
    event->ignore();
    mnuOk_Click();
}

// Esc drops the edit, whereas the close box keeps it.
void ZoomText::reject() {
    mnuAbbrechen_Click();
}

void ZoomText::befFontSize_Click(int index) {
    mnuSchriftSize_Click(index);
    Text->editor()->setFocus();
}

void ZoomText::mnuSchriftSize_Click(int index) {
    // The size read back can differ from the one requested, and ZoomFontSizeStep goes by the one
    // read back.
    ZoomFontSizeStep(index, fontSize(), [this](double requested) {
        setFontSize(requested);
        return fontSize();
    });
}

void ZoomText::ZeitInfo_Timer() {
    ZeitInfo.setInterval(1000);
    const ZoomCounters c = ZoomCountersFor(Text->Text(), Text->SelStart(), Text->MaxLength());
    StatusPanel& position = StatusBar->panel(QStringLiteral("Position"));
    if (position.text() != c.positionText) {
        position.setText(c.positionText);
        position.setToolTipText(c.positionToolTip);
    }
    bezProzent->setText(c.percentText);
    bezProzent->setToolTip(c.percentToolTip);
    // The fraction never exceeds 1, so the bar stays inside its frame: half full in a frame of 80
    // pixels gives 40.
    ShapeProzent2->resize(int(ShapeProzent1->width() * c.gaugeFraction), ShapeProzent2->height());
    StatusPanel& percent = StatusBar->panel(QStringLiteral("Prozent"));
    percent.setText(c.percentText);
    percent.setToolTipText(c.percentToolTip);
    StatusBar->panel(QStringLiteral("Status")).setText(QStringLiteral("Bereit"));
}

void ZoomText::mnuTxtPrint_Click() {
    Printer& p = printer();
    p.setScaleMode(vbCentimeters);
    p.Print(QStringLiteral(" "));
    FontCopy(Text);
    TextBlockPrint(p, windowTitle() + QStringLiteral("\r\n\r\n") + Text->Text(), 2, 1, -1, -1);
    p.EndDoc();
}

// The codes are those of the control characters: D is the 4th letter and U the 21st. eventFilter
// calls this with them and, on true, keeps the key from the editor.
bool ZoomText::Text_KeyPress(int keyAscii) {
    if (keyAscii == 4) {
        Text->setSelText(Format(today(), QStringLiteral("dd.mm.yyyy")) + u' ');
        return true;
    }
    if (keyAscii == 21) {
        // In VB format strings nn stands for minutes, since mm is the month.
        Text->setSelText(Format(now(), QStringLiteral("hh:nn")) + u' ');
        return true;
    }
    return false;
}

namespace {

// The word a double click selects, as the Windows edit box takes it: up to
// the blanks and line breaks on either side, so that an address such as
// "anna.weiss@example.de" is one word and not three.
void blankWordSelect(const QString& text, int& start, int& length) {
    auto blank = [&](int i) { return text[i].isSpace(); };
    int from = start;
    int to = start + length;
    // The bounds are tested before the character, so text[i] stays in range. In "see a.b.c now" a
    // selection of b at 6 grows to start 4 and length 5.
    while (from > 0 && !blank(from - 1))
        --from;
    while (to < text.size() && !blank(to))
        ++to;
    start = from;
    length = to - from;
}

} // namespace

void ZoomText::Text_DblClick() {
    int start = Text->SelStart();
    int length = Text->SelLength();
    const QString text = Text->Text();
    // A selection that is empty or holds white space is left as it is; part of a word is widened
    // to the blanks around it.
    if (length > 0 && !text.mid(start, length).contains(QRegularExpression(QStringLiteral("\\s")))) {
        blankWordSelect(text, start, length);
        Text->setSelStart(start);
        Text->setSelLength(length);
    }
    // Runs on the widened selection; on true, the start and length it leaves are selected instead.
    if (QuotedTextSelect(Text->Text(), start, length)) {
        Text->setSelStart(start);
        Text->setSelLength(length);
    }
    LinkOpen(Trim(Text->SelText()));
}

bool ZoomText::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text->editor() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::ControlModifier) {
            if (key->key() == Qt::Key_D && Text_KeyPress(4)) return true;
            if (key->key() == Qt::Key_U && Text_KeyPress(21)) return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched != Text->editor()) {
        // After the box's own word selection.
        const bool handled = QObject::eventFilter(watched, event);
        // A filter sees the event before the widget does, so a direct call would read the
        // selection from before the double click; the queued one runs once the event loop is
        // reached again.
        QMetaObject::invokeMethod(
            this, [this] { Text_DblClick(); }, Qt::QueuedConnection);
        return handled;
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<QString> ZoomTextAsk(const TextBox& source, const QString& caption) {
    ZoomText zoom(addressWindow().widget());
    zoom.Text->setText(source.Text());
    zoom.Text->setMaxLength(source.MaxLength());
    zoom.Text->setSelStart(source.SelStart());
    zoom.Text->setSelLength(source.SelLength());
    QFont f = source.editor()->font();
    if (!source.MultiLine()) {
        // A one-line text reads best in a fixed font, its characters counted.
        f.setFamily(QStringLiteral("Courier New"));
        f.setBold(true);
    }
    // The size is this window's own stored one, not that of the source.
    f.setPointSizeF(zoom.fontSize());
    zoom.Text->setFont(f);
    zoom.Text->editor()->setFont(f);
    zoom.Text->editor()->setPalette(source.editor()->palette());
    zoom.setWindowTitle(caption);
    showModal(&zoom);
    // An empty optional means cancelled; an accepted empty text comes back as an empty string, so
    // callers can tell clearing from cancelling.
    if (zoom.Abbruch->isChecked()) return std::nullopt;
    QString text = zoom.Text->Text();
    if (!source.MultiLine()) text = ZoomLineBreaksRemove(text);
    return text;
}

bool ZoomTextEdit(TextBox& source, const QString& caption) {
    const std::optional<QString> text = ZoomTextAsk(source, caption);
    if (text) source.setText(*text);
    return bool(text);
}

// Nothing is put in place of a break, so "Weg" and "5" on two lines become "Weg5".
QString ZoomLineBreaksRemove(const QString& text) {
    QString t = text;
    t.remove(QStringLiteral("\r\n"));
    // The editor's own line ends, should the text come back with them.
    t.remove(u'\n');
    t.remove(u'\r');
    return t;
}

void mnuZoom_Click() {
    AddressWindow& main = addressWindow();
    const int index = ActiveFieldBox() ? ActiveFieldIndex : int(FieldRemarks);
    TextBox& box = main.Feld(index);
    const QString before = box.Text();
    const QString caption =
        main.widget()->windowTitle() + QStringLiteral(" - Zoom (") + main.Bezeichnung1(index).text() + u')';
    // For a one-line box the breaks are already gone from the result, so pressing just Enter
    // counts as no change.
    const std::optional<QString> text = ZoomTextAsk(box, caption);
    // A locked box is shown, never changed.
    if (text && !box.Locked() && *text != before) {
        // The field takes the text first, as the record is joined from the fields afterwards.
        FieldBoxPut(index, *text);
        Satz_Zusammenfügen(0);
    }
    box.setFocus();
}
