#include "TextBlockPrint.h"

#include "platform/Printer.h"
#include "platform/StepRunner.h"

#include <QStringList>

namespace {

// The longest head of `words` from `from` on that fits `width`; a word wider
// than the block alone is cut by characters.
QString takeLine(Printer& printer, QStringList& words, qsizetype& from, double width) {
    QString line;
    while (from < words.size()) {
        const QString candidate = line.isEmpty() ? words.at(from) : line + u' ' + words.at(from);
        if (printer.TextWidth(candidate) <= width) {
            line = candidate;
            ++from;
            continue;
        }
        if (line.isEmpty()) {
            // One word wider than the block: as many characters as fit.
            QString word = words.at(from);
            qsizetype n = 1;
            while (n < word.size() && printer.TextWidth(word.left(n + 1)) <= width)
                ++n;
            line = word.left(n);
            words[from] = word.mid(n);
        }
        break;
    }
    return line;
}

} // namespace

QString TextBlockPrint(Printer& printer, const QString& text, double left, double top, double right,
                       double bottom) {
    QString rest;
    StepRunner run(QStringLiteral("Fehler beim Textausdruck #1"));
    run.step(1, [&] {
        if (right < 0 || right <= left) right = printer.ScaleWidth() - 1;
        if (bottom < 0 || bottom <= top)
            bottom = printer.ScaleHeight() - 2 * printer.TextHeight(QStringLiteral("Ay"));
        const double width = right - left;
        QString normalised = text;
        normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        const QStringList paragraphs = normalised.split(u'\n');
        printer.setCurrentY(top);
        const double lineHeight = printer.TextHeight(QStringLiteral("Ay"));
        for (qsizetype p = 0; p < paragraphs.size(); ++p) {
            QStringList words = paragraphs.at(p).split(u' ', Qt::SkipEmptyParts);
            qsizetype from = 0;
            do {
                if (printer.CurrentY() + lineHeight > bottom) {
                    QStringList unprinted{words.mid(from).join(u' ')};
                    for (qsizetype q = p + 1; q < paragraphs.size(); ++q)
                        unprinted << paragraphs.at(q);
                    rest = unprinted.join(QStringLiteral("\r\n"));
                    return;
                }
                const QString line = takeLine(printer, words, from, width);
                printer.setCurrentX(left);
                printer.Print(line);
            } while (from < words.size());
        }
    });
    return rest;
}

QString TextBlockPrint(const QString& text, double left, double top, double right, double bottom) {
    return TextBlockPrint(printer(), text, left, top, right, bottom);
}
