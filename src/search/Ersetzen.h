#pragma once
// The window "Ersetzen": replaces a text by another in chosen fields of every
// address, or of the selected ones, in one undoable step. Modeless; Escape
// typed in the main window stops a run.
#include "search/ReplaceRecords.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class Ersetzen : public QWidget {
public:
    explicit Ersetzen(QWidget* parent = nullptr);

    QComboBox* txt0 = nullptr; // search for
    QComboBox* txt1 = nullptr; // replace by
    QListWidget* ListeFelder = nullptr;
    std::array<QPushButton*, 3> befFelder{}; // none, all, the last-focused field
    QCheckBox* optCase = nullptr;
    QCheckBox* optSelekt = nullptr;
    QCheckBox* optGeändertAm = nullptr;
    QPushButton* befOk = nullptr;
    QPushButton* befAbbrechen = nullptr;
    QLabel* bezInfo = nullptr;

    void Form_Load();
    void befFelder_Click(int index);
    void befOk_Click();
    void befAbbrechen_Click();
    // The options of a run from the controls.
    ReplaceOptions options() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

Ersetzen* ersetzenWindow();
// Main's "&Ersetzen...": a fresh window, shown modeless.
void mnuErsetzen_Click();
