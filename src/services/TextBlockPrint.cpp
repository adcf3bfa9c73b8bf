/*
 * Prints text word by word from the current position and wraps at the right edge. Each pass takes
 * a word from nextWord, starts a new line if it is too wide, and only then checks the height. The
 * first word that no longer fits is returned with the remaining text, so a caller can continue on
 * another page.
 */
#include "TextBlockPrint.h"

#include "platform/Printer.h"
#include "platform/StepRunner.h"

namespace {

bool isBreak(QChar c) {
    return c == u'\r' || QStringLiteral(" -:=/&!?").contains(c);
}

// The next word from `pos` on: up to and including a break character, line
// feeds dropped.
QString nextWord(const QString& text, qsizetype& pos) {
    // "ab-cd" gives "ab-" and then "cd". At least one character is consumed per call before the
    // end of the text, so the caller's loop always advances.
    QString word;
    while (pos < text.size()) {
        const QChar c = text.at(pos++);
        if (c == u'\n') continue;
        word += c;
        if (isBreak(c)) break;
    }
    return word;
}

} // namespace

QString TextBlockPrint(Printer& printer, const QString& text, double left, double top, double right,
                       double bottom) {
    StepRunner run(QStringLiteral("Fehler beim Textausdruck #1"));
    run.step(1, [&] {
        if (left >= 0) printer.setCurrentX(left);
        if (top >= 0) printer.setCurrentY(top);
    });
    run.step(2, [&] {
        if (right <= left || right < 0) right = printer.ScaleWidth() - 1;
        if (bottom <= top || bottom < 0)
            bottom = printer.ScaleHeight() - 2 * printer.TextHeight(QStringLiteral("Ay"));
    });
    qsizetype pos = 0;
    while (pos < text.size() && !run.left()) {
        const QString word = nextWord(text, pos);
        bool full = false;
        run.step(4, [&] {
            // The two extra blanks keep a small reserve before the right edge.
            if (printer.CurrentX() + printer.TextWidth(word + QStringLiteral("  ")) >= right) {
                printer.Print(QString(), true);
                if (left >= 0) printer.setCurrentX(left);
            }
        });
        run.step(5, [&] {
            // Checked after the wrap, so CurrentY is already that of the line the word would go
            // on.
            full = printer.CurrentY() + 1.5 * printer.TextHeight(QStringLiteral("ABCxyz")) >= bottom;
        });
        if (full) return word + text.mid(pos);
        run.step(6, [&] {
            printer.Print(word, false);
            // A left of -1 means "where the line starts", not a position.
            if (left >= 0 && printer.CurrentX() < left) printer.setCurrentX(left);
        });
    }
    return QString();
}

QString TextBlockPrint(const QString& text, double left, double top, double right, double bottom) {
    return TextBlockPrint(printer(), text, left, top, right, bottom);
}
