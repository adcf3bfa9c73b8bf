#include "telephony/dialling/ModemDial.h"

#include "common/Programs.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "platform/VbError.h"

#include <QDateTime>
#include <QSerialPort>

namespace {

// Runs pending events and collects input until `done` or the time is up.
void collect(QSerialPort& port, QByteArray& buffer, qint64 ms, const std::function<bool()>& done) {
    const QDateTime start = now();
    while (start.msecsTo(now()) < ms) {
        DoEvents();
        if (port.waitForReadyRead(20)) buffer += port.readAll();
        if (done && done()) return;
    }
}

} // namespace

void ModemDial(const QString& device, const QByteArray& command, const QByteArray& hangUp,
               const ModemDialHooks& hooks) {
    QSerialPort port(device);
    port.setBaudRate(300);
    port.setParity(QSerialPort::NoParity);
    port.setDataBits(QSerialPort::Data8);
    port.setStopBits(QSerialPort::OneStop);
    if (!port.open(QIODevice::ReadWrite))
        throw VbError(VbError::kPathFileAccess, device + QStringLiteral(": ") + port.errorString());
    port.clear(QSerialPort::Input);
    port.write(command);
    port.waitForBytesWritten(2000);

    QByteArray buffer;
    collect(port, buffer, 30000, [&] {
        if (!buffer.contains("OK")) return false;
        buffer.clear();
        if (hooks.answered) hooks.answered();
        return true;
    });
    port.write(hangUp);
    port.waitForBytesWritten(2000);
    collect(port, buffer, 2000, {});
    // A pty or an adapter without the line cannot drop DTR; the hang-up
    // command has already ended the call.
    if (port.setDataTerminalReady(false)) {
        WaitSeconds(1);
        port.setDataTerminalReady(true);
    } else if (hooks.note) {
        hooks.note(QStringLiteral("Telewahl.DTR: nicht unterstützt von ") + device);
    }
    port.close();
}
