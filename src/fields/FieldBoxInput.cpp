/*
 * Turns Qt events on the field boxes and their captions into the Feld_ handlers and does what
 * those handlers decide. An event filter per box translates keys, mouse buttons and drops into
 * numeric codes. The key handlers take their code by reference: setting it to 0 swallows the key,
 * and another value replaces the typed character. Mouse handlers are queued so that the editor
 * finishes with the event first, while keys and drops are handled at once. Changed text goes into
 * the boxes through FieldBoxPut and FieldBoxPutSelText and reaches the record through
 * FieldBoxesTakeOver or Satz_Zusammenfügen.
 */
#include "fields/FieldBoxInput.h"

#include "common/MessageText.h"
#include "common/SoundsKeys.h"
#include "common/TextHelpers.h"
#include "env/IdleTime.h"
#include "env/TypedShortcuts.h"
#include "env/ini/Ini.h"
#include "fields/FieldActions.h"
#include "fields/FieldChoiceLists.h"
#include "fields/FieldPopup.h"
#include "journal/Monatsblatt.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/RecordDisplay.h"
#include "records/RecordsState.h"
#include "services/EMailCheck.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace {

int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// "Send Tab": the focus moves on at once, so the box left has run its
// leaving before the handler goes on.
void focusMove(QWidget* from, bool next) {
    // Walks the focus chain to the nearest visible, enabled widget of the same window that accepts
    // Tab. If the walk comes back to the starting widget, the focus stays where it is.
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            w->window() == from->window()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

// The character code a key press types, 0 for none.
int keyAsciiOf(const QKeyEvent& key) {
    const Qt::KeyboardModifiers m = key.modifiers();
    if (m & Qt::ControlModifier) {
        // These control codes are fixed here so that they do not depend on the text Qt reports for
        // a Ctrl combination.
        if (key.key() == Qt::Key_D) return 4;
        if (key.key() == Qt::Key_U) return 21;
        if (key.key() == Qt::Key_Backslash) return 28;
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return 13;
    const QString t = key.text();
    // Text of more than one UTF-16 unit, such as an emoji, yields 0 and goes to the editor without
    // passing through Feld_KeyPress.
    if (t.size() == 1) return t.at(0).unicode();
    return 0;
}

class FieldBoxFilter : public QObject {
public:
    // The box is also passed as parent, so the filter is deleted along with the box it refers to.
    FieldBoxFilter(int index, TextBox& box, QObject* parent) : QObject(parent), m_index(index), m_box(box) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(*static_cast<QKeyEvent*>(event));
        case QEvent::KeyRelease: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            // Repeats of a held key are skipped, so the record is compared once per real release.
            if (!key.isAutoRepeat()) Feld_KeyUp(m_index, key.key(), shiftOf(key.modifiers()));
            return false;
        }
        case QEvent::MouseButtonDblClick: {
            const auto& mouse = *static_cast<QMouseEvent*>(event);
            if (mouse.button() != Qt::LeftButton) return false;
            // Queued with the box as context: the editor handles the double click first, and the
            // call is dropped if the box is gone by then.
            QTimer::singleShot(0, &m_box, [i = m_index] { Feld_DblClick(i); });
            return false;
        }
        case QEvent::MouseButtonRelease: {
            const auto& mouse = *static_cast<QMouseEvent*>(event);
            // After the box has taken the selection of the drag.
            const int button = mouse.button() == Qt::LeftButton    ? 1
                               : mouse.button() == Qt::RightButton ? 2
                                                                   : 4;
            const int shift = shiftOf(mouse.modifiers());
            QTimer::singleShot(0, &m_box, [i = m_index, button, shift] { Feld_MouseUp(i, button, shift); });
            return false;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Drag enter and drag move events both derive from QDropEvent, so one cast serves
            // both.
            auto* drag = static_cast<QDropEvent*>(event);
            if (!drag->mimeData()->hasText() && !drag->mimeData()->hasUrls()) return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            // Returning true below keeps the editor from inserting the dropped text a second time.
            Feld_OLEDragDrop(m_index, FieldDropOf(*drop->mimeData()), shiftOf(drop->modifiers()));
            drop->acceptProposedAction();
            return true;
        }
        default:
            return false;
        }
    }

