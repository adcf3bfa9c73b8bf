#pragma once
// The enlarged text editor "ZoomText": one text in a large window with line,
// position and length counters, a fill gauge, font sizes, printing and the
// date and time keys. The caller fills `Text`, shows the window modal, reads
// `Abbruch` (unchecked = accepted) and takes `Text` back.
#include <QDialog>
#include <QString>
#include <QTimer>

#include <array>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QMenuBar;
class QPushButton;
class StatusBarPanels;
class TextBox;

class ZoomText : public QDialog {
public:
    explicit ZoomText(QWidget* parent = nullptr);

    TextBox* Text = nullptr;
    QPushButton* befOk = nullptr;
    QPushButton* befAbbrechen = nullptr;
    std::array<QPushButton*, 3> befFontSize{};
    QLabel* bezProzent = nullptr;
    QFrame* ShapeProzent1 = nullptr;
    QFrame* ShapeProzent2 = nullptr;
    QCheckBox* Abbruch = nullptr;
    QTimer ZeitInfo;
    StatusBarPanels* StatusBar = nullptr;
    QMenuBar* menuBar = nullptr;

    void Form_Load();
    void Form_Resize();
    void mnuOk_Click();
    void befOk_Click() { mnuOk_Click(); }
    void mnuAbbrechen_Click();
    void befAbbrechen_Click() { mnuAbbrechen_Click(); }
    void befFontSize_Click(int index);
    void mnuSchriftSize_Click(int index);
    void ZeitInfo_Timer();
    void mnuTxtPrint_Click();
    // Returns true when the key was taken (Ctrl+D date, Ctrl+U time).
    bool Text_KeyPress(int keyAscii);
    void Text_DblClick();

    // Esc cancels.
    void reject() override;

    double fontSize() const;
    void setFontSize(double points);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_inner = nullptr;
};

// The main window's Zoom command on a text box: edits its text in the
// enlarged editor and takes it back when accepted. Returns true then.
bool ZoomTextEdit(TextBox& source, const QString& caption);
// The same without taking it back: the accepted text, none when cancelled.
std::optional<QString> ZoomTextAsk(const TextBox& source, const QString& caption);
// What a one-line box takes back from the editor: the text without its line
// breaks.
QString ZoomLineBreaksRemove(const QString& text);

// The main window's Zoom command: the field box that last had the focus, the
// remarks when none had; an accepted change is joined into the record. A
// locked box is shown but takes nothing back.
void mnuZoom_Click();
