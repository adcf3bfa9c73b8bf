#pragma once
// A modem at the far end of a pty: it records what the program sends and,
// when told to, answers "OK" to a dial command.
#include <QByteArray>
#include <QSocketNotifier>
#include <QString>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <memory>

class FakeModem {
public:
    explicit FakeModem(bool answers) : m_answers(answers) {
        m_master = posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) return;
        m_device = QString::fromLocal8Bit(ptsname(m_master));
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
        m_notifier = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readSome(); });
    }
    ~FakeModem() {
        m_notifier.reset();
        if (m_master >= 0) ::close(m_master);
    }
    // The device the program opens, "" when no pty could be made.
    QString device() const { return m_device; }
    // Everything the program sent, read once more before it is given.
    QByteArray received() {
        readSome();
        return m_received;
    }

private:
    void readSome() {
        char buffer[256];
        for (;;) {
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n <= 0) break;
            m_received.append(buffer, n);
        }
        if (m_answers && !m_said && m_received.contains(";\r")) {
            m_said = true;
            const char ok[] = "\r\nOK\r\n";
            [[maybe_unused]] const ssize_t w = ::write(m_master, ok, sizeof ok - 1);
        }
    }

    bool m_answers;
    bool m_said = false;
    int m_master = -1;
    QString m_device;
    QByteArray m_received;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
