#include "common/SoundsKeys.h"

#include "platform/Keys.h"
#include "platform/VbError.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <array>

namespace {

constexpr int kScrollLock = 145;
constexpr int kCapsLock = 20;
constexpr int kNumLock = 144;

int virtualKeyOf(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return kCapsLock;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_NumLock:
        return kNumLock;
    case Qt::Key_ScrollLock:
        return kScrollLock;
    default:
        return -1;
    }
}

class KeyStateTracker : public QObject {
public:
    std::array<bool, 256> down{};
    std::array<bool, 256> toggled{};

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // An ignored key event passes the filter again for each parent it goes on to.
        if (key == m_last && key->type() == m_lastType && key->timestamp() == m_lastStamp) return false;
        m_last = key;
        m_lastType = key->type();
        m_lastStamp = key->timestamp();
        const int vk = virtualKeyOf(key->key());
        if (vk < 0 || key->isAutoRepeat()) return false;
        const bool press = key->type() == QEvent::KeyPress;
        if (press && !down[size_t(vk)]) toggled[size_t(vk)] = !toggled[size_t(vk)];
        down[size_t(vk)] = press;
        return false;
    }

private:
    const QKeyEvent* m_last = nullptr;
    QEvent::Type m_lastType = QEvent::None;
    quint64 m_lastStamp = 0;
};

KeyStateTracker*& tracker() {
    static KeyStateTracker* instance = nullptr;
    return instance;
}

} // namespace

void KeyStatesTrack() {
    if (tracker() || !QCoreApplication::instance()) return;
    tracker() = new KeyStateTracker;
    tracker()->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(tracker());
}

bool IsShiftDown() {
    return ShiftKey();
}
bool IsCtrlDown() {
    return CtrlKey();
}

bool IsKeyOn(int virtualKey) {
    if (virtualKey < 0 || virtualKey > 255) throw VbError(9, QString::number(virtualKey));
    switch (virtualKey) {
    case 16:
    case 160:
    case 161:
        return ShiftKey();
    case 17:
    case 162:
    case 163:
        return CtrlKey();
    case 18:
    case 164:
    case 165:
        return AltKey();
    default:
        break;
    }
    KeyStatesTrack();
    if (!tracker()) return false;
    const size_t k = size_t(virtualKey);
    const bool toggle = virtualKey == kScrollLock || virtualKey == kCapsLock || virtualKey == kNumLock;
    return tracker()->down[k] || (toggle && tracker()->toggled[k]);
}

bool IsScrollLockOn() {
    return IsKeyOn(kScrollLock);
}
