#pragma once
// The order form "Auftrags-Code": one order of the back office in its
// controls while it is entered — articles, delivery, payment, income and
// expenses, the invoice details, two notes and a give-away. The calculation
// keeps the order code (hidden label bezCode), the expenses and the invoice
// type in step with the choices, 900 ms after the last change. "&Ok" saves
// the order and hides the form with the code and " §:<invoice>" in bezCode;
// "Abb&rechen" hides it with bezCode empty. The form never unloads itself:
// the command that showed it reads its controls and unloads it.
//
// Setting an option, a check box or a list's selection from code runs its
// Click handler, as a user's click does; so the order import and the special
// jobs set controls and get the same checks and recalculation.
//
// Its methods are defined in BestellCode.cpp (controls, wiring, the form's
// life), BestellCodeLoad.cpp (loading), BestellCodeCalc.cpp (the
// calculation), BestellCodeInteraction.cpp (the handlers of the choices, the
// small commands), BestellCodeSave.cpp ("&Ok").
#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class StatusBarPanels;
class TextBox;

// How far an imported order runs on its own: 1 to 4 the form saves by itself,
// 9 or 10 it waits for the operator; 0 before any import. Set by the order
// import; loading turns a value below 1 into 10.
extern qint16 OrderAutomationLevel;

class BestellCode : public QDialog {
    Q_OBJECT
public:
    BestellCode();
    ~BestellCode() override;

    // Loading (once per form): lists, defaults, the new order number, timers.
    void Form_Load();
    // Save ("&Ok"), cancel ("Abb&rechen") and the form's small commands.
    void befOk_Click();
    void befAbbrechen_Click();
    void befRechnungsAnz_Click(int index);
    void checkKeineRechnung_Click();
    void bezEin_MouseDown(int button);
    // The close box: refused, the cancel question instead. True when the
    // window may close.
    bool Form_QueryUnload(int unloadMode);
    // Choices.
    void strgArtikel_Click(int index);
    void optMedi_Click(int index);
    void optZahlung_Click(int index);
    void txtAnzahlLiz_Click();
    void ListWerbegeschenk_Click();
    void ListWerbegeschenk_DblClick();
    void txtAuftragsnummer_Change();
    void txtAuftragsnummer_Click();
    // A typed character of the order number box; 0 drops it.
    void txtAuftragsnummer_KeyPress(int& keyAscii);
    void txtEin_GotFocus();
    void txtAus_GotFocus();
    void SSTab_Click(int previousTab);
    void Label5_DblClick();
    void Label10_DblClick();
    void mnuCalcNet2Bru_Click();
    void mnuFormÜberweisungRechnung_Click();
    // The special jobs of the "&Jobs" menu run through jobHandler().
    void mnuJobSpezi_Click(int index);
    // Timer ticks (public so that tests tick instead of waiting).
    void TimerCalc_Timer();
    void TimerAutomatisierung_Timer();
    void TimerRechnungsAnz_Timer();
    // Adds the order to the monthly counters of the back office.
    void AuftragsStatistik();

    // Starts the calculation 900 ms on, unless one is pending already: quick
    // changes lead to one recalculation that sees all of them.
    void calcStart();
    // How many recalculations have run.
    int calcRuns() const { return m_calcRuns; }
    // The order number drawn when the form was loaded; the order's files use it.
    qint32 orderNumber() const { return m_orderNumber; }

    // The tag of a control (article word, delivery or payment tag).
    static QString Tag(const QObject* control);
    static void setTag(QObject* control, const QString& tag);
    // Selected option of a group, -1 for none.
    int selectedMedium() const;
    int selectedPayment() const;
    // The payment option's caption as stored: access-key ampersand included.
    QString paymentCaption(int index) const;

    // The special jobs (mnuJobSpezi 0..4), set by the folder that has them.
    static std::function<void(BestellCode& form, int index)>& jobHandler();

    QTabWidget* SSTab;
    QGroupBox* Rahmen2;
    std::array<QCheckBox*, 7> strgArtikel{};
    QGroupBox* Rahmen1;
    std::array<QRadioButton*, 4> optMedi{};
    QGroupBox* rahmZahlung;
    std::array<QRadioButton*, 7> optZahlung{};
    QGroupBox* Frame2;
    TextBox* txtAuftragsnummer;
    QGroupBox* Frame3;
    QLabel* bezEin;
    QComboBox* txtEin;
    QLabel* Label2;
    TextBox* txtAus;
    QLabel* bezCode;
    QPushButton* befOk;
    QPushButton* befAbbrechen;

    QLabel* Label3;
    QComboBox* txtRechnungsTyp;
    QLabel* Label4;
    QComboBox* txtRechnungsZahlung;
    QLabel* Label12;
    QComboBox* txtRechnungsModus;
    QLabel* Label8;
    QComboBox* txtAnzahlLiz;
    QGroupBox* Frame5;
    QComboBox* comboMwSt;
    QComboBox* comboRechnungsAnz;
    std::array<QLabel*, 2> befRechnungsAnz{};
    QCheckBox* checkKeineRechnung;

    QLabel* Label5;
    QComboBox* txtAuftragsZusatz;
    QLabel* Label10;
    QComboBox* txtErgänzung;

    QLabel* Label11;
    QListWidget* ListWerbegeschenk;
    QLabel* Label7;
    QComboBox* txtReseller;

    StatusBarPanels* StatusBar;
    QMenuBar* menuBar;
    QMenu* mnuBerechnung;
    QMenu* mnuEinnahmen;
    QAction* mnuCalcNet2Bru;
    QMenu* mnuJobsX;
    std::array<QAction*, 5> mnuJobSpezi{};
    QMenu* mnuFormulare;
    QAction* mnuFormÜberweisungRechnung;

    QTimer* TimerCalc;
    QTimer* TimerAutomatisierung;
    QTimer* TimerRechnungsAnz;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void connectHandlers();
    void statusSet(const QString& text);
    // The save's steps after the questions (BestellCodeSave.cpp).
    bool saveRecords(qint32 invoiceNumber);

    qint32 m_orderNumber = 0;
    int m_calcRuns = 0;
    bool m_saving = false;
};

// The form of the run: made and loaded at the first touch, as the runtime
// loads a form when one of its controls is touched.
BestellCode& bestellCode();
bool BestellCodeLoaded();
void BestellCodeUnload();

// Puts the text at its sorted place in a combo box's list (text order,
// ignoring case), as a sorted list control keeps its entries.
void SortedAddItem(QComboBox& combo, const QString& text);
