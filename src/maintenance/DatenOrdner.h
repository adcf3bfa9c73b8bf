#pragma once
// The window "Daten-Ordner": where the settings file, the program and the
// data are, each with its path, a write test and the files found there; the
// overview as a report to copy or print; and moving the data-folder pointer
// (the key OrdnerDat), after which the program starts again. No file is moved.
#include <QDialog>
#include <QTimer>

#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
struct FolderReportInput;

class DatenOrdner : public QDialog {
public:
    explicit DatenOrdner(QWidget* parent = nullptr);

    std::array<QGroupBox*, 3> Frame1{};
    std::array<QLabel*, 3> bezInfo{};
    std::array<QLabel*, 3> bezDo{};
    std::array<QLabel*, 3> bezError{};
    std::array<QPushButton*, 3> befDo{};
    std::array<QListWidget*, 3> lstDo{};
    QLabel* Label1 = nullptr;
    QPushButton* befOk = nullptr;
    QPushButton* befDatenOrdnerVerlegen = nullptr;
    std::array<QAction*, 2> mnuBericht{};
    QAction* mnuZurück = nullptr;
    QAction* mnuHilfe = nullptr;
    QTimer TimerReadData;

    void Form_Load();
    void TimerReadData_Timer();
    void befDo_Click(int index);
    void bezDo_DblClick(int index);
    void bezInfo_DblClick(int index);
    void befDatenOrdnerVerlegen_Click();
    void befOk_Click();
    void mnuZurück_Click();
    void mnuBericht_Click(int index);
    void mnuHilfe_Click();

    // The folder pick; "" when cancelled.
    static QString BrowseForFolder(QWidget* parent = nullptr,
                                   const QString& title = QStringLiteral("Wählen Sie einen Ordner aus"));
    // The report as "&Bericht" copies and prints it.
    QString ReportText() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    FolderReportInput reportInput() const;
};

// "&Daten-Ordner...": the open file saved, the window shown modally.
void mnuDatenOrdner_Click();
