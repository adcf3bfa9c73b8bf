#pragma once
// The window "Synchronisation": files A and B side by side with their facts,
// the two options, the result list with a preview on every change, and
// "&Synchronisieren" for the real run. It only hides itself; the main window's
// menu command makes it, shows it and reads its own file again afterwards.
#include "maintenance/SyncFiles.h"

#include <QDialog>
#include <QTimer>

#include <array>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStandardItemModel;
class QTableView;

class Synchronisation : public QDialog {
public:
    explicit Synchronisation(QWidget* parent = nullptr);

    QLabel* Label29 = nullptr;
    QTableView* ListInfo = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QComboBox*, 2> comboOptionen{};
    QLabel* Label2 = nullptr;
    QListWidget* ListeLog = nullptr;
    QPushButton* befOk = nullptr;
    QPushButton* befAbbrechen = nullptr;
    std::array<QAction*, 2> mnuDatei{};
    QAction* mnuDoit2ZA = nullptr;
    QTimer TimerInit;

    // Paths of A and B, and what was loaded of them.
    std::array<QString, 2> SyncFilePaths;
    SyncPair loaded;

    void Form_Load();
    void TimerInit_Timer();
    void Datei_Infos();
    void Differenzen_Suchen(bool flgDateienAendern);
    void mnuDatei_Click(int index);
    void comboOptionen_Click(int index);
    void befOk_Click();
    void befAbbrechen_Click();
    void mnuDoit2ZA_Click();

    SyncOptions options() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void build();
    void infoRow(const QString& name, const QString& a, const QString& b);
    void logShow(const QStringList& lines);
    QStandardItemModel* m_info = nullptr;
    bool m_loading = false;
};

// "S&ynchronisation...": undo snapshot, save, the window, the file read again.
void mnuSynchronisation_Click();
