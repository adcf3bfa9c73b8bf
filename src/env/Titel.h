#pragma once
// The start form: the splash window that notes the start time, makes the
// first INI access (which sets up the folders), reads the start keys on each
// tick of its timer and hands over to the main window.
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;

class Titel : public QWidget {
    Q_OBJECT
public:
    explicit Titel(QWidget* parent = nullptr);

    // Notes StartTick, builds the splash and reads TitelAus.
    void Form_Load();
    void Form_Resize();
    void Zeit_Timer();

    // After Form_Load: false when TitelAus asks for no splash (Ctrl overrides).
    bool ShownAtStart() const { return m_shownAtStart; }

    QTimer Zeit;
    QLabel* bezInfoDo = nullptr;
    QLabel* bezInfoGross = nullptr;
    QLabel* Anzeige = nullptr;
    QLabel* BezAutor = nullptr;
    QLabel* Emblem0 = nullptr;
    std::array<QLabel*, 11> ImageFeier{};

    int StartWindowState = 0;
    float TickNumber = 0;

    // The folder overview shown while Ctrl and Alt are held.
    static QString FolderOverviewText();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawBackground();
    void handOver();

    QImage m_background;
    bool m_resized = false;
    bool m_shownAtStart = true;
};

// The one start form of the run (created by TitelStart), null once unloaded.
Titel* TitelForm();
// Creates and loads the start form and shows it unless it is to stay hidden;
// its timer then drives the start. Returns the form.
Titel* TitelStart();
// Unloads the start form (the main window's start-up calls this at its end);
// safe to call from inside the form's own tick.
void TitelUnload();

// What the hand-over opens: the main window, shown in the given window state
// (or in its own when the state is to be left alone). The program installs it;
// the window sits above the environment.
using TitelHandOver = std::function<void(std::optional<int> windowState)>;
void TitelHandOverSet(TitelHandOver handOver);
