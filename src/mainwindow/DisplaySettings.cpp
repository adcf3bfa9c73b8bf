/*
 * Carries fonts, colours and input switches from the INI to the main window and writes part of
 * them back. DisplaySettingsApply works in numbered steps whose order matters: the category box
 * gets its font and background first, then serves as the model for the other field boxes.
 * DisplaySettingsSave reads the fonts from the live controls and the background from
 * FieldBackColor, which the apply steps have filled.
 */
#include "mainwindow/DisplaySettings.h"

#include "env/FontTexts.h"
#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainForm.h"
#include "platform/DisplayColours.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"

#include <QLabel>

namespace {

QString key(const char* name) {
    return QString::fromUtf8(name);
}
QString readSetting(const char* name, const QString& fallback) {
    return IniRead(QString(), QString(), key(name), fallback);
}

qint32 textColourOf(const QWidget& w) {
    return colorNumber(w.palette().color(w.foregroundRole()));
}

// A BackColor property on the widget takes precedence over its palette.
qint32 backgroundOf(const QWidget& w) {
    const QVariant stored = w.property("BackColor");
    if (stored.isValid()) return stored.toInt();
    return colorNumber(w.palette().color(QPalette::Base));
}

// A number stored as text: its leading number, kept within 32 bits.
qint32 colourNumberOf(const QString& text) {
    const double v = Val(text);
    // Written as a negated range test so that a NaN is rejected as well. Text such as "4294967295"
    // gives 0 instead of an undefined conversion.
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return 0;
    return qint32(v);
}

} // namespace

void DisplaySettingsApply() {
    Main& main = Main::instance();
    MainForm& form = main.Form();
    // A setting that cannot be applied keeps the design value; the others still apply.
    StepRunner steps(QStringLiteral("DisplaySettingsApply"), StepRunner::Mode::Quiet);
    // The window's place is restored before Form_Resize, so that the controls are arranged for the
    // restored size.
    steps.step(1, [&] { WindowPosLoad(&main, QStringLiteral("Verzalen")); });
    steps.step(2, [&] { main.Form_Resize(); });
    steps.step(3, [] {
        CatalogCountry = readSetting("KatalogStdLand", QStringLiteral("D-"));
        // A number other than 0 counts as on and is stored as 1; a missing entry means on. The
        // case mode below keeps its number, since it is not a plain switch.
        TownFromPostcode = Val(readSetting("OrtAusPlz", QStringLiteral("1"))) == 0 ? 0 : 1;
        AutoFormatCaseMode = int(Val(readSetting("AutoFormatUCase", QStringLiteral("0"))));
        AutoFormatTrimOn = Val(readSetting("AutoFormatTrim", QStringLiteral("0"))) == 0 ? 0 : 1;
    });
    steps.step(4, [&] {
        TextBox& entry = main.Feld(FieldCategory);
        TextBox& remarks = main.Feld(FieldRemarks);
        // The control's present font serves as the default, so a missing entry leaves it as
        // designed.
        FontFromText(&entry, readSetting("SchriftEin", FontToText(&entry)), QStringLiteral("Alles"));
        FontFromText(&remarks, readSetting("SchriftBem", FontToText(&remarks)), QStringLiteral("Alles"));
        FontFromText(form.BezListeStd, readSetting("SchriftStd", FontToText(form.BezListeStd)),
                     QStringLiteral("Schrift"));
        FontFromText(form.BezListeKom, readSetting("SchriftKom", FontToText(form.BezListeKom)),
                     QStringLiteral("Schrift"));
    });
    steps.step(5, [&] {
        const QString stored = readSetting("SchriftBackCol", QString());
        // An empty entry is told apart from a stored "0", which is a colour number of its own.
        FieldBackColor = stored.isEmpty() ? SystemColourWindowBackground : colourNumberOf(stored);
        // The adjusted colour replaces the stored one in FieldBackColor, so it is also what
        // DisplaySettingsSave writes later.
        FieldBackColor = BackgroundAgainstText(FieldBackColor, textColourOf(main.Feld(FieldCategory)));
        BackColorSet(main.Feld(FieldCategory), FieldBackColor);
    });
    steps.step(6, [&] {
        // Runs after the step that sets the category box's background, so without an entry of its
        // own the focus colour starts from that background.
        const QString fallback = QString::number(backgroundOf(main.Feld(FieldCategory)));
        FieldFocusBackColor = colourNumberOf(readSetting("SchriftBackColCur", fallback));
        FieldFocusBackColor =
            BackgroundAgainstText(FieldFocusBackColor, textColourOf(main.Feld(FieldCategory)));
    });
    steps.step(7, [&] {
        const QString entryFont = FontToText(&main.Feld(FieldCategory));
        const qint32 back = backgroundOf(main.Feld(FieldCategory));
        for (int i = 1; i < FieldCount; ++i) {
            TextBox& box = main.Feld(i);
            // Locked boxes keep their own background. The font is withheld from the created and
            // changed fields and from multi-line boxes, so the remarks box keeps the font read
            // from SchriftBem.
            if (!box.Locked()) BackColorSet(box, back);
            if (i != FieldCreated && i != FieldChanged && !box.MultiLine())
                FontFromText(&box, entryFont, QStringLiteral("Alles"));
        }
    });
    steps.step(8, [&] {
        // Only the value 1 switches dragging on, unlike the switches above, where any number but 0
        // does.
        const bool on = Val(readSetting("DragDrop", QStringLiteral("1"))) == 1;
        for (int i = 1; i < FieldCount; ++i) {
            main.Feld(i).editor()->setAcceptDrops(on);
            main.Feld(i).setProperty("OLEDragMode", on ? 1 : 0);
        }
    });
}

void DisplaySettingsSave() {
    if (ReadOnlyMode == -1) return;
    Main& main = Main::instance();
    MainForm& form = main.Form();
    IniWrite(QString(), QString(), key("SchriftEin"), FontToText(&main.Feld(FieldCategory)));
    IniWrite(QString(), QString(), key("SchriftBem"), FontToText(&main.Feld(FieldRemarks)));
    IniWrite(QString(), QString(), key("SchriftStd"), FontToText(form.BezListeStd));
    IniWrite(QString(), QString(), key("SchriftKom"), FontToText(form.BezListeKom));
    IniWrite(QString(), QString(), key("SchriftBackCol"), QString::number(FieldBackColor));
    WindowPosSave(&main, QStringLiteral("Verzalen"));
}
