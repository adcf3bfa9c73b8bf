/*
 * A section of the form sheet file becomes positioned text items, and its style keys become a
 * style record. Raw section text goes through FormSheetLines first, whose result FormSheetItems
 * parses; the style is read separately, straight from the file.
 */
#include "printing/FormSheets.h"
#include "common/ColourNames.h"
#include "common/HtmlNumbers.h"
#include "common/MessageText.h"
#include "common/TokenList.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/VbRuntime.h"

namespace {

constexpr int kMaxLines = 255;

} // namespace

QString FormSheetsPath() {
    return DataFolder() + QStringLiteral("/DruckFormblätter.txt");
}

QStringList FormSheetLines(const QString& sectionText) {
    QStringList lines;
    // Lines end at CR and LF is merely dropped, so CR LF leaves no remains. Text broken by LF
    // alone comes back as one line.
    for (const QString& line : sectionText.split(u'\r')) {
        QString l = line;
        l.remove(u'\n');
        if (l.isEmpty()) continue;
        // The sheet reader holds 255 lines; later ones take the last place.
        if (lines.size() == kMaxLines) lines.removeLast();
        lines << l;
    }
    return lines;
}

QList<FormSheetItem> FormSheetItems(const QStringList& lines) {
    QList<FormSheetItem> items;
    // Declared outside the loop so that a blank coordinate keeps the last value; before any item
    // has set one it is 0.
    double x = 0, y = 0;
    for (const QString& line : lines) {
        if (line.size() <= 5 || !line.startsWith(QStringLiteral("text="), Qt::CaseInsensitive)) continue;
        // A blank before every ";" and one in front: no field is empty, so a
        // blank X or Y is still a field of its own when the value is split.
        QString value = u' ' + line.mid(5);
        // "text=10;;Name" becomes " 10 ; ;Name" and splits into " 10 ", " " and "Name", so the
        // blank Y is still field 2.
        value.replace(u';', QStringLiteral(" ;"));
        if (TokensSplit(value, QStringLiteral(";")) < 3) continue;
        // TokenList is shared, filled by TokensSplit and counted from 1, so the fields are copied
        // out before another split can replace them.
        const QString xField = TokenList[1], yField = TokenList[2], text = TokenList[3];
        if (!Trim(xField).isEmpty()) x = NumberParse(xField);
        if (!Trim(yField).isEmpty()) y = NumberParse(yField);
        items.append({x, y, text});
    }
    return items;
}

bool FormSheetBold(const QString& value) {
    const QString v = LCase(Trim(value));
    if (v == QStringLiteral("wahr") || v == QStringLiteral("true")) return true;
    // IsNumeric has to come first, because CDbl raises an error on text that is no number.
    return IsNumeric(v) && CDbl(v) != 0;
}

double FormSheetFontSize(const QString& value) {
    return IsNumeric(value) ? CDbl(value) : 11;
}

FormSheetStyle FormSheetStyleRead(const QString& sheet) {
    const QString file = FormSheetsPath();
    const auto key = [&](const char* name, const char* fallback) {
        return IniReadInit(file, sheet, QString::fromUtf8(name), QString::fromUtf8(fallback));
    };
    FormSheetStyle style;
    style.font = key("Font", "Arial");
    style.bold = FormSheetBold(key("Fett", "Falsch"));
    style.colour = ColorFromName(key("Farbe", "0"));
    style.size = FormSheetFontSize(key("Größe", "11"));
    style.hint = MsgTextFormat(key("Hinweise", "Bitte ein neues Formblatt einlegen..."));
    return style;
}
