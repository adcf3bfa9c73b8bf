// The tab "Schriften": fonts and background colours of the main window's
// field boxes, changed at once, and the three previews.
#include "env/DisplayValues.h"
#include "env/FontTexts.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/DisplayColours.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "settings/Setup.h"

#include <QTimer>

namespace {

qint32 backgroundOf(const QWidget& w) {
    const QVariant stored = w.property("BackColor");
    if (stored.isValid()) return stored.toInt();
    return ColourToNumber(w.palette().color(QPalette::Base));
}

QColor textColourOf(const QWidget& w) {
    return w.palette().color(w.foregroundRole());
}

// Sizes the font dialog cannot hold to: the boxes are laid out for these.
QFont sizeClamped(QFont font, int smallest) {
    const qreal size = font.pointSizeF();
    if (size > 0 && size < smallest) font.setPointSizeF(smallest);
    if (size > 16) font.setPointSizeF(16);
    return font;
}

} // namespace

void Setup::fontChoose(int index) {
    AddressWindow& main = addressWindow();
    TextBox& box = main.Feld(index == 0 ? FieldCategory : FieldRemarks);
    StepRunner steps(QStringLiteral("Setup.BefSetFont_Click"), StepRunner::Mode::Quiet);
    steps.step(1, [&] {
        const FontChoice initial{box.font(), textColourOf(box)};
        const std::optional<FontChoice> chosen =
            dialogs().pickFontWithColor(initial, index == 0 ? QStringLiteral("Schrift der Eingabefelder")
                                                            : QStringLiteral("Schrift des Bemerkungsfeldes"));
        if (!chosen) return;
        box.setFont(sizeClamped(chosen->font, index == 0 ? 4 : 3));
        FontFromText(&box, QStringLiteral(";;;;;%1;").arg(colorNumber(chosen->color)),
                     QStringLiteral("farb"));
    });
    if (index == 0) {
        steps.step(2, [&] {
            // The font text leaves out strikethrough: it stays with field box 0.
            const QString entryFont = FontToText(&main.Feld(FieldCategory));
            for (int i = 1; i < FieldCount; ++i) {
                TextBox& other = main.Feld(i);
                if (i == FieldCreated || i == FieldChanged || other.MultiLine()) continue;
                FontFromText(&other, entryFont, QStringLiteral("Alles"));
            }
        });
    }
    TimerSchriften->start();
}

void Setup::BefSetFont_Click(int index) {
    fontChoose(index == 0 ? 0 : 1);
}

void Setup::BefSetBackCol_Click() {
    const std::optional<QColor> chosen =
        dialogs().pickColor(ColourFromNumber(FieldBackColor), QStringLiteral("Hintergrundfarbe"));
    if (!chosen) return;
    FieldBackColor = ColourToNumber(*chosen);
    BackColorSet(addressWindow().Feld(FieldCategory), FieldFocusBackColor);
    TimerSchriften->start();
}

void Setup::BefSetBackColCur_Click() {
    const QString stored = IniRead({}, {}, QStringLiteral("SchriftBackColCur"));
    const qint32 start =
        stored.isEmpty() ? backgroundOf(addressWindow().Feld(FieldCategory)) : qint32(Val(stored));
    const std::optional<QColor> chosen =
        dialogs().pickColor(ColourFromNumber(start), QStringLiteral("Aktuelle Hintergrundfarbe"));
    if (!chosen) return;
    FieldFocusBackColor = ColourToNumber(*chosen);
    IniWrite({}, {}, QStringLiteral("SchriftBackColCur"), QString::number(FieldFocusBackColor));
    TimerSchriften->start();
}

void Setup::TimerSchriften_Timer() {
    TimerSchriften->stop();
    AddressWindow& main = addressWindow();
    StepRunner steps(QStringLiteral("Setup.TimerSchriften_Timer"), StepRunner::Mode::Quiet);
    steps.step(1, [&] {
        FontCopyAll(&main.Feld(10), txtSetFont[0]);
        FontCopyAll(&main.Feld(FieldRemarks), txtSetFont[2]);
    });
    steps.step(2, [&] {
        BackColorSet(*txtSetFont[0], FieldBackColor);
        BackColorSet(*txtSetFont[2], FieldBackColor);
        BackColorSet(*txtSetFont[1], FieldFocusBackColor);
    });
}
