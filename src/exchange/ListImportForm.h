#pragma once
// The dialog impListe "Import Adressliste": three tabs to choose and read a
// delimited file, assign its columns to address fields (with a preview of one
// line) and append its lines as new records to the open list.
#include "exchange/ListImportRules.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;

class ListImportForm : public QDialog {
    Q_OBJECT
public:
    explicit ListImportForm(QWidget* parent = nullptr);

    void Form_Load();
    void befDatei_Click();
    void befPos_Click(int index);
    void befWeiter_Click(int index);
    void DatensatzAnzeigen();
    void befImport_Click();
    void befAbbrechen_Click();
    // 0 loads, 1 saves the settings.
    void mnuSetupSave_Click(int index);
    void mnuSetupReset_Click();

    // Reads a file into the line list as befDatei does after its dialog.
    void fileRead(const QString& path);
    ListImportOptions options() const;
    ListImportTargets targets() const;
    const QStringList& lines() const { return m_lines; }
    int currentLine() const { return m_current; }

    QTabWidget* SSTab1;
    QComboBox* kombiTrenn;
    QComboBox* KombiFilter;
    QCheckBox* CheckAscii2Ansi;
    QCheckBox* CheckTrim;
    std::array<QLabel*, ListImportColumnCount> bezFeld{};
    std::array<QComboBox*, ListImportColumnCount> komboFeld{};
    std::array<QLabel*, ListImportColumnCount> bezFeldDemo{};
    std::array<QPushButton*, 4> befPos{};
    std::array<QPushButton*, 3> befWeiter{};
    QLabel* bezPos;
    QLabel* bezImpDateiInfo;
    QPushButton* befImport;
    QPushButton* befAbbrechen;
    QProgressBar* ProgressBar;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void info(const QString& text);
    void lineSelect(int index);

    QStringList m_lines;
    int m_current = -1;
    bool m_loaded = false;
};

// "Import einer Adress&liste..." (Ctrl+I).
void mnuAdrImpListe_Click();
