#include "common/QuotedTextSelect.h"

#include "platform/TextBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// Stored texts end lines with CR LF, Qt's text boxes with LF: either ends the walk.
bool endsLine(QChar c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

bool QuotedTextSelect(const QString& text, int& selectionStart, int& selectionLength) {
    // 0-based: `open` starts at the character just after the cursor, so a
    // quote right behind the cursor is taken as the opening one.
    qsizetype open = selectionStart;
    for (;; --open) {
        if (open < 0) return false;
        if (open < text.size()) {
            if (text.at(open) == u'"') break;
            if (endsLine(text.at(open))) return false;
        }
    }
    qsizetype close = selectionStart + 1;
    for (;; ++close) {
        if (close >= text.size() || endsLine(text.at(close))) return false;
        if (text.at(close) == u'"') break;
    }
    selectionStart = int(open + 1);
    selectionLength = int(close - open - 1);
    return true;
}

void QuotedTextSelect(QLineEdit& box) {
    int start = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
    int length = 0;
    if (QuotedTextSelect(box.text(), start, length)) box.setSelection(start, length);
}

void QuotedTextSelect(QPlainTextEdit& box) {
    QTextCursor cursor = box.textCursor();
    int start = cursor.selectionStart();
    int length = 0;
    if (!QuotedTextSelect(box.toPlainText(), start, length)) return;
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

void QuotedTextSelect(TextBox& box) {
    int start = box.SelStart();
    int length = box.SelLength();
    if (!QuotedTextSelect(box.Text(), start, length)) return;
    box.setSelStart(start);
    box.setSelLength(length);
}
