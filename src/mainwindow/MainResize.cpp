// The window's resize handler: the layout rules applied to the controls, and
// the way into the notification area on minimising.
#include "mainwindow/Main.h"

#include "mainwindow/MainListView.h"
#include "records/RecordList.h"

#include "env/ini/Ini.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/MainHooks.h"
#include "mainwindow/Tray.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"

void Main::Form_Resize() {
    MainForm& form = Form();
    if (form.resizing) return;
    form.resizing = true;
    form.measure();
    MainGeometry& g = form.geometry;
    // A part of the layout that fails is left out: the controls are placed all
    // the same, and the window takes the next resize again.
    StepRunner steps(QStringLiteral("Form_Resize"), StepRunner::Mode::Quiet);
    steps.step(1, [&] {
        if (!g.minimised) MainWasMaximized = isMaximized();
    });
    steps.step(2, [&] {
        if (Val(IniRead(QString(), QString(), QStringLiteral("Min2Tray"), QStringLiteral("0"))) == 1 &&
            g.minimised)
            mainHooks().trayStart();
    });
    steps.step(3, [&] { LayoutWidths(g); });
    steps.step(4, [&] { LayoutHeights(g); });
    form.place();
    form.resizing = false;
    // The list keeps the current address in view at its new height.
    steps.step(6, [&] {
        QListView& view = *form.listeView;
        const QModelIndex current = view.model()->index(Liste().ListIndex(), 0);
        if (current.isValid()) view.scrollTo(current);
    });
    steps.step(5, [] { mainHooks().photoShow(); });
}

void Main::FieldsArrange() {
    MainForm& form = Form();
    form.measure();
    FieldsArrangeGeometry(form.geometry);
    form.place();
}