private:
    bool keyPress(const QKeyEvent& key) {
        int code = 0;
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) code = 13;
        if (key.key() == Qt::Key_Up) code = 38;
        if (key.key() == Qt::Key_Down) code = 40;
        if (code) {
            Feld_KeyDown(m_index, code, shiftOf(key.modifiers()));
            // Feld_KeyDown clears the code once it has dealt with the key. A plain Enter keeps its
            // 13 and goes on to Feld_KeyPress.
            if (code == 0) return true;
        }
        // Alt combinations stay with Qt, so menu shortcuts keep working.
        if (key.modifiers() & Qt::AltModifier) return false;
        const int typed = keyAsciiOf(key);
        if (!typed) return false;
        int ascii = typed;
        Feld_KeyPress(m_index, ascii);
        if (ascii == 0) return true;
        // Unchanged characters are typed by the editor itself. A replaced one, such as a comma for
        // a semicolon, is put in at the selection here and the original key is swallowed.
        if (ascii == typed) return false;
        FieldBoxPutSelText(m_index, QString(QChar(ascii)));
        return true;
    }

    int m_index;
    TextBox& m_box;
};

class CaptionFilter : public QObject {
public:
    CaptionFilter(int index, QObject* parent) : QObject(parent), m_index(index) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            QTimer::singleShot(0, this, [i = m_index] { Bezeichnung1_DblClick(i); });
            return true;
        }
        return false;
    }

private:
    int m_index;
};

void standardMenuShow(TextBox& box, const QPoint& pos) {
    QMenu* menu = nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(box.editor())) menu = line->createStandardContextMenu();
    if (auto* text = qobject_cast<QPlainTextEdit*>(box.editor())) menu = text->createStandardContextMenu();
    if (!menu) return;
    // exec blocks until the menu closes. The menu belongs to the caller, hence the delete
    // afterwards.
    menu->exec(box.editor()->mapToGlobal(pos));
    delete menu;
}

// Judges by the file extension alone, in any letter case; the file is not opened.
bool isPicture(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    return ext == QLatin1String("bmp") || ext == QLatin1String("ico") || ext == QLatin1String("gif") ||
           ext == QLatin1String("jpg");
}

} // namespace

void Feld_Change(int) {
    IdleReset();
}

void Feld_KeyDown(int index, int& keyCode, int shift) {
    TextBox& box = addressWindow().Feld(index);
    // Alt alone gives 4, so Alt+Enter acts as a double click while Ctrl+Alt+Enter, with 6, does
    // not.
    if (keyCode == 13 && shift == 4) {
        keyCode = 0;
        Feld_DblClick(index);
        return;
    }
    // Multi-line boxes need the arrow keys to move between their own lines.
    if ((keyCode == 38 || keyCode == 40) && !box.MultiLine()) {
        const bool next = keyCode == 40;
        keyCode = 0;
        focusMove(box.editor(), next);
    }
}

void Feld_KeyPress(int index, int& keyAscii) {
    AddressWindow& w = addressWindow();
    TextBox& box = w.Feld(index);
    // Comes before the other checks, so a semicolon typed in the e-mail box is asked about as a
    // comma.
    if (keyAscii == ';') keyAscii = ',';
    // The active control is the box the key was typed in.
    if (const std::optional<QString> typed = TypedShortcutText(keyAscii)) {
        // The shortcut's text takes the place of the key. With the code at 0, the checks for
        // Enter, birthday and e-mail below do not apply to it.
        FieldBoxPutSelText(index, *typed);
        keyAscii = 0;
    }
    if (keyAscii == 13) {
        // Enter over an untouched address changes nothing and dates nothing.
        FieldBoxesTakeOver();
        // In a multi-line box the 13 is kept, so the editor starts a new line.
        if (!box.MultiLine()) {
            focusMove(box.editor(), true);
            keyAscii = 0;
        }
    }
    // Any usual separator becomes a dot: 1-2-1990 is entered as 1.2.1990. The test for 0 leaves
    // swallowed keys swallowed.
    if (index == FieldBirthday && QStringLiteral(" .,-/").contains(QChar(keyAscii)) && keyAscii)
        keyAscii = '.';
    // The character is only questioned, not forbidden: any answer but Yes swallows it.
    if (index == FieldEmail && keyAscii && QStringLiteral(" /:,;*&").contains(QChar(keyAscii))) {
        const int answer = MsgBox(QStringLiteral("Das Zeichen »") + QChar(keyAscii) +
                                      QStringLiteral("« ist für eine eMail-Adresse ungewöhnlich.\r\n\r\n"
                                                     "Möchten Sie es trotzdem verwenden?"),
                                  vbYesNo + vbQuestion, QStringLiteral("eMail in Ordnung?"));
        if (answer != vbYes) keyAscii = 0;
    }
    if (keyAscii == 0) FieldBoxesEdited = -1;
}

