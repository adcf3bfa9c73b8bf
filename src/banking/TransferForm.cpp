// The transfer form window: its controls and menu, loading and saving its
// settings, the payer list, the keys of its boxes, the account check shown,
// the log and the print command.
#include "banking/TransferForm.h"

#include "banking/BankAccountCheck.h"
#include "common/CharacterSets.h"
#include "common/FilePaths.h"
#include "common/ListControl.h"
#include "common/ListHelpers.h"
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/OrderNumber.h"
#include "env/ProgramOpeners.h"
#include "env/RunState.h"
#include "env/TypedShortcuts.h"
#include "env/UserIdentity.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/MenuEntry.h"
#include "platform/MenuKeys.h"
#include "platform/Modal.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "services/CatalogFiles.h"
#include "services/ListPrint.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

// Set to 1 by TransferInvoiceShow to ask for an invoice transfer. TimerInit_Timer acts on the 1,
// and invoiceFill sets -1 once the boxes are filled.
qint16 InvoiceTransferPending = 0;

namespace {

// Default for the setting "Währungskürzel", separated by ";" as Form_Load splits it.
const QString kCurrencies =
    QStringLiteral("DM;DEM;EUR;BEF;FIM;FRF;IEP;ITL;LXF;NLG;ATS;PTE;ESP;DKK;ATS;CHF;HUF;");
// Always the first entry of the signature list. printInput relies on this and treats index 0 as no
// signature.
const QString kNoSignature = QStringLiteral("--- keine Unterschrift ---");
// Form_Load looks for all three and keeps the last one found, so a .bmp wins over a .gif and a
// .gif over a .jpg.
const char* const kFormPictures[] = {"FormPrn_Ueberweisung.jpg", "FormPrn_Ueberweisung.gif",
                                     "FormPrn_Ueberweisung.bmp"};

// The one place that owns the form. The pointer is empty until formPrnUeberweisung creates the
// window and again after FormPrnUeberweisungUnload.
std::unique_ptr<FormPrnUeberweisung>& instance() {
    static std::unique_ptr<FormPrnUeberweisung> form;
    return form;
}

// The character code a key types (Windows-1252), 0 for none.
int typedCode(const QKeyEvent& key) {
    // These three combinations are given their control codes by hand: D is the 4th letter, U the
    // 21st, and the backslash follows as 28. Other keys are judged by the text they bring.
    if (key.modifiers() & Qt::ControlModifier) {
        if (key.key() == Qt::Key_D) return 4;
        if (key.key() == Qt::Key_U) return 21;
        if (key.key() == Qt::Key_Backslash) return 28;
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return 13;
    const QString t = key.text();
    // Keys without text, such as the arrows, give 0 and are left to the box.
    return t.size() == 1 ? Asc(t) : 0;
}

// Passes the typed keys of one box through the form's Txt_KeyPress before the box sees them. It
// belongs to the box as its parent and is deleted with it, so nobody has to keep a pointer to it.
class BoxKeys : public QObject {
public:
    BoxKeys(FormPrnUeberweisung& form, QWidget& box, QWidget& editor)
        : QObject(&box), m_form(form), m_box(box) {
        // The filter sits on the inner editor, since that is the widget that receives the keys,
        // while Txt_KeyPress is told the outer box.
        editor.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int typed = typedCode(*static_cast<QKeyEvent*>(event));
        if (!typed) return false;
        int ascii = typed;
        m_form.Txt_KeyPress(m_box, ascii);
        // Three outcomes: an unchanged code lets the box handle the key as usual, 0 swallows the
        // key, and another code is typed in place of the original.
        if (ascii == typed) return false;
        if (ascii != 0) {
            if (auto* text = qobject_cast<TextBox*>(&m_box)) text->setSelText(Chr(ascii));
        }
        return true;
    }

private:
    FormPrnUeberweisung& m_form;
    QWidget& m_box;
};

} // namespace

// The controls must exist before Form_Load fills them, so the order of the two calls is fixed.
FormPrnUeberweisung::FormPrnUeberweisung() {
    build();
    Form_Load();
}

FormPrnUeberweisung::~FormPrnUeberweisung() = default;

// Empty file and section names stand for the defaults of IniRead; an empty path is the family INI.
QString FormPrnUeberweisung::setting(const QString& key, const QString& defaultValue) const {
    return IniRead(QString(), QString(), key, defaultValue);
}

// Gives each user separate settings in the same file: for a user "abc" the key "KontoNr" becomes
// "User_abc_KontoNr". The key is decoded as UTF-8 because one of them contains an umlaut.
QString FormPrnUeberweisung::userKey(const char* key) const {
    return QStringLiteral("User_") + UserNameGet() + u'_' + QString::fromUtf8(key);
}

// Creates the controls, lays them out and connects them, but reads no settings. The layout counts
// its lines as it goes, so a new row moves the check label and the buttons down, while the group
// boxes on the right have fixed positions.
void FormPrnUeberweisung::build() {
    setObjectName(QStringLiteral("FormPrnUeberweisung"));
    setWindowTitle(QStringLiteral("Überweisungsauftrag drucken"));
    auto* grid = new QGridLayout(this);
    auto* bar = new QMenuBar(this);
    MenuKeysBeforeControls(this);
    grid->setMenuBar(bar);
    QMenu* transfer = bar->addMenu(QStringLiteral("Über&weisung"));
    mnuDrucken = MenuEntry(transfer, "&Drucken", "Ctrl+P");
    mnuProtokoll = MenuEntry(transfer, "&Protokoll....", "Ctrl+E");
    mnuFlipEA = MenuEntry(transfer, "Empfänger und Auftraggeber &vertauschen", "Ctrl+V");
    transfer->addSeparator();
    mnuEnde = MenuEntry(transfer, "&Zurück", "F12");
    QMenu* settings = bar->addMenu(QStringLiteral("&Einstellungen"));
    mniEinstellSichern = MenuEntry(settings, "Einstellungen jetzt &sichern");
    settings->addSeparator();
    mnuAuftraggeberMerken = MenuEntry(settings, "Auftraggeber &aufnehmen", "F4");
    mnuAuftraggeberLöschen = MenuEntry(settings, "Auftraggeber &löschen", "Shift+F4");

    struct Row {
        // A reference to the form's own pointer, so the assignment in the loop below fills the
        // member itself.
        TextBox*& box;
        const char* caption;
        int maxLength; // 0: the setting ÜberweisungMaxLen
    };
    const Row rows[] = {
        {TxtEmpfängerName, "Empfänger", 0},
        {TxtEmpfängerKontoNr, "IBAN/Konto-Nr. Empf.", 38},
        {TxtEmpfängerBLZ, "BIC/Bankleitzahl", 38},
        {TxtEmpfängerBank, "Kreditinstitut", 0},
        {TxtBetrag, "Betrag", 30},
        {TxtVerwendung1, "Verwendungszweck", 0},
        {TxtVerwendung2, "noch Verwendungszweck", 0},
        {TxtAuftraggeberName, "Auftraggeber", 0},
        {TxtAuftraggeberKontoNr, "IBAN/Konto-Nr. Auftragg.", 38},
        {TxtAuftraggeberBLZ, "BIC/Bankleitzahl", 38},
        {TxtAuftraggeberBank, "Kreditinstitut", 0},
    };
    // Created ahead of the loop because the loop places it directly under the amount.
    TxtWährung = new QComboBox;
    TxtWährung->setEditable(true);
    int line = 0;
    for (const Row& r : rows) {
        r.box = new TextBox(false);
        // Boxes with 0 get their length later, in step 3 of Form_Load. A new row with 0 has to be
        // added to the list there as well.
        if (r.maxLength) r.box->setMaxLength(r.maxLength);
        auto* label = new QLabel(QString::fromUtf8(r.caption));
        label->setObjectName(QStringLiteral("Bezeichnung"));
        grid->addWidget(label, line, 0);
        grid->addWidget(r.box, line, 1, 1, 2);
        new BoxKeys(*this, *r.box, *r.box->editor());
        // The pointer is copied into the handler, because the row table is gone when build
        // returns.
        connect(r.box, &TextBox::GotFocus, this, [this, box = r.box] { Txt_GotFocus(*box); });
        ++line;
        if (r.box == TxtBetrag) {
            auto* currency = new QLabel(QStringLiteral("Währung"));
            currency->setObjectName(QStringLiteral("BezWährung"));
            grid->addWidget(currency, line, 0);
            grid->addWidget(TxtWährung, line, 1);
            ++line;
        }
    }
    // The line edit exists only because the box was made editable above; it is the part that
    // receives the typed keys.
    new BoxKeys(*this, *TxtWährung, *TxtWährung->lineEdit());
    connect(TxtBetrag, &TextBox::LostFocus, this, [this] { TxtBetrag_LostFocus(); });
    // A new account number or bank code makes the shown verdict out of date, so each change of
    // either box runs the check again.
    connect(TxtEmpfängerKontoNr, &TextBox::Change, this, [this] { bezKontoPrüfung_Click(); });
    connect(TxtEmpfängerBLZ, &TextBox::Change, this, [this] { bezKontoPrüfung_Click(); });

    bezKontoPrüfung = new QLabel;
    bezKontoPrüfung->setObjectName(QStringLiteral("bezKontoPrüfung"));
    // A label has no click signal, so the form watches its mouse events in eventFilter.
    bezKontoPrüfung->installEventFilter(this);
    grid->addWidget(bezKontoPrüfung, line++, 0, 1, 3);

    auto* options = new QGroupBox(QStringLiteral("Druck-Optionen"));
    auto* optionsLayout = new QVBoxLayout(options);
    strgPrintDate = new CheckBox(QStringLiteral("Datum drucken"));
    strgPrintAuftraggeberBLZ = new CheckBox(QStringLiteral("Auftragg.-BLZ neben KntNr"));
    ComboSchrift = new QComboBox;
    optionsLayout->addWidget(strgPrintDate);
    optionsLayout->addWidget(strgPrintAuftraggeberBLZ);
    optionsLayout->addWidget(new QLabel(QStringLiteral("Schrift")));
    optionsLayout->addWidget(ComboSchrift);

    auto* forms = new QGroupBox(QStringLiteral("Formular-Typ"));
    auto* formsLayout = new QVBoxLayout(forms);
    const char* const formCaptions[] = {"bits&&paper &LW 0101", "Formular aus &Grafik laden",
                                        "&Klassisch mit Durchschlag", "&EU-Standardüberweisung"};
    // The position of a button is its meaning elsewhere: it is stored as "BankForm" and chosen
    // from in mnuDrucken_Click, where 2 is the classic form and 3 the EU form. Reordering the
    // captions would change what stored settings select.
    for (size_t i = 0; i < optFormular.size(); ++i) {
        optFormular[i] = new QRadioButton(QString::fromUtf8(formCaptions[i]));
        formsLayout->addWidget(optFormular[i]);
    }
    // Stays disabled unless Form_Load finds a form picture.
    optFormular[1]->setEnabled(false);
    ComboUnterschriftPrn = new QComboBox;
    formsLayout->addWidget(ComboUnterschriftPrn);

    auto* payers = new QGroupBox(QStringLiteral("Auftraggeber-Liste"));
    auto* payersLayout = new QVBoxLayout(payers);
    ComboAuftraggeber = new QComboBox;
    payersLayout->addWidget(ComboAuftraggeber);

    grid->addWidget(options, 0, 3, 4, 1);
    grid->addWidget(forms, 4, 3, 5, 1);
    grid->addWidget(payers, 9, 3, 2, 1);
    befDrucken = new QPushButton(QStringLiteral("&Drucken"));
    befZurück = new QPushButton(QStringLiteral("&Zurück"));
    // Both buttons wait for TimerInit_Timer, which first fills the font list that printing reads.
    befDrucken->setEnabled(false);
    befZurück->setEnabled(false);
    // Without this the dialog could take Enter in a box as a press of a button, whereas Enter is
    // meant to move to the next control.
    befDrucken->setAutoDefault(false);
    befZurück->setAutoDefault(false);
    grid->addWidget(befDrucken, line, 1);
    grid->addWidget(befZurück, line, 2);

    connect(befDrucken, &QPushButton::clicked, this, [this] { mnuDrucken_Click(); });
    connect(mnuDrucken, &QAction::triggered, this, [this] { mnuDrucken_Click(); });
    connect(befZurück, &QPushButton::clicked, this, [this] { befZurück_Click(); });
    connect(mnuEnde, &QAction::triggered, this, [this] { befZurück_Click(); });
    connect(mnuProtokoll, &QAction::triggered, this, [this] { mnuProtokoll_Click(); });
    connect(mnuFlipEA, &QAction::triggered, this, [this] { mnuFlipEA_Click_Click(); });
    connect(mniEinstellSichern, &QAction::triggered, this, [this] { mniEinstellSichern_Click(); });
    connect(mnuAuftraggeberMerken, &QAction::triggered, this, [this] { mnuAuftraggeberMerken_Click(); });
    connect(mnuAuftraggeberLöschen, &QAction::triggered, this, [this] { mnuAuftraggeberLöschen_Click(); });
    // This signal comes only when the user picks an entry, not when code changes the index.
    // Filling the list in Form_Load therefore leaves the payer boxes alone.
    connect(ComboAuftraggeber, qOverload<int>(&QComboBox::activated), this,
            [this] { ComboAuftraggeber_Click(); });

    TimerInit = new QTimer(this);
    // Fires once, half a second after Form_Load starts it, and needs a running event loop to do
    // so.
    TimerInit->setInterval(500);
    TimerInit->setSingleShot(true);
    connect(TimerInit, &QTimer::timeout, this, [this] { TimerInit_Timer(); });
}

// Fills the controls from the settings, one numbered step per group. Some steps build on earlier
// ones: the currency text needs its list, and the form type needs to know whether a picture was
// found. Fonts and invoice data follow later in TimerInit_Timer.
void FormPrnUeberweisung::Form_Load() {
    WaitCursor hourglass;
    StepRunner run(QStringLiteral("FormPrnUeberweisung.Form_Load"), StepRunner::Mode::Quiet);
    ComboBoxControl currencies(*TxtWährung);
    ComboBoxControl payers(*ComboAuftraggeber);
    ComboBoxControl signatures(*ComboUnterschriftPrn);
    run.step(2, [&] {
        // With ReadOnlyMode at -1 the settings can be read but not saved from the menu.
        if (ReadOnlyMode == -1) mniEinstellSichern->setEnabled(false);
    });
    run.step(3, [&] {
        const int length = int(Val(setting(QStringLiteral("ÜberweisungMaxLen"), QStringLiteral("28"))));
        // The limit applies to names, banks and purpose lines, 28 unless set otherwise. A negative
        // setting is raised to 0.
        for (TextBox* box : {TxtEmpfängerName, TxtEmpfängerBank, TxtVerwendung1, TxtVerwendung2,
                             TxtAuftraggeberName, TxtAuftraggeberBank})
            box->setMaxLength(std::max(length, 0));
    });
    run.step(4, [&] {
        ListFromText(currencies,
                     IniReadInit(QString(), QString(), QStringLiteral("Währungskürzel"), kCurrencies),
                     QStringLiteral(";"));
        // The blank entry lets the user choose no currency.
        currencies.AddItem(QString());
    });
    // Set after the list is filled, because a combo box selects its first entry when it receives
    // one. The box is editable, so a stored currency missing from the list is shown too.
    run.step(
        5, [&] { TxtWährung->setCurrentText(setting(userKey("UeberweisWährung"), QStringLiteral("EUR"))); });
    run.step(6, [&] {
        ListFromText(payers, setting(userKey("AllKonto")), QStringLiteral(";"));
        // Undoes the automatic choice of the first entry, so the list does not suggest a payer
        // other than the one loaded in the next step.
        ComboAuftraggeber->setCurrentIndex(-1);
    });
    run.step(7, [&] {
        // Without a stored payer the user's own name is offered.
        TxtAuftraggeberName->setText(setting(userKey("KontoName"), UserNameGet()));
        TxtAuftraggeberKontoNr->setText(setting(userKey("KontoNr")));
        TxtAuftraggeberBank->setText(setting(userKey("KontoBank")));
        TxtAuftraggeberBLZ->setText(setting(userKey("KontoBLZ")));
    });
    run.step(8, [&] {
        strgPrintDate->setChecked(Val(setting(userKey("DruckeDatum"), QStringLiteral("1"))) != 0);
        strgPrintAuftraggeberBLZ->setChecked(Val(setting(userKey("DruckeAbsBlz"), QStringLiteral("0"))) != 0);
    });
    run.step(9, [&] {
        for (const char* name : kFormPictures) {
            const QString path = TransferPicturePath(QString::fromUtf8(name));
            if (path.isEmpty()) continue;
            optFormular[1]->setEnabled(true);
            // The path goes to printing through printInput. The loop runs on, so a later name in
            // the list replaces an earlier one.
            optFormularTag1 = path;
        }
    });
    run.step(10, [&] {
        signatures.Clear();
        signatures.AddItem(kNoSignature);
        ComboUnterschriftPrn->setCurrentIndex(0);
        ListFilesAdd(DataFolder() + QStringLiteral("/Unterschrift_*.bmp"), signatures, false, QString());
        ListFilesAdd(DataFolder() + QStringLiteral("/Unterschrift_*.jpg"), signatures, false, QString());
        // With only the "no signature" entry there is nothing to choose, so the box is hidden.
        ComboUnterschriftPrn->setVisible(ComboUnterschriftPrn->count() > 1);
        ListSelectLike(signatures, UserNameGet());
    });
    run.step(11, [&] {
        const double stored = Val(setting(userKey("BankForm"), QStringLiteral("0")));
        // Only the whole numbers 0 to 3 are accepted; 2.5 or 7 becomes 0.
        const int index = stored >= 0 && stored <= 3 && stored == int(stored) ? int(stored) : 0;
        // A stored 1 also falls back to 0 while the picture form is disabled. This is why the step
        // must follow the search for the pictures.
        optFormular[size_t(optFormular[size_t(index)]->isEnabled() ? index : 0)]->setChecked(true);
    });
    TimerInit->start();
}

// The second part of loading, run from the event loop after Form_Load has returned.
void FormPrnUeberweisung::TimerInit_Timer() {
    StepRunner run(QStringLiteral("FormPrnUeberweisung.TimerInit"), StepRunner::Mode::Quiet);
    run.step(1, [&] { TimerInit->stop(); });
    run.step(2, [&] {
        ComboBoxControl fonts(*ComboSchrift);
        ListPrinterFonts(fonts);
    });
    run.step(3, [&] {
        ComboBoxControl fonts(*ComboSchrift);
        int found = -1;
        // The stored font is tried first, then the two fallbacks; the first name found in the list
        // wins. If none is there, the first font of the list is taken.
        for (const QString& name : {setting(userKey("UeberweisFont"), QStringLiteral("Courier NEW")),
                                    QStringLiteral("Courier NEW"), QStringLiteral("ARIAL")}) {
            found = ListFindLike(fonts, name, 0);
            if (found >= 0) break;
        }
        ComboSchrift->setCurrentIndex(found >= 0 ? found : 0);
    });
    run.step(4, [&] {
        // Comes after Form_Load has put in the user's own payer data, which invoiceFill then
        // replaces.
        if (InvoiceTransferPending == 1) invoiceFill();
    });
    // Done last, when the font has been chosen and a pending invoice filled in.
    befDrucken->setEnabled(true);
    befZurück->setEnabled(true);
}

// Turns the form into the payment of an invoice: the operator becomes the payee and the address
// shown in the address window becomes the payer. The amount is left as TransferInvoiceShow set it.
void FormPrnUeberweisung::invoiceFill() {
    // Without a back-office folder there is no operator account to read: an
    // empty path would be the family INI.
    const QString backOffice = BackOfficeIniPath();
    const auto operatorKey = [&](const char* key) {
        if (backOffice.isEmpty()) return QString();
        return IniRead(backOffice, QStringLiteral("Kontakt_Laut"), QString::fromUtf8(key), QString());
    };
    TxtEmpfängerName->setText(
        IniRead(QString(), QStringLiteral("Vertrieb"), QStringLiteral("BetreiberName")));
    TxtEmpfängerKontoNr->setText(operatorKey("KontoNr"));
    TxtEmpfängerBLZ->setText(operatorKey("BLZ"));
    TxtEmpfängerBank->setText(operatorKey("BankKurz"));
    // A purpose already set by TransferInvoiceShow is kept; the invoice number only fills an empty
    // line.
    if (TxtVerwendung1->Text().isEmpty())
        TxtVerwendung1->setText(QStringLiteral("Rechnung ") + QString::number(OrderNumberAdvance(0)));
    AddressWindow& w = addressWindow();
    TxtVerwendung2->setText(QStringLiteral("Kunde ") + w.Feld(FieldIndex).Text());
    // Trim removes the blank that joins the names when one of them is missing.
    TxtAuftraggeberName->setText(
        TextToAscii(Trim(w.Feld(FieldFirstName).Text() + u' ' + w.Feld(FieldLastName).Text())));
    // Form_Load put the user's own stored account here. It does not belong to the customer now
    // named as payer, so it is emptied.
    TxtAuftraggeberKontoNr->setText(QString());
    TxtAuftraggeberBLZ->setText(QString());
    TxtAuftraggeberBank->setText(QString());
    // Marks the request as done, so the invoice data is not filled in a second time.
    InvoiceTransferPending = -1;
    TxtBetrag->setFocus();
}

// The key rules of all boxes in one place. The code is passed by reference: setting it to 0
// swallows the key, and changing it makes BoxKeys type the new character.
void FormPrnUeberweisung::Txt_KeyPress(QWidget& box, int& keyAscii) {
    const bool payer = &box == TxtAuftraggeberName || &box == TxtAuftraggeberKontoNr ||
                       &box == TxtAuftraggeberBLZ || &box == TxtAuftraggeberBank;
    const bool purpose = &box == TxtVerwendung1 || &box == TxtVerwendung2;
    if (payer) keyAscii = PayerBoxKey(keyAscii);
    if (&box == TxtBetrag) keyAscii = AmountBoxKey(keyAscii);
    // Enter moves to the next control in every box, the currency included, and is never typed.
    if (keyAscii == 13) {
        keyAscii = 0;
        focusNextChild();
        return;
    }
    if (!purpose) return;
    // A shortcut's text replaces the selection in the purpose line. It is tried before
    // PurposeLineKey, so that function sees only keys that are no shortcut. The cast below holds
    // because both purpose boxes are a TextBox.
    if (const std::optional<QString> text = TypedShortcutText(keyAscii)) {
        static_cast<TextBox&>(box).setSelText(*text);
        keyAscii = 0;
        return;
    }
    keyAscii = PurposeLineKey(keyAscii);
}

// Despite its name it serves both sides: for a bank name box, payee or payer, it returns the
// matching bank code box, and nullptr for any other box.
TextBox* FormPrnUeberweisung::payeeBank(TextBox* box) const {
    if (box == TxtEmpfängerBank) return TxtEmpfängerBLZ;
    if (box == TxtAuftraggeberBank) return TxtAuftraggeberBLZ;
    return nullptr;
}

void FormPrnUeberweisung::Txt_GotFocus(TextBox& box) {
    // The bank name is looked up only when its box is empty and a code is present, so a name typed
    // by hand is not overwritten.
    if (TextBox* code = payeeBank(&box); code && box.Text().isEmpty() && !code->Text().isEmpty()) {
        StepRunner quiet(QStringLiteral("FormPrnUeberweisung.GotFocus"), StepRunner::Mode::Quiet);
        quiet.step(1, [&] {
            int choice = 1;
            box.setText(BankCatalogRead(code->Text(), choice));
        });
    }
    // Selects the whole text, so that typing replaces it. This follows the lookup in order to
    // cover a name just filled in.
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));
}

