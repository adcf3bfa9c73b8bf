#include "env/WindowPositions.h"
#include "env/CommandLine.h"

#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QGuiApplication>
#include <QPointF>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

const QString kHeight = QStringLiteral("Form_Höhe");
const QString kWidth = QStringLiteral("Form_Weite");
const QString kLeft = QStringLiteral("Form_Links");
const QString kTop = QStringLiteral("Form_Oben");
const QString kState = QStringLiteral("Form_State");

} // namespace

ScreenTwips screenTwipsOf(const QWidget* form) {
    ScreenTwips s;
    const QScreen* screen = form && form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen) return s;
    const double dpiX = screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96;
    const double dpiY = screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96;
    s.twipsPerPixelX = 1440.0 / dpiX;
    s.twipsPerPixelY = 1440.0 / dpiY;
    s.width = screen->geometry().width() * s.twipsPerPixelX;
    s.height = screen->geometry().height() * s.twipsPerPixelY;
    return s;
}

WindowTraits windowTraitsOf(const QWidget* form, const ScreenTwips& screen) {
    WindowTraits t;
    const Qt::WindowFlags flags = form->windowFlags();
    const bool defaultDecoration = form->windowType() == Qt::Window && !(flags & Qt::CustomizeWindowHint);
    t.sizable = form->minimumSize() != form->maximumSize();
    t.hasMinimizeButton = defaultDecoration || (flags & Qt::WindowMinimizeButtonHint);
    t.hasMaximizeButton = defaultDecoration || (flags & Qt::WindowMaximizeButtonHint);
    const QRect frame = form->frameGeometry();
    t.currentHeight = frame.height() * screen.twipsPerPixelY;
    t.currentWidth = frame.width() * screen.twipsPerPixelX;
    return t;
}

namespace {

// A window not resized yet gets its size from its contents when shown; taking
// it now lets it be centred at the size it will open with.
void sizeAsShown(QWidget* form) {
    if (!form->isVisible() && !form->testAttribute(Qt::WA_Resized)) form->adjustSize();
}

// The left and top (twips, from the screen's corner) that centre a window of
// the traits' size over `over`, or on the screen without it.
QPointF centredTwips(const QWidget* over, const ScreenTwips& screen, const WindowTraits& traits,
                     const QWidget* form) {
    if (!over) return {(screen.width - traits.currentWidth) / 2, (screen.height - traits.currentHeight) / 2};
    const QRect origin = form->screen() ? form->screen()->geometry() : QRect();
    const QRect target = over->frameGeometry();
    const double centreX = (target.center().x() - origin.x()) * screen.twipsPerPixelX;
    const double centreY = (target.center().y() - origin.y()) * screen.twipsPerPixelY;
    return {centreX - traits.currentWidth / 2, centreY - traits.currentHeight / 2};
}

} // namespace

void WindowPlaceOver(QWidget* form, const QWidget* over) {
    if (!form || !over) return;
    sizeAsShown(form);
    const ScreenTwips screen = screenTwipsOf(form);
    const WindowTraits traits = windowTraitsOf(form, screen);
    const QPointF at = centredTwips(over, screen, traits, form);
    const QRect origin = form->screen() ? form->screen()->geometry() : QRect();
    const double maxLeft = std::max(0.0, screen.width - traits.currentWidth);
    const double maxTop = std::max(0.0, screen.height - traits.currentHeight);
    form->move(origin.x() + int(std::lround(std::clamp(at.x(), 0.0, maxLeft) / screen.twipsPerPixelX)),
               origin.y() + int(std::lround(std::clamp(at.y(), 0.0, maxTop) / screen.twipsPerPixelY)));
}

void WindowPosLoad(QWidget* form, const QString& name, const QWidget* over) {
    if (!form) return;
    sizeAsShown(form);
    const ScreenTwips screen = screenTwipsOf(form);
    const WindowTraits traits = windowTraitsOf(form, screen);
    const QPointF centred = centredTwips(over, screen, traits, form);
    // A value edited by hand beyond any number the window could have opens
    // the window where nothing was stored, instead of ending the program.
    const auto read = [&](const QString& key, double fallback) {
        try {
            return Val(IniRead({}, {}, name + key, numberTextInvariant(fallback)));
        } catch (const VbError&) {
            return fallback;
        }
    };
    WindowGeometry stored;
    stored.height = read(kHeight, traits.currentHeight);
    stored.width = read(kWidth, traits.currentWidth);
    stored.left = read(kLeft, centred.x());
    stored.top = read(kTop, centred.y());
    const double state = read(kState, 0);
    stored.state = state == 1 || state == 2 ? int(state) : 0;

    const WindowGeometry g = WindowPosResolve(stored, commandLine().text, screen, traits);
    if (g.state == 1 || g.state == 2) {
        form->setWindowState(g.state == 1 ? Qt::WindowMinimized : Qt::WindowMaximized);
        return;
    }
    // The stored sizes are outer sizes; the frame's share comes off the client area.
    const QSize frameExtra = form->frameGeometry().size() - form->size();
    const QRect origin = form->screen() ? form->screen()->geometry() : QRect();
    form->move(origin.x() + int(std::lround(g.left / screen.twipsPerPixelX)),
               origin.y() + int(std::lround(g.top / screen.twipsPerPixelY)));
    form->resize(int(std::lround(g.width / screen.twipsPerPixelX)) - frameExtra.width(),
                 int(std::lround(g.height / screen.twipsPerPixelY)) - frameExtra.height());
}

void WindowPosSave(QWidget* form, const QString& name) {
    if (!form || form->isMinimized()) return;
    const ScreenTwips screen = screenTwipsOf(form);
    const QRect frame = form->frameGeometry();
    const QRect origin = form->screen() ? form->screen()->geometry() : QRect();
    const auto twips = [](int pixels, double perPixel) {
        return numberTextInvariant(std::round(pixels * perPixel));
    };
    IniWrite({}, {}, name + kHeight, twips(frame.height(), screen.twipsPerPixelY));
    IniWrite({}, {}, name + kWidth, twips(frame.width(), screen.twipsPerPixelX));
    IniWrite({}, {}, name + kLeft, twips(frame.x() - origin.x(), screen.twipsPerPixelX));
    IniWrite({}, {}, name + kTop, twips(frame.y() - origin.y(), screen.twipsPerPixelY));
    IniWrite({}, {}, name + kState, numberTextInvariant(form->isMaximized() ? 2 : 0));
}
