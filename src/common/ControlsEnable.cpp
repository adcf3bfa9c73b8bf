// Locking the active window around a long job and giving each control back
// its own state afterwards.
#include "common/ControlsEnable.h"

#include "common/WaitCursor.h"
#include "platform/VbRuntime.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

const char* const kEarlierState = "verzalenEnabledBefore";

bool exempt(const QObject* object) {
    if (object->objectName().startsWith(QLatin1String("qt_"))) return true;
    return InStr(object->property("Tag").toString(), QStringLiteral("NoDisable"), vbTextCompare) > 0;
}

bool stateOf(QObject* object) {
    // The widget's own switch: a control inside a container that was switched
    // off a moment before is off only through it, and must come back on.
    if (auto* w = qobject_cast<QWidget*>(object)) return !w->testAttribute(Qt::WA_ForceDisabled);
    if (auto* a = qobject_cast<QAction*>(object)) return a->isEnabled();
    if (auto* t = qobject_cast<QTimer*>(object)) return t->isActive();
    return true;
}

void setState(QObject* object, bool on) {
    if (auto* w = qobject_cast<QWidget*>(object))
        w->setEnabled(on);
    else if (auto* a = qobject_cast<QAction*>(object))
        a->setEnabled(on);
    else if (auto* t = qobject_cast<QTimer*>(object))
        on ? t->start() : t->stop();
}

} // namespace

void ControlsEnable(bool enable, QWidget* window) {
    WaitCursor hourglass;
    QWidget* form = window ? window : QApplication::activeWindow();
    if (!form) return;
    QList<QObject*> controls;
    for (QObject* o : form->findChildren<QObject*>())
        if (qobject_cast<QWidget*>(o) || qobject_cast<QAction*>(o) || qobject_cast<QTimer*>(o)) controls << o;
    controls.removeIf(exempt);
    if (!enable) {
        // Every state is noted before any is switched off: switching off a
        // menu switches off its entry in the menu bar too, which would then
        // be noted as off and never come back. A second lock keeps the state
        // from before the first one.
        for (QObject* control : controls)
            if (!control->property(kEarlierState).isValid())
                control->setProperty(kEarlierState, stateOf(control));
        for (QObject* control : controls)
            setState(control, false);
        return;
    }
    for (QObject* control : controls) {
        const QVariant earlier = control->property(kEarlierState);
        if (!earlier.isValid()) continue;
        control->setProperty(kEarlierState, QVariant());
        setState(control, earlier.toBool());
    }
}