// Evaluates the amount when the box loses the focus and once more before printing. The false after
// a message matters only to mnuDrucken_Click, which then stops; the focus handler ignores it.
bool FormPrnUeberweisung::TxtBetrag_LostFocus() {
    const AmountEvaluation e = TransferAmountEvaluate(TxtBetrag->Text());
    if (e.failed) {
        MsgBox(e.message, vbExclamation, QStringLiteral("Überweisungsauftrag drucken"));
        return false;
    }
    // Written back only when the evaluated text differs, so an amount already in final form is not
    // touched.
    if (e.text != TxtBetrag->Text()) TxtBetrag->setText(e.text);
    return true;
}

// Runs on a click on the label and on changes of the payee's account or bank code. The old verdict
// is cleared first, so a negative code, which gives no verdict, leaves the label empty. 0 is shown
// in green and a positive code in red.
void FormPrnUeberweisung::bezKontoPrüfung_Click() {
    bezKontoPrüfung->setText(QString());
    const int code = TransferAccountCheck(TxtEmpfängerBLZ->Text(), TxtEmpfängerKontoNr->Text());
    if (code < 0) return;
    bezKontoPrüfung->setText(AccountCheckMessage);
    bezKontoPrüfung->setStyleSheet(code == 0 ? QStringLiteral("color: rgb(0, 128, 0);")
                                             : QStringLiteral("color: rgb(255, 0, 0);"));
}

