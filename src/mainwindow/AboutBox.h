#pragma once
// The about box "Info": the program's name drawn large, version, the maker's
// notice and addresses, the terms of use, and a list of system information
// whose file lines open with a double-click.
#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class Info : public QDialog {
public:
    explicit Info(QWidget* parent = nullptr);

    QFrame* Frame1 = nullptr;
    QLabel* CopyrightName = nullptr;
    QLabel* CopyrightEmail = nullptr;
    QLabel* CopyrightWww = nullptr;
    QLabel* CopyrightHinweis = nullptr;
    QListWidget* SysInfo = nullptr;
    QPushButton* befLizenz = nullptr;
    QPushButton* befDebug = nullptr;
    QPushButton* befAbbrechen = nullptr;

    void Form_Load();
    void befAbbrechen_Click();
    void befLizenz_Click();
    void befDebug_Click();
    void CopyrightEmail_Click();
    void CopyrightWww_Click();
    void CopyrightHinweis_DblClick();
    void SysInfo_DblClick();
    // Returns true when the key was taken.
    bool Form_KeyPress(int keyAscii);

    // One line "label TAB value" of the system information.
    void SysInfoAdd(const QString& label, const QString& value);
    // Shows the box modal (the help menu's Info command).
    void showModalBox();

    // Where the values of the system list begin, in pixels.
    int SysInfoTabStop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The two link lines take the room their texts need in the font shown,
    // the e-mail address growing to the right, the web address to the left.
    void linksFit();
    class TabStopDelegate* m_tabStops = nullptr;
};
