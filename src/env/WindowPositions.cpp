#include "env/WindowPositions.h"
#include "env/CommandLine.h"

#include "env/Ini.h"
#include "env/RunState.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

void WindowPosLoad(QWidget* form, const QString& name) {
    if (!form) return;
    const ScreenTwips screen = screenTwipsOf(form);
    const WindowTraits traits = windowTraitsOf(form, screen);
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
    stored.left = read(kLeft, (screen.width - traits.currentWidth) / 2);
    stored.top = read(kTop, (screen.height - traits.currentHeight) / 2);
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