void FormPrnUeberweisung::ComboAuftraggeber_Click() {
    const int i = ComboAuftraggeber->currentIndex();
    // With no entry selected the payer boxes keep their contents.
    if (i < 0) return;
    // The four parts come in the order name, account, bank code, bank, the same order in which
    // mnuAuftraggeberMerken_Click passes them to PayerAccountEntry.
    const QStringList parts = PayerAccountParts(ComboAuftraggeber->itemText(i));
    TxtAuftraggeberName->setText(parts[0]);
    TxtAuftraggeberKontoNr->setText(parts[1]);
    TxtAuftraggeberBLZ->setText(parts[2]);
    TxtAuftraggeberBank->setText(parts[3]);
}

// Adds the payer only to the list on the form. It is lost when the form is unloaded unless
// mniEinstellSichern_Click has written the list.
void FormPrnUeberweisung::mnuAuftraggeberMerken_Click() {
    ComboBoxControl payers(*ComboAuftraggeber);
    ListItemAddUnique(payers, PayerAccountEntry(TxtAuftraggeberName->Text(), TxtAuftraggeberKontoNr->Text(),
                                                TxtAuftraggeberBLZ->Text(), TxtAuftraggeberBank->Text()));
    MsgBox(
        MsgTextFormat(QStringLiteral("Wenn der gerade aufgenommene Auftraggeber dauerhaft gesichert werden "
                                     "soll,~wählen Sie bitte ->Einstellungen->Sichern.")),
        vbInformation | vbOKOnly, QStringLiteral("Auftraggeber aufnehmen"));
}

