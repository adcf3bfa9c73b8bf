/*
 * Asks a modal Ja/Nein question above a list of caption and value lines set in columns. One form
 * serves all questions: instance() builds it on first use, and an answer merely hides it. A caller
 * runs fill() to load the texts and fit the column stops, then ask() to show the form. The answer
 * travels through the hidden check box Abbruch, which the button handlers set before hiding the
 * form; Esc and the close box take the Nein path.
 */
#include "fields/MsgDoppelt.h"

#include "common/MessageText.h"
#include "env/WindowPositions.h"
#include "platform/Dialogs.h"
#include "platform/ListTabStops.h"
#include "platform/Modal.h"
#include "records/AddressWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace {

// Serves as object name and as the key for both loading and saving the window position, so those
// two calls must go on sharing it.
const QString kName = QStringLiteral("MsgDoppelt");

} // namespace

MsgDoppelt& MsgDoppelt::instance() {
    // Owned by the window it is shown over: made again should that window go.
    static QPointer<MsgDoppelt> form;
    // QPointer becomes null by itself when the parent deletes the form, so a stale pointer is
    // never returned.
    if (!form) {
        form = new MsgDoppelt(addressWindow().widget());
        form->Form_Load();
    }
    return *form;
}

MsgDoppelt::MsgDoppelt(QWidget* parent) : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Name schon vorhanden ***"));
    setModal(true);
    Label1 = new QLabel(QStringLiteral("Dieser Name ist bereits in der folgenden Adresse enthalten:"), this);
    Label1->setWordWrap(true);
    Label1->setGeometry(8, 8, 400, 34);
    Liste = new QListWidget(this);
    Liste->setGeometry(8, 46, 400, 200);
    // Caption and value in columns: stops at 100 and 200 dialog units, a
    // dialog unit being a quarter of the font's average character width.
    auto* columns = new ListTabStopsDelegate(Liste);
    const int unit = Liste->fontMetrics().averageCharWidth();
    // Multiplied before dividing to keep the fraction: an average width of 7 pixels gives stops at
    // 175 and 350, where 7 / 4 first would give 100 and 200.
    columns->stops = {100 * unit / 4, 200 * unit / 4};
    Liste->setItemDelegate(columns);
    Label2 = new QLabel(
        QStringLiteral("Aktuelle Adresse löschen und zu der oben angegebenen Adresse wechseln?"), this);
    Label2->setWordWrap(true);
    Label2->setGeometry(8, 250, 400, 34);
    befOk = new QPushButton(QStringLiteral("&Ja"), this);
    befOk->setGeometry(8, 290, 100, 28);
    befAbbrechen = new QPushButton(QStringLiteral("&Nein"), this);
    befAbbrechen->setGeometry(300, 290, 100, 28);
    Abbruch = new QCheckBox(QStringLiteral("Abbruch"), this);
    Abbruch->hide();
    connect(befOk, &QPushButton::clicked, this, &MsgDoppelt::befOk_Click);
    connect(befAbbrechen, &QPushButton::clicked, this, &MsgDoppelt::befAbbrechen_Click);
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { Liste_DblClick(); });
}

void MsgDoppelt::Form_Load() {
    if (QWidget* main = parentWidget()) {
        setWindowIcon(main->windowIcon());
        // Half the width and 85 percent of the height of the main window, so 1000 by 800 gives 500
        // by 680. WindowPosLoad comes after, so what it restores wins over this size.
        resize(std::max(420, main->width() / 2), std::max(340, main->height() * 85 / 100));
    } else {
        resize(420, 500);
    }
    WindowPosLoad(this, kName);
}

void MsgDoppelt::Form_Resize() {
    const int margin = befOk->x();
    const int innerWidth = width();
    const int innerHeight = height();
    for (QWidget* w :
         {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Liste)})
        w->resize(std::max(0, innerWidth - 2 * w->x()), w->height());
    // Laid out from the bottom up, as the label needs the new button position and the list the new
    // label position. With a height of 500 and a margin of 8 the buttons go to 464, Label2 to 430,
    // and the list gets 430 - 46 - 8 = 376.
    const int buttonTop = innerHeight - margin - befOk->height();
    befOk->move(befOk->x(), buttonTop);
    befAbbrechen->move(innerWidth - margin - befAbbrechen->width(),
                       innerHeight - margin - befAbbrechen->height());
    Label2->move(Label2->x(), befAbbrechen->y() - Label2->height());
    Liste->resize(Liste->width(), std::max(0, Label2->y() - Liste->y() - Liste->x()));
}

void MsgDoppelt::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void MsgDoppelt::befOk_Click() {
    WindowPosSave(this, kName);
    Abbruch->setChecked(false);
    hide();
}

void MsgDoppelt::befAbbrechen_Click() {
    WindowPosSave(this, kName);
    Abbruch->setChecked(true);
    hide();
}

void MsgDoppelt::reject() {
    befAbbrechen_Click();
}

void MsgDoppelt::closeEvent(QCloseEvent* event) {
    // The close box answers Nein; the form stays for the next warning.
    event->ignore();
    befAbbrechen_Click();
}

void MsgDoppelt::Liste_DblClick() {
    QListWidgetItem* item = Liste->currentItem();
    if (!item) return;
    QString text = item->text();
    text.replace(u'\t', QStringLiteral(":~~"));
    text.replace(QStringLiteral("°°"), QStringLiteral("~"));
    MsgBox(MsgTextFormat(text), vbInformation, QStringLiteral("Name schon vorhanden"));
}

void MsgDoppelt::fill(const QString& caption, const QString& label, const QStringList& lines) {
    setWindowTitle(caption);
    Label1->setText(label);
    Liste->clear();
    Liste->addItems(lines);
    fitColumns(lines);
}

void MsgDoppelt::fitColumns(const QStringList& lines) {
    // A caption as long as "Adresse für welchen User" and a value as long as
    // an IBAN are shown whole: the value column starts behind the widest
    // caption (never before the form's stop) and the window grows to the
    // widest value, as far as the screen allows.
    auto* columns = dynamic_cast<ListTabStopsDelegate*>(Liste->itemDelegate());
    if (!columns) return;
    const QFontMetrics metrics(Liste->font());
    const int unit = metrics.averageCharWidth();
    int caption = 0;
    int value = 0;
    for (const QString& line : lines) {
        caption = std::max(caption, metrics.horizontalAdvance(line.section(u'\t', 0, 0)));
        value = std::max(value, metrics.horizontalAdvance(line.section(u'\t', 1).replace(u'\t', u' ')));
    }
    // With a unit of 8 and a widest caption of 240 pixels the first stop is max(200, 256) = 256
    // and the second max(400, 456) = 456.
    const int first = std::max(100 * unit / 4, caption + 2 * unit);
    columns->stops = {first, std::max(200 * unit / 4, first + 100 * unit / 4)};
    const int needed =
        first + value + 2 * unit + Liste->verticalScrollBar()->sizeHint().width() + 2 * Liste->frameWidth();
    // The window only grows here; a width gained for an earlier question stays.
    if (needed <= Liste->width()) return;
    // Adds what the list lacks to the window width, as Form_Resize passes the gain on: window 500,
    // list 484 and needed 600 give 616, and then a list of 600.
    int wider = width() + needed - Liste->width();
    if (const QScreen* shown = screen()) wider = std::min(wider, shown->availableGeometry().width());
    resize(wider, height());
}

bool MsgDoppelt::ask() {
    // Closed by anything but Ja counts as Nein.
    Abbruch->setChecked(true);
    showModal(this);
    return !Abbruch->isChecked();
}
