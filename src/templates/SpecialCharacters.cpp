/*
 * Builds sets of characters as strings, shows one set as a grid and collects the picked characters
 * in a text box. The chosen entry goes from the combo box through SpecialCharactersOf into the
 * list; double click, the copy button, Space and Enter all end in befKopieren_Click, which appends
 * to Text. Text is the only result: every way out just hides the window, and cancelling empties
 * Text first. The menu command therefore reads Text after the modal run, while the dialog still
 * exists, and then puts it into the field box.
 */
#include "templates/SpecialCharacters.h"

#include "env/Help.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/PrinterFonts.h"
#include "platform/RowRoomStyle.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "records/ActiveField.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/RecordDisplay.h"
#include "records/RecordsState.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

namespace {

// "Deutsch" has 7 characters, so 5 blanks pad it to 12 and 29 more follow: the semicolon stands at
// index 41 and the characters start at 42. The blank before the semicolon is what
// SpecialCharactersOf searches for.
QString setEntry(const QString& name, const QString& characters) {
    return name.leftJustified(12, u' ') + QString(29, u' ') + u';' + characters;
}

QString allCharacters() {
    static const QString excluded = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz");
    QString characters;
    // The codes are Windows-1252 bytes, not Unicode values: 128 gives the euro sign. Lower-casing
    // before the test lets one list exclude both "a" and "A", while umlauts stay in.
    for (int code = 32; code <= 255; ++code) {
        const QChar c = cp1252::fromByte(static_cast<unsigned char>(code));
        if (!excluded.contains(c.toLower())) characters += c;
    }
    return characters;
}

QFont pickerFont() {
    QFont font(printerFontFamily(QStringLiteral("Courier New")));
    font.setPointSizeF(14.25);
    font.setBold(true);
    return font;
}

} // namespace

QStringList SpecialCharacterSets() {
    return {
        setEntry(QStringLiteral("Alle"), allCharacters()),
        setEntry(QStringLiteral("Deutsch"), QStringLiteral("äÄöÖüÜß")),
        setEntry(QStringLiteral("Dänisch"), QStringLiteral("æÆåÅøØ")),
        setEntry(QStringLiteral("Spanisch"), QStringLiteral("Ññéíó¡!")),
        setEntry(QStringLiteral("Zeichen"), QStringLiteral("©®™¶£$@€")),
        setEntry(QStringLiteral("Zahlen"), QStringLiteral("+-±×·•÷<«=»>¼½¾¹²³%‰øØ°~¶")),
        setEntry(QStringLiteral("Paarweise"), QStringLiteral("«»{}[]“”")),
    };
}

QString SpecialCharactersOf(const QString& entry) {
    // The first pair is the one made by the padding, so blanks and semicolons among the characters
    // themselves do no harm.
    const qsizetype pair = entry.indexOf(QStringLiteral(" ;"));
    return pair < 0 ? entry : entry.mid(pair + 2);
}

Sonderzeichen::Sonderzeichen(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Sonderzeichen"));
    setWindowTitle(QStringLiteral("Sonderzeichen einfügen"));
    setSizeGripEnabled(true);
    // Positions are given in twips, 1440 to the inch; at 96 dpi a width of 1215 is 81 pixels.
    const auto place = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    };
    Liste = new QListWidget(this);
    place(Liste, 1560, 120, 3975, 2700);
    Liste->setFont(pickerFont());
    // Columns filled one after the other, as the form's multi-column list box.
    Liste->setFlow(QListView::TopToBottom);
    Liste->setWrapping(true);
    Liste->setResizeMode(QListView::Adjust);
    Liste->setSpacing(2);
    // Lets eventFilter see Space and Enter before the list handles them.
    Liste->installEventFilter(this);
    ComboSatz = new QComboBox(this);
    place(ComboSatz, 120, 120, 1215, 315);
    befKopieren = new QPushButton(QStringLiteral("&Kopieren"), this);
    place(befKopieren, 120, 720, 1215, 375);
    BefLöschen = new QPushButton(QStringLiteral("&Löschen"), this);
    place(BefLöschen, 120, 1200, 1215, 375);
    Text = new TextBox(false, this);
    place(Text, 120, 1680, 1215, 450);
    Text->editor()->setFont(pickerFont());
    befOk = new QPushButton(QStringLiteral("&Einfügen"), this);
    place(befOk, 120, 2280, 1215, 375);
    BefAbbruch = new QPushButton(QStringLiteral("&Abbrechen"), this);
    place(BefAbbruch, 120, 2760, 1215, 375);
    // Push buttons in a QDialog are auto-default; left so, Enter in the text box would press one
    // of them.
    for (QPushButton* b : {befKopieren, BefLöschen, befOk, BefAbbruch})
        b->setAutoDefault(false);
    setTabOrder(Liste, ComboSatz);
    setTabOrder(ComboSatz, befKopieren);
    setTabOrder(befKopieren, BefLöschen);
    setTabOrder(BefLöschen, Text->editor());
    setTabOrder(Text->editor(), befOk);
    setTabOrder(befOk, BefAbbruch);
    resize(TwipsToPixels(5655), TwipsToPixels(3285));

    connect(ComboSatz, &QComboBox::currentIndexChanged, this, [this] { ComboSatz_Click(); });
    connect(Liste, &QListWidget::itemDoubleClicked, this, [this] { Liste_DblClick(); });
    connect(befKopieren, &QPushButton::clicked, this, &Sonderzeichen::befKopieren_Click);
    connect(BefLöschen, &QPushButton::clicked, this, &Sonderzeichen::BefLöschen_Click);
    connect(befOk, &QPushButton::clicked, this, &Sonderzeichen::befOk_Click);
    connect(BefAbbruch, &QPushButton::clicked, this, &Sonderzeichen::BefAbbruch_Click);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [] { HelpShow(HelpFile(), 1022); });
    // Runs last because it fills the list, the combo box and the text box created above.
    Form_Load();
}