void FormPrnUeberweisung::mnuAuftraggeberLöschen_Click() {
    if (ComboAuftraggeber->currentIndex() < 0) {
        MsgBox(QStringLiteral("Bitte wählen Sie vor dem Löschen das gewünschte Konto aus."), vbInformation,
               QStringLiteral("Konto löschen"));
        return;
    }
    ComboBoxControl payers(*ComboAuftraggeber);
    ListSelectedRemove(payers);
    // Shows whichever entry is selected after the removal; if none is, the boxes still hold the
    // last payer.
    ComboAuftraggeber_Click();
    MsgBox(
        MsgTextFormat(QStringLiteral(
            "Wenn das Löschen dauerhaft gesichert werden soll,~wählen Sie bitte ->Einstellungen->Sichern.")),
        vbInformation, QStringLiteral("Auftraggeber löschen"));
}

// Swaps name, account, bank code and bank pairwise. The amount, currency and purpose lines stay as
// they are.
void FormPrnUeberweisung::mnuFlipEA_Click_Click() {
    const std::pair<TextBox*, TextBox*> pairs[] = {{TxtEmpfängerName, TxtAuftraggeberName},
                                                   {TxtEmpfängerKontoNr, TxtAuftraggeberKontoNr},
                                                   {TxtEmpfängerBLZ, TxtAuftraggeberBLZ},
                                                   {TxtEmpfängerBank, TxtAuftraggeberBank}};
    for (const auto& [payee, payer] : pairs) {
        const QString t = payee->Text();
        payee->setText(payer->Text());
        payer->setText(t);
    }
}

