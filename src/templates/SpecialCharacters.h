#pragma once
// The special-character picker "Sonderzeichen einfügen": the user composes a
// short text from character sets (umlauts, Danish and Spanish letters, signs,
// fractions, pairs) and the main window inserts it into the field box that
// last had the focus. The caller shows the form modal and reads `Text`,
// which is empty after "&Abbrechen", Esc or the close box.
#include <QDialog>
#include <QStringList>

class QComboBox;
class QListWidget;
class QPushButton;
class TextBox;

// The entries of the set list: name padded to 12, 29 blanks, ";", the
// characters. "Alle" holds every character of the codes 32 to 255 but the
// digits and the letters a to z in either case.
QStringList SpecialCharacterSets();
// The characters of an entry: everything behind its first blank-semicolon
// pair, or the whole entry when it has none.
QString SpecialCharactersOf(const QString& entry);

class Sonderzeichen : public QDialog {
public:
    explicit Sonderzeichen(QWidget* parent = nullptr);

    QComboBox* ComboSatz = nullptr;
    QListWidget* Liste = nullptr;
    QPushButton* befKopieren = nullptr;
    QPushButton* BefLöschen = nullptr;
    TextBox* Text = nullptr;
    QPushButton* befOk = nullptr;
    QPushButton* BefAbbruch = nullptr;

    void Form_Load();
    void Form_Resize();
    void ComboSatz_Click();
    void Liste_DblClick() { befKopieren_Click(); }
    // Space and Enter take the selected character; true when the key was taken.
    bool Liste_KeyPress(int keyAscii);
    void befKopieren_Click();
    void BefLöschen_Click();
    void befOk_Click();
    void BefAbbruch_Click();

    // Esc cancels.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The close box cancels and only hides the form.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Menu "&Sonderzeichen...": the picker's text in place of the selection of
// the field box that last had the focus, joined into the record. Without such
// a box it asks for one first; a locked box and an empty text change nothing.
void mnuSonderzeichenEinfg_Click();
