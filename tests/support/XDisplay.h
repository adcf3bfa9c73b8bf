#pragma once
// An X display of a test's own (Xvfb), for tests of the real program that a
// user answers or types into; the server ends with the object.
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

class XDisplay {
public:
    XDisplay() = default;
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;
    ~XDisplay();

    // Starts a server on a free display number of its own choosing.
    bool start();
    QString name() const { return m_name; }
    // Runs xdotool on this display; its output.
    QString xdotool(const QStringList& arguments) const;
    // The first visible window whose title matches the pattern (a regular
    // expression), waiting for it; "" when
    // none came or `gone` turned true first. Under AddressSanitizer every
    // wait for a window is three times as long.
    QString waitForWindow(const QString& title, const std::function<bool()>& gone,
                          int timeoutMs = 30000) const;
    // Keys to the window as the user presses them, one after the other
    // ("ctrl+b", "Return").
    void keys(const QString& window, const QStringList& sequence) const;
    // The keys pressed again every few seconds until a window of that title
    // shows: a key that reaches the program while it is still busy with the
    // window before is lost. The window, or "" as waitForWindow gives it.
    QString keysForWindow(const QString& window, const QStringList& sequence, const QString& title,
                          const std::function<bool()>& gone, int timeoutMs = 30000) const;
    // The keys pressed again every few seconds until the window is no longer
    // shown: a message box that is mapped but not yet taking keys loses the
    // first press. True when it went.
    bool keysUntilClosed(const QString& window, const QStringList& sequence,
                         const std::function<bool()>& gone, int timeoutMs = 30000) const;
    // Text typed into the window, a character at a time.
    void type(const QString& window, const QString& text) const;
    // The program's environment for this display.
    QStringList environment(const QString& configHome, const QString& dataHome) const;

private:
    void focus(const QString& window) const;

    QProcess m_server;
    QString m_name;
};
