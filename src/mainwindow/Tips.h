#pragma once
// The window "Tips": one tip of the day from Tipps.Bot of the program
// folder, the next one on request, and the switch for showing tips at start.
#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

class Tips : public QDialog {
public:
    explicit Tips(QWidget* parent = nullptr);

    QLabel* bezTip0 = nullptr;
    QLabel* bezTip = nullptr;
    QLabel* Bezeichnung1 = nullptr;
    QLabel* Anzeige = nullptr;
    QPushButton* befNext = nullptr;
    QPushButton* befAbbrechen = nullptr;
    QCheckBox* strgAutoTipp = nullptr;
    // The hidden list: the tips of the file in file order.
    QStringList lstTipps;
    QString TipsFilePath;

    void Form_Load();
    void befNext_Click();
    void befAbbrechen_Click();
    void strgAutoTipp_Click();

    // Tests draw with numbers of their own; empty restores the generator.
    static void setRandomSource(std::function<double()> random);

protected:
    void closeEvent(QCloseEvent* event) override;

public:
    void reject() override;
};

// The help menu's command: shows the tips modal and unloads them.
void mnuTips_Click();
