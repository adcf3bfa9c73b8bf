#pragma once
// The window "Anschrift in die Zwischenablage kopieren" (expZA): the current
// address filled into a mask of the data folder, shown in an editable box,
// and from there copied (also stepping on through the selected addresses),
// printed, saved to a file or handed to the mail program.
//
// Its methods are defined in expZA.cpp (the window, the mask, copy, save,
// mail), expZAPrint.cpp (the print).
#include <QDialog>
#include <QStringList>

#include <array>

class QAction;
class QLabel;
class QListWidget;
class QPushButton;
class TextBox;

class expZA : public QDialog {
    Q_OBJECT
public:
    expZA();

    void Form_Load();
    void ListMasken_Click();
    void mnuKopieren_Click(int index);
    void mnuDrucken_Click();
    void mnuSpeichern_Click();
    void mnueMail_Click();
    void befAbbrechen_Click();

    // The mask chosen in the list ("" when none is).
    QString maskName() const;

    QLabel* Label1;
    QListWidget* ListMasken;
    TextBox* Text;
    QPushButton* befOk;
    QPushButton* befAbbrechen;
    std::array<QAction*, 2> mnuKopieren{};
    QAction* mnuDrucken;
    QAction* mnuSpeichern;
    QAction* mnueMail;
    QAction* mnuAbbrechen;
    // Positions in Main's Liste still to visit by copy-and-next, ascending.
    QStringList ListeSel;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    QString currentRecord() const;
};

// "&Anschrift in Zwischenablage..." (Ctrl+A): shows the window for the current
// address and unloads it once it has hidden itself.
void PulZAdresse_Click();
