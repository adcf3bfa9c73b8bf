#pragma once
// The month-sheet calendar (least form until the calendar is built): the
// caller sets the caption and the date label `Datum` ("dd.mm.yyyy"), shows it
// modal and reads the chosen date back from `Datum`, unchanged when the user
// chose nothing.
#include <QDialog>

class QCalendarWidget;
class QLabel;

class Monatsblatt : public QDialog {
public:
    explicit Monatsblatt(QWidget* parent = nullptr);

    QLabel* Datum = nullptr;
    QCalendarWidget* Kalender = nullptr;

    // Shows the date of `Datum` on the sheet.
    void Form_Activate();
};