void Sonderzeichen::Form_Load() {
    if (QWidget* window = addressWindow().widget()) setWindowIcon(window->windowIcon());
    Text->setText({});
    // Clearing and filling the combo box changes its index; without the blocker the list would be
    // rebuilt on the way. The one rebuild needed is called by hand at the end.
    const QSignalBlocker quiet(ComboSatz);
    ComboSatz->clear();
    ComboSatz->addItems(SpecialCharacterSets());
    ComboSatz->setCurrentIndex(0);
    ComboSatz_Click();
}

void Sonderzeichen::ComboSatz_Click() {
    const QString characters = SpecialCharactersOf(ComboSatz->currentText());
    Liste->clear();
    // A code that the font has no sign for (the five codes Windows-1252
    // leaves unassigned) would show as an empty box: it is left out.
    const QFontMetrics metrics(Liste->font());
    // The blank in front of each character is part of the item text; befKopieren_Click takes index
    // 1 for that reason.
    for (QChar c : characters)
        if (metrics.inFont(c) && c.category() != QChar::Other_Control) Liste->addItem(QString(u' ') + c);
    // Selects the first character, so that copying works without a click in the list.
    Liste->setCurrentRow(0);
    // The first call comes from the constructor, when the window is not yet shown and needs no
    // focus change.
    if (isVisible()) Liste->setFocus();
}

// Takes character codes: 32 is Space, 13 is Enter. True tells eventFilter to swallow the key.
bool Sonderzeichen::Liste_KeyPress(int keyAscii) {
    if (keyAscii != 32 && keyAscii != 13) return false;
    befKopieren_Click();
    return true;
}

void Sonderzeichen::befKopieren_Click() {
    const QListWidgetItem* item = Liste->currentItem();
    // The current item can be deselected and still be current; only a selected one is copied.
    if (!item || !item->isSelected()) return;
    Text->setText(Text->Text() + item->text().mid(1, 1));
    // Puts the cursor behind the appended character, as setting the text does not have to leave it
    // there.
    Text->setSelStart(int(Text->Text().size()));
}

void Sonderzeichen::BefLöschen_Click() {
    Text->setText({});
}

// Text stays filled, and that alone tells the caller that the user confirmed.
void Sonderzeichen::befOk_Click() {
    hide();
}

void Sonderzeichen::BefAbbruch_Click() {
    Text->setText({});
    hide();
}

void Sonderzeichen::reject() {
    BefAbbruch_Click();
}

void Sonderzeichen::closeEvent(QCloseEvent* event) {
    // The event is refused so that closing goes through the cancel path, which empties Text before
    // hiding.
    event->ignore();
    BefAbbruch_Click();
}

void Sonderzeichen::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void Sonderzeichen::Form_Resize() {
    // The list's top distance is kept as the bottom margin too. If nothing is left, the list
    // reaches down to the lower edge of the cancel button.
    const int height = this->height() - 2 * Liste->y();
    Liste->resize(Liste->width(), height > 0 ? height : BefAbbruch->y() + BefAbbruch->height() - Liste->y());
    // The right margin is 120 twips: 5655 - 1560 - 120 gives the 3975 set in the constructor. A
    // width of zero or less leaves the list as it is.
    const int width = this->width() - Liste->x() - TwipsToPixels(120);
    if (width > 0) Liste->resize(width, Liste->height());
    // Eight columns share the list's width, as the form's list box shows
    // them; more scroll sideways. A column never gets narrower than its sign,
    // and the width holds whole columns only (fewer when the signs need it).
    // The list's inner width is known at once; its viewport follows only
    // once the list has been shown.
    const QFontMetrics metrics(Liste->font());
    // At least 1, so the grid width below cannot become zero.
    const int inner = std::max(1, Liste->contentsRect().width());
    // With 260 pixels inside and 33 for " W ", 7 columns fit and each gets 260 / 7 = 37 pixels;
    // with 400 pixels, 12 would fit but 8 is the limit.
    const int columns = std::clamp(inner / metrics.horizontalAdvance(QStringLiteral(" W ")), 1, 8);
    Liste->setGridSize(QSize(inner / columns, TextRowHeight(metrics)));
}

bool Sonderzeichen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Liste && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Both Enter keys, main block and number pad, count as 13; 0 stands for any other key.
        const int ascii = key->key() == Qt::Key_Space                                     ? 32
                          : (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) ? 13
                                                                                          : 0;
        // Returning true ends the key's way here, so neither the list nor the dialog acts on it as
        // well.
        if (ascii != 0 && Liste_KeyPress(ascii)) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void mnuSonderzeichenEinfg_Click() {
    // The target box is fetched before the picker opens, since the picker takes the focus.
    TextBox* box = ActiveFieldBox();
    if (!box) {
        MsgBox(
            QStringLiteral("Wählen Sie bitte zuerst das Feld aus, ein welches Sonderzeichen eingefügt werden "
                           "sollen."),
            vbInformation, QStringLiteral("Sonderzeichen einfügen"));
        return;
    }
    QString text;
    {
        // The block destroys the dialog before the record is touched, so its text is copied out
        // first.
        Sonderzeichen picker(addressWindow().widget());
        showModal(&picker);
        text = picker.Text->Text();
    }
    // A locked box (read-only use, the record's dates) takes no text the user
    // could not type into it either.
    if (text.isEmpty() || box->Locked()) return;
    FieldBoxPutSelText(ActiveFieldIndex, text);
    Satz_Zusammenfügen(0);
}
