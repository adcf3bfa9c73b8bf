#pragma once
// The modem conversation of the dial dialog over a serial device: the dial
// command, up to 30 seconds for the modem's "OK" (then the user is asked to
// lift the receiver), the hang-up, 2 seconds of collected input, and one
// second with DTR low so that the modem lets go of the line.
#include <QByteArray>
#include <QString>

#include <functional>

struct ModemDialHooks {
    // Asked once the modem said "OK": the user lifts the receiver and confirms.
    std::function<void()> answered;
    // Lines for the debug log.
    std::function<void(const QString&)> note;
};

// Throws VbError when the device cannot be opened. Time is that of the
// program's clock (now()), so that a test need not wait 30 seconds.
void ModemDial(const QString& device, const QByteArray& command, const QByteArray& hangUp,
               const ModemDialHooks& hooks);
