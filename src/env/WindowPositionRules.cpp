#include "env/WindowPositions.h"

#include "platform/VbRuntime.h"

#include <cmath>

namespace {

// Space left free at the bottom of the screen for the task bar.
constexpr double kBottomReserve = 733;
constexpr double kMinimumSize = 2000;

// The command-line geometry, applied over the stored one.
void applyWindowWord(WindowGeometry& g, const QString& commandLine, const ScreenTwips& screen) {
    const QString lower = LCase(commandLine);
    const int at = lower.indexOf(QStringLiteral("fenster="));
    if (at < 0) return;
    QString value = commandLine.mid(at + 8);
    const int blank = value.indexOf(u' ');
    if (blank >= 0) value = value.left(blank);
    const QStringList fields = (Trim(value) + QStringLiteral(",,,,")).split(u',');
    g.width = Val(fields[0]) * screen.twipsPerPixelX;
    g.height = Val(fields[1]) * screen.twipsPerPixelY;
    g.left = Val(fields[2]) * screen.twipsPerPixelX;
    g.top = Val(fields[3]) * screen.twipsPerPixelY;
    if (g.width < -1) g.width = std::fabs(g.width / screen.twipsPerPixelX) * screen.width / 100;
    if (g.height < -1) g.height = std::fabs(g.height / screen.twipsPerPixelY) * screen.height / 100;
    if (g.left < 0) g.left = (screen.width - g.width) / 2;
    if (g.top < 0) g.top = (screen.height - g.height) / 2;
}

} // namespace

QString numberTextInvariant(double value) {
    QString text = QString::number(value, 'g', 15);
    if (text.contains(u'e')) text = QString::number(value, 'f', 0);
    return value < 0 ? text : u' ' + text;
}

WindowGeometry WindowPosResolve(const WindowGeometry& stored, const QString& commandLine,
                                const ScreenTwips& screen, const WindowTraits& traits) {
    WindowGeometry g = stored;
    applyWindowWord(g, commandLine, screen);

    if (g.height < kMinimumSize) g.height = kMinimumSize;
    if (g.height > screen.height) g.height = screen.height;
    if (g.width < kMinimumSize) g.width = kMinimumSize;
    if (g.width > screen.width) g.width = screen.width;

    // Fixed-size windows keep their design size and only move.
    if (!traits.sizable) {
        g.height = traits.currentHeight;
        g.width = traits.currentWidth;
    }

    if (g.left < 0) g.left = 0;
    if (g.left + g.width > screen.width) g.left = screen.width - g.width;

    if (g.top < 0) g.top = 0;
    if (g.top + g.height > screen.height - kBottomReserve) g.top = screen.height - kBottomReserve - g.height;
    if (g.top < 0) g.top = 0;

    if (g.state == 1 && !traits.hasMinimizeButton) g.state = 0;
    if (g.state == 2 && !traits.hasMaximizeButton) g.state = 0;
    return g;
}