// Writes the keys that Form_Load and TimerInit_Timer read, so a renamed key must change in both
// places. The signature choice is not among them; it is preselected anew by user name each time.
void FormPrnUeberweisung::mniEinstellSichern_Click() {
    WaitCursor hourglass;
    const auto write = [this](const char* key, const QString& value) {
        IniWrite(QString(), QString(), userKey(key), value);
    };
    write("DruckeDatum", QString::number(strgPrintDate->Value()));
    write("DruckeAbsBlz", QString::number(strgPrintAuftraggeberBLZ->Value()));
    write("BankForm", QString::number(selectedForm()));
    write("UeberweisWährung", TxtWährung->currentText());
    write("KontoName", Trim(TxtAuftraggeberName->Text()));
    write("KontoNr", Trim(TxtAuftraggeberKontoNr->Text()));
    write("KontoBank", Trim(TxtAuftraggeberBank->Text()));
    write("KontoBLZ", Trim(TxtAuftraggeberBLZ->Text()));
    ComboBoxControl payers(*ComboAuftraggeber);
    // The list is joined with the same ";" at which Form_Load splits it.
    write("AllKonto", ListJoin(payers, QStringLiteral(";")));
    write("UeberweisFont", ComboSchrift->currentText());
}

// The index is also the value stored as "BankForm"; 0 is returned when no button is checked.
int FormPrnUeberweisung::selectedForm() const {
    for (size_t i = 0; i < optFormular.size(); ++i)
        if (optFormular[i]->isChecked()) return int(i);
    return 0;
}

