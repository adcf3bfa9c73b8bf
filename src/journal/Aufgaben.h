#pragma once
// The task window `Aufgaben`: the tasks of the open address file, one row per
// task, the current address's task selected; the user edits a task below the
// list, takes it into the list and leaves with saving. The file logic is in
// TaskList.
#include <QDialog>
#include <QStringList>

#include <array>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

class Aufgaben : public QDialog {
    Q_OBJECT
public:
    explicit Aufgaben(QWidget* parent = nullptr);

    // The grid as the window uses it; rows numbered from 1.
    int Rows() const;
    QString RowText(int row) const;
    void setRowText(int row, const QString& text);
    void AddRow(const QString& text);
    int SelectedRow() const;
    void setSelectedRow(int row);
    QString Cell(int row, int column) const;

    void Form_Load();
    void mnuAufgabenLaden_Click();
    void ListeAufgaben_Click();
    void ListeAufgaben_DblClick();
    void befÜbernehmen_Click();
    void bezStatus_DblClick();
    // Ctrl+D today, Ctrl+U the time; true when handled.
    bool txtAufgabe_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void befToDoJob_Click(int index);
    // False, with a message, when the file could not be written.
    bool mnuAufgabenSpeichern_Click();
    void mnuZurueck_Click();

    QString TaskFilePath;
    QTableView* ListeAufgaben;
    std::array<QPushButton*, 6> befToDoJob{};
    QLineEdit* txtIndex;
    QLineEdit* txtName;
    QComboBox* txtStatus;
    QPlainTextEdit* txtAufgabe;
    QPushButton* befÜbernehmen;
    QLabel* bezStatus;
    QAction* mnuAufgabenLaden;
    QAction* mnuAufgabenSpeichern;
    QAction* mnuZurueck;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QStringList rowTexts() const;
    void editFieldsEnable(bool on);
    bool save();

    QStandardItemModel* m_model;
    bool m_unreadable = false;
    QString m_readError;
    bool m_leaving = false;
};
