// The window's resize handler: the layout rules applied to the controls, and
// the way into the notification area on minimising.
#include "mainwindow/Main.h"

#include "env/Ini.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MainHooks.h"
#include "mainwindow/Tray.h"
#include "platform/VbRuntime.h"

void Main::Form_Resize() {
    MainForm& form = Form();
    if (form.resizing) return;
    form.resizing = true;
    form.measure();
    MainGeometry& g = form.geometry;
    auto quietly = [](auto&& step) {
        try {
            step();
        } catch (...) {
        }
    };
    quietly([&] {
        if (!g.minimised) MainWasMaximized = isMaximized();
    });
    quietly([&] {
        if (Val(IniRead(QString(), QString(), QStringLiteral("Min2Tray"), QStringLiteral("0"))) == 1 &&
            g.minimised)
            mainHooks().trayStart();
    });
    quietly([&] { LayoutWidths(g); });
    quietly([&] { LayoutHeights(g); });
    form.place();
    form.resizing = false;
    quietly([] { mainHooks().photoShow(); });
}

void Main::FieldsArrange() {
    MainForm& form = Form();
    form.measure();
    FieldsArrangeGeometry(form.geometry);
    form.place();
}
