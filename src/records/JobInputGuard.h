#pragma once
// While a whole-file job runs, the program takes no input but Escape: the jobs
// let pending events run so that the window repaints and Escape is seen, and
// nothing else may change the record list under them meanwhile. Escape sets
// LastKeyAscii to 27; every other key, click, wheel turn and close is dropped.
#include <QObject>

class JobInputGuard : public QObject {
public:
    JobInputGuard();
    ~JobInputGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