void Feld_KeyUp(int, int keyCode, int shift) {
    // keyCode is a Qt key here, not one of the codes Feld_KeyDown gets. The test matches Ctrl
    // alone; Ctrl+Shift+S gives 3 and goes on to the takeover.
    if (keyCode == Qt::Key_S && shift == 2) return;
    // Only a box that differs from the record line joins and dates it: moving
    // through an old address must not make it newer.
    FieldBoxesTakeOver();
}

// Mode 0 is the list, 1 the action, and 2 decides by content: an e-mail box needs text that passes
// EMailCheck, the others any text that is not blank. A filled phone box under "2" gives 1, an
// empty one 0.
int DblClickChoice(int index, const QString& text, const QString& setting, bool shiftDown) {
    int mode = int(Val(setting));
    if (mode == 2) {
        mode = index == FieldEmail ? (EMailCheck(text) ? 1 : 0) : (Trim(text).isEmpty() ? 0 : 1);
    }
    // Shift swaps list and action, after mode 2 has been resolved to one of them. Settings above 2
    // are not swapped and end at the list.
    if (mode <= 1 && shiftDown) mode = mode == 0 ? 1 : 0;
    return mode == 1 ? 1 : 0;
}

void Feld_DblClick(int index) {
    const QString setting =
        IniRead(QString(), QString(), QStringLiteral("DblClickMode"), QStringLiteral("2"));
    if (DblClickChoice(index, addressWindow().Feld(index).Text(), setting, IsShiftDown()) == 1)
        FeldClick_Ausführen(index);
    else
        FeldClick_Listenauswahl(index);
}

// Copies the marked text when the modifiers held match the AutoCpy2Clp setting. Which button was
// released does not matter.
void Feld_MouseUp(int index, int, int shift) {
    StepRunner quiet(QStringLiteral("Feld_MouseUp"), StepRunner::Mode::Quiet);
    quiet.step(1, [&] {
        const double n = Val(IniRead(QString(), QString(), QStringLiteral("AutoCpy2Clp"), QString()));
        TextBox& box = addressWindow().Feld(index);
        // The setting is the modifier bit set plus 1: 1 copies without modifiers, 2 with Shift, 3
        // with Ctrl and 5 with Alt. A missing setting counts as 0 and switches copying off.
        if (n <= 0 || box.SelLength() == 0 || n != shift + 1) return;
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(box.SelText());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The wait cursor shows briefly that something was copied. Every override needs its
        // matching restore, or the cursor would stay.
        QTimer::singleShot(200, [] { QApplication::restoreOverrideCursor(); });
    });
}

// Addresses that are not local files are skipped, so a dragged web link arrives as text if the
// source offers any.
FieldDrop FieldDropOf(const QMimeData& data) {
    FieldDrop d;
    if (data.hasUrls())
        for (const QUrl& url : data.urls())
            if (url.isLocalFile()) d.files << url.toLocalFile();
    // A file manager also offers the file names as text: a drop of files is a
    // drop of files only.
    if (d.files.isEmpty() && data.hasText()) d.text = data.text();
    return d;
}