// The log's name comes from the payer's account number as it stands in the box now. Writing and
// opening the log both use this method, so changing the account leads both to another name.
QString FormPrnUeberweisung::KontenLog() const {
    return DataFolder() + u'/' + TransferLogName(TxtAuftraggeberKontoNr->Text());
}

// Takes a snapshot of the form, so that printing and logging work from plain values and not from
// the controls.
TransferPrintInput FormPrnUeberweisung::printInput() const {
    TransferPrintInput in;
    // The order is fixed: four payee fields, amount, currency, two purpose lines, four payer
    // fields. The log record is built from the same list, so a change here affects both the print
    // and the log.
    in.fields = {TxtEmpfängerName->Text(),       TxtEmpfängerKontoNr->Text(), TxtEmpfängerBLZ->Text(),
                 TxtEmpfängerBank->Text(),       TxtBetrag->Text(),           TxtWährung->currentText(),
                 TxtVerwendung1->Text(),         TxtVerwendung2->Text(),      TxtAuftraggeberName->Text(),
                 TxtAuftraggeberKontoNr->Text(), TxtAuftraggeberBLZ->Text(),  TxtAuftraggeberBank->Text()};
    in.printDate = strgPrintDate->Value();
    in.payerBankCodeBeside = strgPrintAuftraggeberBLZ->isChecked();
    in.fontName = ComboSchrift->currentText();
    // Entry 0 is the "no signature" line, for which the path stays empty.
    if (ComboUnterschriftPrn->currentIndex() > 0)
        in.signaturePath = DataFolder() + u'/' + ComboUnterschriftPrn->currentText();
    in.formPicture = optFormular[1]->isChecked();
    in.formPicturePath = optFormularTag1;
    in.addressIndex = addressWindow().Feld(FieldIndex).Text();
    in.today = today();
    return in;
}

