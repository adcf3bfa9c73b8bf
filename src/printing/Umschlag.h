#pragma once
// The envelope window "Umschlag drucken": the recipient of the current
// address through a mask, the sender, an addition, nine envelope sizes with
// eight margins each, a background picture and the fonts of both blocks; it
// prints the envelope, a window envelope or a parcel label and writes the
// envelope log. Its callers show it modally and unload it afterwards, so
// every opening loads it afresh.
//
// Its methods are defined in Umschlag.cpp (controls, loading, sizes and
// margins, closing), UmschlagPrint.cpp (the envelope print),
// UmschlagWindowEnvelope.cpp (the window envelope and the parcel label),
// UmschlagFormSheet.cpp (the external form sheets), UmschlagJobs.cpp (the
// automatic jobs, the log, the main window's commands that open it).
#include <QDialog>
#include <QList>

#include <array>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QTimer;
class TextBox;
struct FormSheetItem;

class Umschlag : public QDialog {
    Q_OBJECT
public:
    Umschlag();
    ~Umschlag() override;

    // --- Printing ---
    void PulDrucken_Click();
    void mnuDruckenUmschlagsfenster_Click();
    void mnuDruckenPostPaket_Click(int index);
    void mnuFormblattDrucken_Click();
    void mnuFormblattEdit_Click();
    // --- Recipient commands ---
    void mnuFlipAA_Click();
    void mnuEmpfängerCase_Click();
    void mnuEmpfängerUCaseSel_Click();
    // --- Window ---
    void Form_Load();
    void PulEnde_Click();
    void KombiFormat_Click();
    void ComboMasken_Click();
    void Vorgaben_Setzen();
    void Ränder_DblClick(int index);
    void Label3_DblClick();
    void Label4_DblClick();
    void PulSchriftAbsender_Click();
    void PulSchriftEmpfänger_Click();
    void PulEinstellSichern_Click();
    void mnuPrnRahmen_Click();
    void mnuLogbuch_Click();
    void Umschlag_Logbuch(const QString& mode);
    // Ctrl+Shift+T: the clipboard text becomes the recipient and is printed.
    void clipboardRecipientPrint();
    // --- Automatic jobs ---
    void TimerAutoJob_Timer();
    void TimerPrnZa_Timer();
    void mnuDrucken2_Click();

    // Controls other parts read and write.
    TextBox* TxtEmpfänger;
    TextBox* TxtAbsender;
    QComboBox* TxtEmpfängerZusatz;
    QComboBox* KombiFormat;
    QComboBox* ComboMasken;
    QComboBox* ComboHintergrund;
    std::array<QLabel*, 8> Ränder{};
    QLabel* Image1;
    QLabel* bezInfo;
    QLabel* bezSaveInfo;
    QLabel* bezAutoJob;
    TextBox* txtInfozeile;
    QString txtInfozeileTag = QStringLiteral("0");
    QTimer* TimerAutoJob;
    QTimer* TimerPrnZa;

    QAction* PulDrucken;
    QAction* mnuDrucken2;
    QAction* mnuDruckenUmschlagsfenster;
    std::array<QAction*, 2> mnuDruckenPostPaket{};
    QMenu* mnuFormblatt;
    QAction* mnuFormblattDrucken;
    QAction* mnuFormblattEdit;
    QAction* mnuFlipAA;
    QAction* mnuEmpfängerCase;
    QAction* mnuEmpfängerUCaseSel;
    QAction* PulEnde;
    QAction* PulSchriftAbsender;
    QAction* PulSchriftEmpfänger;
    QAction* mnuPrnRahmen;
    QAction* PulEinstellSichern;
    QAction* mnuLogbuch;

    QString EnvelopeSizeKey;
    int BatchPrintRunning = 0;
    float ClipboardWaitMinutes = 0;
    QString LastClipboardText;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void buildMenu(QMenu* envelope, QMenu* settings);
    void EnvelopeSettingsLoad();
    void EnvelopeSettingsSave();
    void fontPick(TextBox* box);
    QString currentRecordLine() const;
    void formSheetPrint(const QString& sheet, const QList<FormSheetItem>& items, double left, double top);
};

// The window, loaded on first access.
Umschlag& umschlag();
bool UmschlagLoaded();
// Unloads it: a running selection is told to stop, the timers end.
void UmschlagUnload();

// The main window's commands: "&Umschlag..." shows the window for the
// current address; "Umschlags&fenster" prints a window envelope and closes.
void PulBriefumschlag_Click();
void mnuPrnUmschlagsfenster_Click();
// The macro makro=UmschlagsfensterZA: the clipboard watch, shown modally;
// returns when the window has closed.
void EnvelopeClipboardJobRun();
