#pragma once
// The month sheet `Monatsblatt`: a modal date picker. The opener sets the
// caption and the start date in `Datum`, shows it and reads the chosen date
// back from `Datum` once it has hidden itself; every way out accepts.
#include <QDialog>

#include <map>

class QAction;
class QCalendarWidget;
class QLabel;
class QPushButton;
class QTimer;
class StatusBarPanels;

class Monatsblatt : public QDialog {
    Q_OBJECT
public:
    explicit Monatsblatt(QWidget* parent = nullptr);

    QLabel* Datum;
    QCalendarWidget* MonthView;
    StatusBarPanels* StatusBar;
    std::map<int, QPushButton*> BefDatumWechsel;
    QPushButton* befOk;
    QTimer* TimerInit;
    QAction* mnuSetupFarbe;
    QAction* mnuSetupDoppelklick;

    // Refreshes the status bar from the text of `Datum`.
    void AnzeigeAuffrischen();
    void Form_Load();
    void TimerInit_Timer();
    // The key's step on the month view's date; the key is not consumed.
    void Form_KeyPress(QChar key);
    void BefDatumWechsel_Click(int index);
    void MonthView_SelChange();
    void MonthView_DblClick();
    void befOk_Click();
    void mnuSetupFarbe_Click();
    void mnuSetupDoppelklick_Click();
    // Escape accepts as OK does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void colourApply(qint32 colour);
    void weekendsMark();
    void monthViewDateSet(const QDate& date);
    bool m_leaving = false;
    qint32 m_colour = 0;
};
