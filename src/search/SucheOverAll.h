#pragma once
// The window " Was könnte das sein?": looks a text up in the catalogues, the
// address files of the data and backup folders, the open list, recent files,
// the back-office mail folder and a web search. A double-click on a hit of
// the open list makes that address current; any other hit is shown in a message.
#include "search/SearchAllRules.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

class SucheOverAll : public QDialog {
public:
    explicit SucheOverAll(QWidget* parent = nullptr);

    QComboBox* txtSucheOverAll = nullptr;
    QListWidget* lstSucheNach = nullptr; // item data: the source code
    QCheckBox* chkOptOhneSonder = nullptr;
    QListWidget* ListeTreffer = nullptr; // item data: the record's row for hits of the open list
    QPushButton* befOk = nullptr;
    QPushButton* befAbbrechen = nullptr;

    void Form_Load();
    void befOk_Click();
    void befAbbrechen_Click();
    void ListeTreffer_DblClick();
    // Appends one hit; false once the list is full.
    bool TrefferAdd(const QString& heading, const QString& text, int record = -1);

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::vector<SearchSource> m_sources;
    bool m_running = false;
};

// Main's "&Was könnte das sein?...": shown modally, unloaded once hidden.
void mnuSucheOverAll_Click();
