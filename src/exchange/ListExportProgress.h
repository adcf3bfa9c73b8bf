#pragma once
// What the exports over the whole address list show while they run: the
// hourglass, the progress bar, the status panel, and "Bereit" afterwards.
#include <QString>

#include <functional>

class AddressWindow;

// For the length of a scope: hourglass and progress bar on, then both off and
// the status panel "Bereit" (also when the job is left by an error).
class ExportBusy {
public:
    explicit ExportBusy(AddressWindow& window, const QString& status = {});
    ~ExportBusy();
    ExportBusy(const ExportBusy&) = delete;
    ExportBusy& operator=(const ExportBusy&) = delete;

private:
    AddressWindow& m_window;
};

// Moves the bar on about one item in ten (a fresh draw of the one random
// generator above 0.9) to i * 100 / (count - 1); a list of one item has no
// share to show.
void ExportProgressStep(const std::function<void(int percent)>& progress, int i, int count);
