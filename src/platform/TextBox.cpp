#include "TextBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A box shows at most this many characters of its text: Qt's editors lay out
// all they hold, and a field of megabytes from a file made elsewhere would
// take them minutes (seconds for a line of NUL bytes of a few ten thousand).
// What lies beyond stays in the text as it is, whatever is edited before it.
constexpr qsizetype kShownCharacters = 8192;

// The multi-line editor holds "\n" where the box's text holds CR LF.
QString toEditorText(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

QString fromEditorText(const QString& text) {
    QString t = text;
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

} // namespace

TextBox::TextBox(bool multiLine, QWidget* parent) : QWidget(parent), m_multiLine(multiLine) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* inner = nullptr;
    if (m_multiLine) {
        m_plain = new QPlainTextEdit(this);
        m_plain->setLineWrapMode(QPlainTextEdit::NoWrap);
        // Tab and Shift+Tab move on as in every other box of a form; a TAB
        // pasted in stays in the text (the record line stores it as a blank).
        m_plain->setTabChangesFocus(true);
        connect(m_plain, &QPlainTextEdit::textChanged, this, &TextBox::takeUserText);
        inner = m_plain;
    } else {
        m_line = new QLineEdit(this);
        connect(m_line, &QLineEdit::textEdited, this, &TextBox::takeUserText);
        inner = m_line;
    }
    layout->addWidget(inner);
    setFocusProxy(inner);
    inner->installEventFilter(this);
}

QWidget* TextBox::editor() const {
    return m_multiLine ? static_cast<QWidget*>(m_plain) : m_line;
}

void TextBox::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    showText();
    emit Change();
}

void TextBox::showText() {
    m_updating = true;
    qsizetype shown = std::min(m_text.size(), kShownCharacters);
    // The cut splits neither a line break nor a character of two halves.
    if (shown < m_text.size() && shown > 0 &&
        ((m_text[shown - 1] == u'\r' && m_text[shown] == u'\n') || m_text[shown - 1].isHighSurrogate()))
        --shown;
    m_hidden = m_text.size() - shown;
    const QString text = m_hidden > 0 ? m_text.left(shown) : m_text;
    if (m_multiLine)
        m_plain->setPlainText(toEditorText(text));
    else
        m_line->setText(text);
    m_updating = false;
}

void TextBox::takeUserText() {
    if (m_updating) return;
    QString typed = m_multiLine ? fromEditorText(m_plain->toPlainText()) : m_line->text();
    if (m_hidden > 0) typed += QStringView(m_text).right(m_hidden);
    if (typed == m_text) return;
    const int limit = m_maxLength == NoMoreInput ? 0 : m_maxLength;
    if (m_maxLength != 0 && typed.length() > limit && typed.length() > m_text.length()) {
        // Keep what fits of the inserted run, as a box with a limit does.
        int prefix = 0;
        while (prefix < m_text.length() && prefix < typed.length() && m_text[prefix] == typed[prefix])
            ++prefix;
        int suffix = 0;
        while (suffix < m_text.length() - prefix && suffix < typed.length() - prefix &&
               m_text[m_text.length() - 1 - suffix] == typed[typed.length() - 1 - suffix])
            ++suffix;
        const int removed = m_text.length() - prefix - suffix;
        const int room = qMax(0, limit - int(m_text.length() - removed));
        const QString inserted = typed.mid(prefix, typed.length() - prefix - suffix).left(room);
        typed = m_text.left(prefix) + inserted + m_text.right(suffix);
        if (typed.length() > m_text.length() && typed.length() > limit) typed = m_text;
        m_text = typed;
        showText();
        setEditorSelection(prefix + int(inserted.length()), 0);
        emit Change();
        emit Edited();
        return;
    }
    m_text = typed;
    emit Change();
    emit Edited();
}

void TextBox::setMaxLength(int length) {
    m_maxLength = length < 0 ? NoMoreInput : length;
}

void TextBox::setLocked(bool locked) {
    m_locked = locked;
    if (m_multiLine)
        m_plain->setReadOnly(locked);
    else
        m_line->setReadOnly(locked);
}

void TextBox::setTabStop(bool on) {
    m_tabStop = on;
    editor()->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

int TextBox::toEditorPos(int vbPos) const {
    if (!m_multiLine) return vbPos;
    int pos = 0;
    for (int i = 0; i < vbPos && i < m_text.length(); ++i) {
        if (m_text[i] == QLatin1Char('\r') && i + 1 < m_text.length() && m_text[i + 1] == QLatin1Char('\n'))
            continue;
        ++pos;
    }
    return pos;
}

int TextBox::fromEditorPos(int editorPos) const {
    if (!m_multiLine) return editorPos;
    int pos = 0;
    int i = 0;
    while (pos < editorPos && i < m_text.length()) {
        if (m_text[i] == QLatin1Char('\r') && i + 1 < m_text.length() && m_text[i + 1] == QLatin1Char('\n'))
            ++i;
        ++i;
        ++pos;
    }
    return i;
}

int TextBox::SelStart() const {
    if (m_multiLine) return fromEditorPos(m_plain->textCursor().selectionStart());
    return m_line->hasSelectedText() ? m_line->selectionStart() : m_line->cursorPosition();
}

int TextBox::SelLength() const {
    if (m_multiLine) {
        const QTextCursor c = m_plain->textCursor();
        return fromEditorPos(c.selectionEnd()) - fromEditorPos(c.selectionStart());
    }
    return m_line->hasSelectedText() ? int(m_line->selectedText().length()) : 0;
}

QString TextBox::SelText() const {
    return m_text.mid(SelStart(), SelLength());
}

void TextBox::setEditorSelection(int start, int length) {
    start = qBound(0, start, int(m_text.length()));
    length = qBound(0, length, int(m_text.length()) - start);
    if (m_multiLine) {
        QTextCursor c = m_plain->textCursor();
        c.setPosition(toEditorPos(start));
        c.setPosition(toEditorPos(start + length), QTextCursor::KeepAnchor);
        m_plain->setTextCursor(c);
    } else if (length > 0) {
        m_line->setSelection(start, length);
    } else {
        m_line->deselect();
        m_line->setCursorPosition(start);
    }
}

void TextBox::setSelStart(int position) {
    setEditorSelection(position, 0);
}

void TextBox::setSelLength(int length) {
    setEditorSelection(SelStart(), length);
}

void TextBox::setSelText(const QString& text) {
    const int start = SelStart();
    const QString newText = m_text.left(start) + text + m_text.mid(start + SelLength());
    setText(newText);
    setEditorSelection(start + int(text.length()), 0);
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor()) {
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason) {
            // A line editor drops its selection when the focus leaves it, but
            // not for a pop-up menu. The menu bar taken by Alt or a letter
            // opens a menu as the mouse does, and its commands work on the
            // selected text: the box leaves as it does for the mouse's menu.
            QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
            QCoreApplication::sendEvent(watched, &toMenu);
            return true;
        }
        if (event->type() == QEvent::FocusIn)
            emit GotFocus();
        else if (event->type() == QEvent::FocusOut)
            emit LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}
