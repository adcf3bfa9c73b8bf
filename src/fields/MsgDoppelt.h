#pragma once
// "Name schon vorhanden": one address that holds the name being typed, field
// by field, and the question whether to switch to it. Made on first use and
// then only hidden; `Abbruch` holds the last answer (unchecked after Ja).
#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

class MsgDoppelt : public QDialog {
public:
    static MsgDoppelt& instance();

    QLabel* Label1 = nullptr;
    QListWidget* Liste = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* befOk = nullptr;
    QPushButton* befAbbrechen = nullptr;
    QCheckBox* Abbruch = nullptr;

    void Form_Load();
    void Form_Resize();
    void befOk_Click();
    void befAbbrechen_Click();
    void Liste_DblClick();

    // Caption, label and the lines "caption TAB value"; shows the form modal
    // and answers true after Ja.
    void fill(const QString& caption, const QString& label, const QStringList& lines);
    bool ask();

    // Esc is Nein.
    void reject() override;

private:
    void fitColumns(const QStringList& lines);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    explicit MsgDoppelt(QWidget* parent);
};