void Feld_OLEDragDrop(int index, const FieldDrop& drop, int shift) {
    AddressWindow& w = addressWindow();
    TextBox& box = w.Feld(index);
    StepRunner run(QStringLiteral("Es ist ein Fehler beim Einfügen des OLE-Textes aufgetreten."));
    QString t;
    run.step(1, [&] { t = drop.text; });
    // The remarks take files as quoted paths on lines of their own, with a line break in front.
    run.step(2, [&] {
        if (drop.files.isEmpty() || index != FieldRemarks) return;
        t = QStringLiteral("\r\n");
        for (const QString& f : drop.files)
            t += u'"' + f + QStringLiteral("\"\r\n");
    });
    run.step(3, [&] {
        // In the other boxes, files matter only if the first is a picture: it becomes the photo
        // whichever box it was dropped on. The text stays empty then, so the function ends below.
        if (drop.files.isEmpty() || index == FieldRemarks || !isPicture(drop.files.first())) return;
        FieldBoxPut(FieldPhoto, drop.files.first());
        Satz_Zusammenfügen(0);
        w.photoShow();
    });
    if (run.left() || t.isEmpty()) return;
    run.step(5, [&] { t.replace(u'\t', u' '); });
    run.step(6, [&] {
        if (box.MultiLine()) return;
        // Line breaks become spaces before the other control characters go, or the words on either
        // side would run together.
        t = ReplaceAll(t, QStringLiteral("\r\n"), QStringLiteral(" "));
        t = ControlCharsReplace(t, QString());
    });
    run.step(7, [&] { t = Trim(t); });
    run.step(8, [&] {
        // With Shift held the drop replaces the whole content; without it, only the current
        // selection.
        if (shift & 1) FieldBoxPut(index, QString());
    });
    run.step(9, [&] {
        const int start = box.SelStart();
        // This is the length of the text that stays. With 10 characters of which 4 are marked it
        // is 6; if the box holds 9 after the drop, 3 were added, and those are marked. Measuring
        // the box also covers text that was shortened on entry.
        const int before = int(box.Text().size()) - box.SelLength();
        FieldBoxPutSelText(index, t);
        box.setSelStart(start);
        box.setSelLength(int(box.Text().size()) - before);
    });
    run.step(10, [&] {
        w.widget()->activateWindow();
        w.status(QStringLiteral("Bereit"));
    });
}

void Bezeichnung1_DblClick(int index) {
    if (index != FieldBirthday) return;
    AddressWindow& w = addressWindow();
    TextBox& box = w.Feld(FieldBirthday);
    StepRunner quiet(QStringLiteral("Bezeichnung1_DblClick"), StepRunner::Mode::Quiet);
    QString d;
    // The calendar opens at the date in the box, or at today if the box holds none.
    quiet.step(
        1, [&] { d = Format(IsDate(box.Text()) ? CDate(box.Text()) : now(), QStringLiteral("dd.mm.yyyy")); });
    quiet.step(2, [&] { w.status(QStringLiteral("Kalender...")); });
    quiet.step(3, [&] {
        Monatsblatt sheet(w.widget());
        sheet.setWindowTitle(QStringLiteral("Kalender"));
        sheet.Datum->setText(d);
        showModal(&sheet);
        // Read back however the sheet was closed. Text that is no date leaves the starting date in
        // place.
        if (IsDate(sheet.Datum->text())) d = Format(CDate(sheet.Datum->text()), QStringLiteral("dd.mm.yyyy"));
    });
    // The question comes even if the sheet was closed without a change, so nothing is entered
    // unless the user says Yes.
    quiet.step(5, [&] {
        const int answer = MsgBox(MsgTextFormat(QStringLiteral("Soll als Geburtstag der `") + d +
                                                QStringLiteral("` eingetragen werden?")),
                                  vbYesNo + vbQuestion, QStringLiteral("Geburtstag ändern?"));
        // This fills only the box. The focus set below matters because the record takes the date
        // over when the box is left.
        if (answer == vbYes) FieldBoxPut(FieldBirthday, d);
    });
    box.setFocus();
}

// Call it once per window: a second set of filters would run the handlers twice for one event.
void FieldBoxInputConnect(AddressWindow& window) {
    for (int i = 0; i < FieldCount; ++i) {
        TextBox& box = window.Feld(i);
        QWidget* editor = box.editor();
        auto* filter = new FieldBoxFilter(i, box, &box);
        editor->installEventFilter(filter);
        editor->setAcceptDrops(true);
        // The remarks box takes mouse and drops in its viewport.
        if (auto* text = qobject_cast<QPlainTextEdit*>(editor)) text->viewport()->installEventFilter(filter);
        editor->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(editor, &QWidget::customContextMenuRequested, &box, [i, &box](const QPoint& pos) {
            // The editor's own menu appears only if FeldClick_Popup reports that it showed none.
            if (!FeldClick_Popup(i, 2, 0, box.editor()->mapToGlobal(pos))) standardMenuShow(box, pos);
        });
        QLabel& caption = window.Bezeichnung1(i);
        caption.installEventFilter(new CaptionFilter(i, &caption));
        caption.setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(
            &caption, &QWidget::customContextMenuRequested, &caption,
            [i, &caption](const QPoint& pos) { FeldClick_Popup(i, 2, 0, caption.mapToGlobal(pos)); });
    }
}
