#pragma once
// The main window. This is the frame the start-up form hands over to; the
// records and main-window work fill it in.
#include <QWidget>

class Main : public QWidget {
    Q_OBJECT
public:
    // The one main window of the run, created on first use.
    static Main& instance();
    static bool exists();

    // 0 normal, 1 minimised, 2 maximised: decides how Show() first displays it.
    int WindowState = 0;
    QString Caption() const { return windowTitle(); }

    // Shows the window modeless; on the first display runs Form_Load.
    void Show();
    virtual void Form_Load();
    // The end commands: without saving, and saving first.
    virtual void PulAbbruch_Click();
    virtual void PulEnde_Click();

protected:
    explicit Main(QWidget* parent = nullptr);
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_loaded = false;
};
