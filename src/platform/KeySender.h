#pragma once
// Sends a key sequence, in the notation users write into the settings
// ("%s" for Alt+S, "{ENTER}", "^{END}" ...), to a window of a program this
// program started, and to no other window: on X11 through libxdo, and only
// while the focused window belongs to that process or one it started;
// elsewhere (Wayland, no display) nothing is sent and unavailableReason says
// so in German.
#include <QString>

class KeySender {
public:
    virtual ~KeySender() = default;
    // True when the keys reached a window of the process.
    virtual bool send(qint64 processId, const QString& keys) = 0;
    // Why no keys can be sent on this desktop, in German; "" when they can.
    virtual QString unavailableReason() const { return {}; }
};

// The sender in use; tests install a recording one, nullptr restores the
// program's own.
KeySender& keySender();
void setKeySender(KeySender* sender);