void FormPrnUeberweisung::logAppend() {
    const TransferPrintInput in = printInput();
    textfile::appendLine(KontenLog(), TransferLogRecord(in.fields, now()).join(QStringLiteral("\r\n")));
}

// Evaluates the amount, asks if there is none, logs, then prints. Every early return lies before
// the log entry, so a cancelled print leaves no trace in it.
void FormPrnUeberweisung::mnuDrucken_Click() {
    // An amount that cannot be worked out is never logged nor printed.
    if (!TxtBetrag_LostFocus()) {
        TxtBetrag->setFocus();
        return;
    }
    // An amount of zero or less needs a confirmation. Cancel is the preselected button, so
    // pressing Enter by habit does not print an empty form.
    if (!(TransferAmountValue(TxtBetrag->Text()) > 0)) {
        TxtBetrag->setFocus();
        const int answer = MsgBox(QStringLiteral("Sie haben keinen Betrag eingegeben."),
                                  vbOKCancel | vbQuestion | vbDefaultButton2,
                                  QStringLiteral("Formular ohne Betrag drucken?"));
        if (answer == vbCancel) return;
    }
    StepRunner run(QStringLiteral("FormPrnUeberweisung.mnuDrucken"), StepRunner::Mode::Quiet);
    // Written before printing starts, so the entry is there even if the print then fails.
    run.step(4, [&] { logAppend(); });
    run.step(5, [&] {
        switch (selectedForm()) {
        case 2:
            TransferPrintClassic();
            break;
        case 3:
            TransferPrintEuStandard();
            break;
        // Types 0 and 1 share this layout; printInput tells them apart by its formPicture flag.
        default:
            TransferPrintSheet();
            befZurück->setFocus();
        }
    });
}

