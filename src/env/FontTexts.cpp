#include "env/FontTexts.h"

#include "platform/Printer.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QApplication>
#include <QColor>
#include <QFontInfo>
#include <QPalette>
#include <QWidget>

#include <optional>

namespace {

struct FontFields {
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<int> color;
};

QString flagText(bool on) {
    return on ? QStringLiteral("-1") : QStringLiteral("0");
}

QString fieldsToText(const FontFields& f) {
    QString text = f.name + u';';
    text += u' ' + QString::number(CInt(f.size)) + u';';
    text += flagText(f.bold) + u';' + flagText(f.italic) + u';' + flagText(f.underline) + u';';
    if (f.color) text += QString::number(*f.color) + u';';
    return text;
}

// The runtime's conversion of a text to a truth value; nullopt where it fails.
std::optional<bool> truthOf(const QString& field) {
    const QString lower = LCase(field);
    if (lower == QLatin1String("true") || lower == QLatin1String("wahr")) return true;
    if (lower == QLatin1String("false") || lower == QLatin1String("falsch")) return false;
    if (!IsNumeric(field)) return std::nullopt;
    try {
        return CDbl(field) != 0;
    } catch (const VbError&) {
        return std::nullopt;
    }
}

std::optional<int> numberOf(const QString& field) {
    if (!IsNumeric(field)) return std::nullopt;
    try {
        return CLng(CDbl(field));
    } catch (const VbError&) {
        return std::nullopt;
    }
}

// What the text asks to change: each field only when present and convertible.
struct FontChange {
    QString name;
    std::optional<double> size;
    std::optional<bool> bold, italic, underline;
    std::optional<int> color;
};

FontChange parseFontText(const QString& text, const QString& options) {
    const QString lower = LCase(options);
    const bool fontOn = lower.isEmpty() || lower.contains(QLatin1String("schr")) ||
                        lower.contains(QLatin1String("alle")) || lower.contains(QLatin1String("print"));
    const bool colorOn =
        lower.isEmpty() || lower.contains(QLatin1String("farb")) || lower.contains(QLatin1String("alle"));

    QString rest = text + QStringLiteral(";;;;;;;;;;");
    QString fields[6];
    for (auto& field : fields) {
        const int cut = rest.indexOf(u';');
        field = Trim(rest.left(cut));
        rest = rest.mid(cut + 1);
    }
    FontChange change;
    if (fontOn) {
        change.name = fields[0];
        if (!fields[1].isEmpty() && Val(fields[1]) > 0) change.size = Val(fields[1]);
        if (!fields[2].isEmpty()) change.bold = truthOf(fields[2]);
        if (!fields[3].isEmpty()) change.italic = truthOf(fields[3]);
        if (!fields[4].isEmpty()) change.underline = truthOf(fields[4]);
    }
    if (colorOn && !fields[5].isEmpty()) change.color = numberOf(fields[5]);
    return change;
}

QFont requestedFont(const QWidget* control) {
    return control->font();
}

double pointSizeOf(const QWidget* control) {
    const QFont font = control->font();
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

QColor textColorOf(const QWidget* control) {
    return control->palette().color(control->foregroundRole());
}

void setTextColor(QWidget* control, int number) {
    QPalette palette = control->palette();
    // System colours (negative numbers) fall back to the application's own.
    const QColor color =
        number < 0 ? QApplication::palette().color(control->foregroundRole()) : colorFromNumber(number);
    for (const auto role :
         {control->foregroundRole(), QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, color);
    control->setPalette(palette);
}

} // namespace

int colorNumber(const QColor& color) {
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

QColor colorFromNumber(int number) {
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

QString FontToText(const QWidget* control) {
    if (!control) return {};
    const QFont font = requestedFont(control);
    FontFields f;
    f.name = font.family();
    f.size = pointSizeOf(control);
    f.bold = font.bold();
    f.italic = font.italic();
    f.underline = font.underline();
    f.color = colorNumber(textColorOf(control));
    return fieldsToText(f);
}

QString FontToText(const Printer& printer) {
    FontFields f;
    f.name = printer.FontName();
    f.size = printer.FontSize();
    f.bold = printer.FontBold();
    f.italic = printer.FontItalic();
    f.underline = printer.FontUnderline();
    f.color = printer.ForeColor();
    return fieldsToText(f);
}

void FontFromText(QWidget* control, const QString& text, const QString& options) {
    if (!control) return;
    const FontChange change = parseFontText(text, options);
    QFont font = control->font();
    if (!change.name.isEmpty()) font.setFamily(change.name);
    if (change.size) font.setPointSizeF(*change.size);
    if (change.bold) font.setBold(*change.bold);
    if (change.italic) font.setItalic(*change.italic);
    if (change.underline) font.setUnderline(*change.underline);
    control->setFont(font);
    if (change.color) setTextColor(control, *change.color);
}

void FontFromText(Printer& printer, const QString& text, const QString& options) {
    const FontChange change = parseFontText(text, options);
    if (!change.name.isEmpty()) printer.setFontName(change.name);
    if (change.size) printer.setFontSize(*change.size);
    if (change.bold) printer.setFontBold(*change.bold);
    if (change.italic) printer.setFontItalic(*change.italic);
    if (change.underline) printer.setFontUnderline(*change.underline);
    if (change.color && *change.color >= 0) printer.setForeColor(*change.color);
}

void FontCopy(const QWidget* source) {
    if (!source) throw VbError(91);
    const QFont font = source->font();
    Printer& p = printer();
    p.setFontName(font.family());
    p.setFontSize(pointSizeOf(source));
    p.setFontUnderline(font.underline());
    p.setFontStrikethru(font.strikeOut());
    p.setFontItalic(font.italic());
    p.setFontBold(font.bold());
    p.setForeColor(colorNumber(textColorOf(source)));
}

void FontCopyAll(const QWidget* source, QWidget* target) {
    if (!source || !target) throw VbError(91);
    QFont font = target->font();
    const QFont from = source->font();
    font.setFamily(from.family());
    font.setPointSizeF(pointSizeOf(source));
    font.setUnderline(from.underline());
    font.setStrikeOut(from.strikeOut());
    font.setItalic(from.italic());
    font.setBold(from.bold());
    target->setFont(font);
    setTextColor(target, colorNumber(textColorOf(source)));
    QPalette palette = target->palette();
    palette.setColor(target->backgroundRole(), source->palette().color(source->backgroundRole()));
    target->setPalette(palette);
}
