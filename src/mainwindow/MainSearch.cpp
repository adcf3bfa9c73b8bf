// The quick search box: typing starts a short timer, whose tick searches;
// Enter searches at once, Escape marks the text, a double click empties it.
#include "mainwindow/Main.h"

#include "mainwindow/MainForm.h"
#include "mainwindow/MainHooks.h"
#include "platform/DisplayColours.h"
#include "platform/TextBox.h"
#include "records/RecordsState.h"
#include "search/QuickSearch.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>

namespace {

// Lets the search code work on the box through the QuickSearchBox interface, without knowing the
// widgets. It holds only a reference, so the form has to outlive it.
class MainSearchBox : public QuickSearchBox {
public:
    explicit MainSearchBox(MainForm& form) : m_form(form) {}
    QString text() const override { return m_form.txtSuche->Text(); }
    void setText(const QString& text) override { m_form.txtSuche->setText(text); }
    bool lettersOnly() const override { return m_form.checkSuche->checkState() != Qt::Unchecked; }
    // Changes only the text role in a copy of the editor's palette. repaint() draws at once, so
    // the colour shows even if the caller keeps the event loop waiting.
    void setTextColour(qint32 rgb) override {
        QWidget* editor = m_form.txtSuche->editor();
        QPalette p = editor->palette();
        p.setColor(QPalette::Text, ColourFromNumber(rgb));
        editor->setPalette(p);
        editor->repaint();
    }
    void focus() override { m_form.txtSuche->setFocus(); }
    void selectAll() override {
        m_form.txtSuche->setSelStart(0);
        m_form.txtSuche->setSelLength(int(m_form.txtSuche->Text().size()));
    }

private:
    MainForm& m_form;
};

// Turns Qt events of the editor into calls of the window's handlers. Returning true keeps an event
// from the editor, false lets it through.
class SearchBoxFilter : public QObject {
public:
    SearchBoxFilter(Main& main, QObject* parent) : QObject(parent), m_main(main) {}
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Return and the keypad's Enter both become 13, Escape becomes 27; any other key gives
            // 0 and goes on to the editor untouched.
            int ascii = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ? 13
                        : key->key() == Qt::Key_Escape                              ? 27
                                                                                    : 0;
            if (!ascii) return false;
            m_main.txtSuche_KeyPress(ascii);
            // The handler takes the code by reference and sets it to 0 once it has used the key,
            // so 0 here means the editor must not see it.
            return ascii == 0;
        }
        case QEvent::MouseButtonDblClick:
            m_main.txtSuche_DblClick();
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The comparison is exact: Shift alone gives 1, Ctrl+Shift gives 0.
            m_main.txtSuche_MouseUp(mouse->modifiers() == Qt::ShiftModifier ? 1 : 0);
            return false;
        }
        case QEvent::FocusIn:
            ActiveFieldValid = 0;
            return false;
        default:
            return false;
        }
    }

private:
    Main& m_main;
};

} // namespace

// Keeps one adapter per form. When Form() returns another object, the old adapter is deleted and
// references handed out earlier become invalid.
QuickSearchBox& Main::searchBox() {
    static MainSearchBox* box = nullptr;
    static MainForm* of = nullptr;
    if (of != &Form()) {
        delete box;
        box = new MainSearchBox(Form());
        of = &Form();
    }
    return *box;
}

// The filter is a child of txtSuche and is deleted with it. Call this once per form: a second call
// adds another filter and another connection.
void Main::searchWire() {
    Form().txtSuche->editor()->installEventFilter(new SearchBoxFilter(*this, Form().txtSuche));
    connect(Form().checkSuche, &QCheckBox::clicked, this, [this] { checkSuche_Click(); });
}

void Main::txtSuche_Change() {
    // Each change starts the interval anew: one search per typed word.
    Form().zeitSuche.start();
}

void Main::txtSuche_KeyPress(int& keyAscii) {
    if (keyAscii == 13) {
        keyAscii = 0;
        AddressTextSearch(searchBox());
    } else if (keyAscii == 27) {
        keyAscii = 0;
        searchBox().selectAll();
    }
}

void Main::txtSuche_DblClick() {
    Form().txtSuche->setText(QString());
}

// Shift+click replaces the text with the clipboard's. Without the hasText() check, a copied
// picture would empty the box.
void Main::txtSuche_MouseUp(int shift) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (shift == 1 && data && data->hasText()) Form().txtSuche->setText(QApplication::clipboard()->text());
}

void Main::checkSuche_Click() {
    Rahmen(0).setTitle(Form().checkSuche->checkState() == Qt::Unchecked
                           ? QStringLiteral("Adresse suchen")
                           : QStringLiteral("Suche ohne Sonderz."));
    // Searches the present text again under the changed rule.
    Form().zeitSuche.start();
    Form().txtSuche->setFocus();
}

void Main::mnuSuchenText_Click() {
    ::mnuSuchenText_Click(searchBox());
}

// Stopping the timer makes each start good for one search, also when the box is empty. The flag
// turns away a tick that arrives while a search is still running.
void Main::zeitSuche_Timer() {
    static bool running = false;
    if (running) return;
    Form().zeitSuche.stop();
    if (Form().txtSuche->Text().isEmpty()) return;
    running = true;
    mainHooks().quickSearch(Form().txtSuche->Text(), lettersOnlyShown());
    running = false;
}

bool Main::lettersOnlyShown() const {
    return Form().checkSuche->checkState() != Qt::Unchecked;
}