// This method and the two after it differ only in the layout; each takes a fresh snapshot of the
// boxes.
void FormPrnUeberweisung::TransferPrintEuStandard() {
    TransferPrint(TransferLayout::EuStandard, printInput());
}
void FormPrnUeberweisung::TransferPrintClassic() {
    TransferPrint(TransferLayout::Classic, printInput());
}
void FormPrnUeberweisung::TransferPrintSheet() {
    TransferPrint(TransferLayout::Sheet, printInput());
}

void FormPrnUeberweisung::mnuProtokoll_Click() {
    try {
        TextEditorOpen(KontenLog(), 0);
    } catch (const VbError&) {
        // Without an editor to start the command does nothing.
    }
}

// Only hides the window. The command that showed it destroys it afterwards with
// FormPrnUeberweisungUnload.
void FormPrnUeberweisung::befZurück_Click() {
    hide();
}

// Escape reaches a dialog through reject; it is led to the same way out as the Back button.
void FormPrnUeberweisung::reject() {
    befZurück_Click();
}

bool FormPrnUeberweisung::eventFilter(QObject* watched, QEvent* event) {
    // The event is still passed on below, so the label handles its mouse release as usual.
    if (watched == bezKontoPrüfung && event->type() == QEvent::MouseButtonRelease) bezKontoPrüfung_Click();
    return QDialog::eventFilter(watched, event);
}

void FormPrnUeberweisung::closeEvent(QCloseEvent* event) {
    // The caller unloads the window; the close box only hides it.
    event->ignore();
    hide();
}

// Creates the window on the first call, which also loads the settings and starts the timer. Later
// calls return the same window until it is unloaded.
FormPrnUeberweisung& formPrnUeberweisung() {
    auto& form = instance();
    if (!form) form = std::make_unique<FormPrnUeberweisung>();
    return *form;
}

// Asks without creating the window, which a call of formPrnUeberweisung would do.
bool FormPrnUeberweisungLoaded() {
    return instance() != nullptr;
}

// Destroys the window with its controls, so references obtained earlier must not be used
// afterwards. Does nothing when no window exists.
void FormPrnUeberweisungUnload() {
    instance().reset();
}
