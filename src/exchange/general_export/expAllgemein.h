#pragma once
// The dialog expAllgemein "Allgemeiner Export": the field choice, separator
// and surround that the delayed rebuild turns into the templates, the filters,
// the output file and the three templates; the run, the schema files and the
// quick exports of its menu.
//
// Its methods are defined in expAllgemein.cpp (controls, the field choice,
// the delayed rebuild), expAllgemeinCommands.cpp (the run, the schema files,
// the quick exports).
#include "exchange/general_export/ExportRun.h"
#include "exchange/general_export/ExportSchema.h"
#include "platform/CheckBox.h"

#include <QDialog>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class expAllgemein : public QDialog {
    Q_OBJECT
public:
    explicit expAllgemein(QWidget* parent = nullptr);

    void Form_Load();
    void befFelder_Click(int index);
    void ListeFelder_Click();
    void ListeFelder_DblClick(int row);
    void bez_Click(int index);
    void txtAlter_Click();
    void txtSep_Change();
    void txtUmfeld_Change();
    void chkExpSchemaNeu_Click();
    void befExpFile_Click();
    void befOk_Click();
    void befAbbrechen_Click();
    void mnuZurück_Click();
    void mnuExpStandard_Click();
    void mnuExpSerDruck_Click();
    void mnuExpOutlook_Click();
    void mnuExportieren_Click();
    void TimerExportData_Timer();
    void SchemaLaden_Click();
    void mnuSchemaSpeichern_Click();

    // A template's text with CR LF line breaks, and setting it.
    QString templateText(int index) const;
    void setTemplateText(int index, const QString& text);
    // The field numbers chosen, in list order.
    std::vector<int> chosenFields() const;
    // Chooses the fields whose numbers the list text holds; the others stay.
    void fieldsChoose(const QString& listText);
    ExportRunSettings runSettings() const;
    ExportSchema schema() const;
    void schemaApply(const ExportSchema& schema);
    const QString& schemaPath() const { return m_schemaPath; }
    bool running() const { return m_running; }

    QListWidget* ListeFelder;
    std::array<QPushButton*, 4> befFelder{};
    QComboBox* txtSep;
    QComboBox* txtUmfeld;
    QCheckBox* chkExpSchemaNeu;
    QTimer* TimerExportData;
    QComboBox* txtFilter;
    QComboBox* txtAlter;
    QLabel* Label7;
    QCheckBox* chkSel;
    CheckBox* chkVokale;
    CheckBox* chkDoCrLf;
    QLineEdit* txtBem;
    QLineEdit* txtExpFile;
    QPushButton* befExpFile;
    std::array<QPlainTextEdit*, 3> txt{};
    std::array<QPushButton*, 3> bez{};
    QLabel* bezProgress;
    QPushButton* befOk;
    QPushButton* befAbbrechen;
    QAction* mnuExpSerDruck;
    QAction* mnuExpOutlook;

    // Esc: as "&Zurück".
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void rebuildStart();
    // What two quick exports set alike: separator, no surround, no umlaut
    // conversion, a file in the output file's folder, the entry as remark.
    void quickExportSet(const QString& separator, const QString& fileName, const QAction* entry);

    QString m_schemaPath;
    bool m_running = false;
    bool m_closeAfterRun = false;
};

// "Allgemeiner E&xport..." (Ctrl+F3): the dialog on the open file, shown
// modally, unloaded once it has hidden itself.
void mnuExportAllgemein_Click();
