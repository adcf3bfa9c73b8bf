// The order form's controls, their wiring to the handlers and the form's life
// as the runtime gives it: made and loaded at the first touch, unloaded by
// the command that showed it.
#include "office/BestellCode.h"

#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

qint16 OrderAutomationLevel = 0;

namespace {

// The one form of the program, shared by the three functions below; null means not loaded.
std::unique_ptr<BestellCode>& instance() {
    static std::unique_ptr<BestellCode> form;
    return form;
}

// NoInsert matters for the editable boxes: Enter would otherwise add the typed text to the list.
QComboBox* combo(QWidget* parent, bool editable) {
    auto* box = new QComboBox(parent);
    box->setEditable(editable);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

} // namespace

// The form is stored before Form_Load() runs, so code called from there that asks for
// bestellCode() gets this same form instead of making a second one. The reference is good only
// until BestellCodeUnload().
BestellCode& bestellCode() {
    auto& form = instance();
    if (!form) {
        form = std::make_unique<BestellCode>();
        form->Form_Load();
    }
    return *form;
}

// Asks without loading, whereas a call of bestellCode() would make the form just to look at it.
bool BestellCodeLoaded() {
    return instance() != nullptr;
}

// Deletes the form with its controls and timers, so pointers and references to them must not be
// used afterwards. Does nothing when no form is loaded.
void BestellCodeUnload() {
    instance().reset();
}

// Goes past the entries that are less than or equal to the text, so an equal one lands behind
// those already there: "apfel" put into "Apfel", "Birne" gets position 1. The box must already be
// sorted without regard to case, since the search stops at the first greater entry.
void SortedAddItem(QComboBox& box, const QString& text) {
    int at = 0;
    while (at < box.count() && QString::compare(box.itemText(at), text, Qt::CaseInsensitive) <= 0)
        ++at;
    box.insertItem(at, text);
}

// Kept as a dynamic property of the control, so widgets of different classes can carry one; a
// control without a tag gives an empty string.
QString BestellCode::Tag(const QObject* control) {
    return control->property("Tag").toString();
}

void BestellCode::setTag(QObject* control, const QString& tag) {
    control->setProperty("Tag", tag);
}

// Returns the stored handler by reference, so assigning to the result installs it for the whole
// program, even before a form exists. It starts out empty, and calling an empty std::function
// throws, so test it first.
std::function<void(BestellCode&, int)>& BestellCode::jobHandler() {
    static std::function<void(BestellCode&, int)> handler;
    return handler;
}

// The order counts twice: connectHandlers() uses the controls that build() makes, and the defaults
// checked in build() reach no handler because nothing is connected yet.
BestellCode::BestellCode() {
    setWindowTitle(QStringLiteral("Auftrags-Code"));
    build();
    connectHandlers();
}

BestellCode::~BestellCode() = default;

// Makes the controls, page by page. Their parents own them, so nothing is deleted by hand; the
// pages are made without a parent and pass to SSTab with addTab(). The positions in the control
// arrays are the numbers the click handlers receive, so a new entry in the middle would shift the
// meaning of those after it.
void BestellCode::build() {
    auto* outer = new QVBoxLayout(this);
    menuBar = new QMenuBar(this);
    outer->setMenuBar(menuBar);
    mnuBerechnung = menuBar->addMenu(QStringLiteral("&Berechnung"));
    mnuEinnahmen = mnuBerechnung->addMenu(QStringLiteral("&Einnahmen"));
    mnuCalcNet2Bru = mnuEinnahmen->addAction(QStringLiteral("Netto -> &Brutto..."));
    mnuJobsX = menuBar->addMenu(QStringLiteral("&Jobs"));
    const char* jobs[] = {"&Händler-CD", "&Update-CD", "Erinnerung &Lastschrift",
                          "Werbungskosten (z. B. Amazon)", "Share-It Monatsrechnung"};
    for (int i = 0; i < 5; ++i)
        mnuJobSpezi[i] = mnuJobsX->addAction(QString::fromUtf8(jobs[i]));
    mnuJobSpezi[0]->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    mnuJobSpezi[4]->setShortcut(QKeySequence(QStringLiteral("F6")));
    mnuFormulare = menuBar->addMenu(QStringLiteral("&Formulare"));
    mnuFormÜberweisungRechnung =
        mnuFormulare->addAction(QStringLiteral("&Überweisungsvordruck für Rechnung..."));
    mnuFormÜberweisungRechnung->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));

    SSTab = new QTabWidget(this);
    outer->addWidget(SSTab);

    // Tab 0 "Auftrag".
    auto* order = new QWidget;
    auto* orderGrid = new QGridLayout(order);
    Rahmen2 = new QGroupBox(QStringLiteral("Programme"), order);
    auto* articles = new QVBoxLayout(Rahmen2);
    // Caption and tag side by side: the & marks the access key and may stand inside the word, as
    // in "Solv&ik", while the tag holds the plain name. Code should go by the tag, not by the
    // caption.
    const char* articleNames[][2] = {{"&Korvinspaket", "Korvinspaket"},
                                     {"&Verzalen", "Verzalen"},
                                     {"&Merkan", "Merkan"},
                                     {"&Dornik", "Dornik"},
                                     {"Solv&ik", "Solvik"},
                                     {"&Terbel", "Terbel"},
                                     {"Hull&an", "Hullan"}};
    for (int i = 0; i < 7; ++i) {
        strgArtikel[i] = new QCheckBox(QString::fromUtf8(articleNames[i][0]), Rahmen2);
        setTag(strgArtikel[i], QString::fromUtf8(articleNames[i][1]));
        articles->addWidget(strgArtikel[i]);
    }
    orderGrid->addWidget(Rahmen2, 0, 0, 3, 1);

    Rahmen1 = new QGroupBox(QStringLiteral("Lieferung per..."), order);
    auto* media = new QVBoxLayout(Rahmen1);
    const char* mediaNames[][2] = {
        {"&Fax", "%Fax"}, {"&eMail", "%eMail"}, {"Po&st", "%Post"}, {"Post plus &CD", "%CD"}};
    for (int i = 0; i < 4; ++i) {
        optMedi[i] = new QRadioButton(QString::fromUtf8(mediaNames[i][0]), Rahmen1);
        setTag(optMedi[i], QString::fromUtf8(mediaNames[i][1]));
        media->addWidget(optMedi[i]);
    }
    // Radio buttons exclude each other within their group box, so delivery and payment are chosen
    // independently. One of each is checked here, so that selectedMedium() and selectedPayment()
    // have an answer from the start.
    optMedi[2]->setChecked(true);
    orderGrid->addWidget(Rahmen1, 0, 1);

    rahmZahlung = new QGroupBox(QStringLiteral("Zahlung"), order);
    auto* payments = new QVBoxLayout(rahmZahlung);
    // The first entry has an empty tag, so an empty tag here is a valid choice and not a missing
    // one.
    const char* paymentNames[][2] = {
        {"Schon be&zahlt", ""},     {"Nachna&hme", "$:NN"}, {"per ShareIt", "$:ShareIt"},
        {"per PayPal", "$:PayPal"}, {"???", "$:x"},         {"&Lastschrift", "$:Last"},
        {"Rechn&ung", "$:Rech"}};
    for (int i = 0; i < 7; ++i) {
        optZahlung[i] = new QRadioButton(QString::fromUtf8(paymentNames[i][0]), rahmZahlung);
        setTag(optZahlung[i], QString::fromUtf8(paymentNames[i][1]));
        payments->addWidget(optZahlung[i]);
    }
    optZahlung[3]->setToolTip(QStringLiteral("Bezahlung per PayPal"));
    // Hidden and disabled but still made: selectedPayment() and connectHandlers() go through all
    // seven places, and the buttons behind it keep the numbers 5 and 6.
    optZahlung[4]->setVisible(false);
    optZahlung[4]->setEnabled(false);
    optZahlung[0]->setChecked(true);
    orderGrid->addWidget(rahmZahlung, 1, 1, 2, 1);

    Frame2 = new QGroupBox(QStringLiteral("Auftrags-Nummer"), order);
    auto* numberBox = new QHBoxLayout(Frame2);
    txtAuftragsnummer = new TextBox(false, Frame2);
    txtAuftragsnummer->setMaxLength(10);
    numberBox->addWidget(txtAuftragsnummer);
    orderGrid->addWidget(Frame2, 0, 2);

    Frame3 = new QGroupBox(QStringLiteral("Kosten"), order);
    auto* costs = new QGridLayout(Frame3);
    bezEin = new QLabel(QStringLiteral("Einnahmen:"), Frame3);
    txtEin = combo(Frame3, true);
    Label2 = new QLabel(QStringLiteral("Ausgaben:"), Frame3);
    txtAus = new TextBox(false, Frame3);
    costs->addWidget(bezEin, 0, 0);
    costs->addWidget(txtEin, 0, 1);
    costs->addWidget(new QLabel(QStringLiteral("€"), Frame3), 0, 2);
    costs->addWidget(Label2, 1, 0);
    costs->addWidget(txtAus, 1, 1);
    costs->addWidget(new QLabel(QStringLiteral("€"), Frame3), 1, 2);
    orderGrid->addWidget(Frame3, 1, 2);
    bezCode = new QLabel(order);
    bezCode->setVisible(false);

    auto* buttons = new QHBoxLayout;
    befOk = new QPushButton(QStringLiteral("&Ok"), order);
    // Enter presses Ok. The cancel button gives up autoDefault below, because in a QDialog a
    // button that has it becomes the default as soon as it gets the focus.
    befOk->setDefault(true);
    befOk->setAutoDefault(true);
    befAbbrechen = new QPushButton(QStringLiteral("Abb&rechen"), order);
    befAbbrechen->setAutoDefault(false);
    buttons->addWidget(befOk);
    buttons->addWidget(befAbbrechen);
    orderGrid->addLayout(buttons, 2, 2);
    SSTab->addTab(order, QStringLiteral("Auftrag"));

    // Tab 1 "Rechnung".
    auto* invoice = new QWidget;
    auto* invoiceGrid = new QGridLayout(invoice);
    Label3 = new QLabel(QStringLiteral("Rechnungs-Typ (Artikel)"), invoice);
    txtRechnungsTyp = combo(invoice, true);
    Label4 = new QLabel(QStringLiteral("Rechnungs-Zahlung (Zahlweise)"), invoice);
    txtRechnungsZahlung = combo(invoice, true);
    Label12 = new QLabel(QStringLiteral("Rechnungs-Modus"), invoice);
    txtRechnungsModus = combo(invoice, true);
    Label8 = new QLabel(QStringLiteral("Anzahl (Lizenzen)"), invoice);
    txtAnzahlLiz = combo(invoice, false);
    int row = 0;
    // The first pair names its type because the bare braces of the others give the compiler none
    // to deduce. row counts along and is 4 after the loop, which is where the frame below is
    // placed.
    for (auto [label, box] : {std::pair<QLabel*, QComboBox*>{Label3, txtRechnungsTyp},
                              {Label4, txtRechnungsZahlung},
                              {Label12, txtRechnungsModus},
                              {Label8, txtAnzahlLiz}}) {
        invoiceGrid->addWidget(label, row, 0);
        invoiceGrid->addWidget(box, row++, 1);
    }
    Frame5 = new QGroupBox(QStringLiteral("Rechnung"), invoice);
    auto* frame5 = new QGridLayout(Frame5);
    comboMwSt = combo(Frame5, true);
    setTag(comboMwSt, QStringLiteral("MwSt"));
    comboRechnungsAnz = combo(Frame5, false);
    befRechnungsAnz[0] = new QLabel(QStringLiteral("+"), Frame5);
    befRechnungsAnz[1] = new QLabel(QStringLiteral("-"), Frame5);
    checkKeineRechnung = new QCheckBox(
        QStringLiteral("Keine Rechnung speichern und keine Einnahmen verbuchen~(z. B. Zahlungserinnerung)"),
        Frame5);
    frame5->addWidget(comboMwSt, 0, 0);
    frame5->addWidget(new QLabel(QStringLiteral("% MwSt"), Frame5), 0, 1);
    frame5->addWidget(comboRechnungsAnz, 1, 0);
    frame5->addWidget(befRechnungsAnz[0], 1, 1);
    frame5->addWidget(befRechnungsAnz[1], 1, 2);
    frame5->addWidget(checkKeineRechnung, 2, 0, 1, 3);
    invoiceGrid->addWidget(Frame5, row, 0, 1, 2);
    SSTab->addTab(invoice, QStringLiteral("Rechnung"));

    // Tab 2 "Kunden-Hinweise".
    auto* notes = new QWidget;
    auto* notesBox = new QVBoxLayout(notes);
    Label5 = new QLabel(QStringLiteral("Ergänzender Text zum Auftrag"), notes);
    txtAuftragsZusatz = combo(notes, true);
    Label10 = new QLabel(QStringLiteral("Ergänzender Text für Brief an Kunden"), notes);
    txtErgänzung = combo(notes, true);
    // The casts give the list one common type; pointers to different widget classes could not be
    // deduced together.
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(txtAuftragsZusatz),
                       static_cast<QWidget*>(Label10), static_cast<QWidget*>(txtErgänzung)})
        notesBox->addWidget(w);
    notesBox->addStretch();
    SSTab->addTab(notes, QStringLiteral("Kunden-Hinweise"));

    // Tab 3 "Werbung".
    auto* advert = new QWidget;
    auto* advertBox = new QVBoxLayout(advert);
    Label11 = new QLabel(QStringLiteral("Werbegeschenk"), advert);
    ListWerbegeschenk = new QListWidget(advert);
    Label7 = new QLabel(QStringLiteral("Reseller / Affiliate"), advert);
    txtReseller = combo(advert, true);
    for (QWidget* w : {static_cast<QWidget*>(Label11), static_cast<QWidget*>(ListWerbegeschenk),
                       static_cast<QWidget*>(Label7), static_cast<QWidget*>(txtReseller)})
        advertBox->addWidget(w);
    SSTab->addTab(advert, QStringLiteral("Werbung"));

    // statusSet() finds this panel by the key "Status", so the two must stay the same.
    StatusBar = new StatusBarPanels(this);
    StatusBar->addPanel(QStringLiteral("Status"), QStringLiteral("Status"),
                        QStringLiteral("Allgemeiner Hinweis"), PanelAutoSize::Spring);
    StatusBar->addPanel(QStringLiteral("Auftrag"), QStringLiteral("+8888"),
                        QStringLiteral("Auftrags-Nummer"));
    outer->addWidget(StatusBar);

    // The three timers are single-shot: a start gives one timeout, and a start while one is
    // running begins its wait anew. Several starts in quick succession therefore end in one call
    // of the handler. Nothing is started here.
    TimerCalc = new QTimer(this);
    TimerCalc->setSingleShot(true);
    TimerCalc->setInterval(900);
    TimerAutomatisierung = new QTimer(this);
    TimerAutomatisierung->setSingleShot(true);
    TimerAutomatisierung->setInterval(2000);
    TimerRechnungsAnz = new QTimer(this);
    TimerRechnungsAnz->setSingleShot(true);
    TimerRechnungsAnz->setInterval(150);
}

// Ties the signals to the handlers named after control and event. The form is the context of each
// connection, so they end with it, and the loops capture i by value, so that each control reports
// its own number.
void BestellCode::connectHandlers() {
    // toggled also comes when code changes the check mark, not just on a click, so setting an
    // article from code runs the handler as well.
    for (int i = 0; i < 7; ++i)
        connect(strgArtikel[i], &QCheckBox::toggled, this, [this, i] { strgArtikel_Click(i); });
    // A change of choice sends two signals, one from the button going off and one from the button
    // going on. From post to fax only the fax button, now on, calls the handler, with 0.
    for (int i = 0; i < 4; ++i)
        connect(optMedi[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optMedi_Click(i);
        });
    for (int i = 0; i < 7; ++i)
        connect(optZahlung[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optZahlung_Click(i);
        });
    // Also sent when code fills the box: the first entry put into an empty one becomes the current
    // one and so calls the handler.
    connect(txtAnzahlLiz, &QComboBox::currentIndexChanged, this, [this] { txtAnzahlLiz_Click(); });
    connect(ListWerbegeschenk, &QListWidget::currentRowChanged, this, [this] { ListWerbegeschenk_Click(); });
    connect(ListWerbegeschenk, &QListWidget::itemDoubleClicked, this,
            [this] { ListWerbegeschenk_DblClick(); });
    connect(txtAuftragsnummer, &TextBox::Change, this, [this] { txtAuftragsnummer_Change(); });
    connect(txtAus, &TextBox::GotFocus, this, [this] { txtAus_GotFocus(); });
    connect(checkKeineRechnung, &QCheckBox::toggled, this, [this] { checkKeineRechnung_Click(); });
    // The handler gets 0 whichever page is opened; the page now shown is found with
    // SSTab->currentIndex().
    connect(SSTab, &QTabWidget::currentChanged, this, [this](int) { SSTab_Click(0); });
    connect(befOk, &QPushButton::clicked, this, [this] { befOk_Click(); });
    connect(befAbbrechen, &QPushButton::clicked, this, [this] { befAbbrechen_Click(); });
    connect(mnuCalcNet2Bru, &QAction::triggered, this, [this] { mnuCalcNet2Bru_Click(); });
    connect(mnuFormÜberweisungRechnung, &QAction::triggered, this,
            [this] { mnuFormÜberweisungRechnung_Click(); });
    for (int i = 0; i < 5; ++i)
        connect(mnuJobSpezi[i], &QAction::triggered, this, [this, i] { mnuJobSpezi_Click(i); });
    connect(TimerCalc, &QTimer::timeout, this, [this] { TimerCalc_Timer(); });
    connect(TimerAutomatisierung, &QTimer::timeout, this, [this] { TimerAutomatisierung_Timer(); });
    connect(TimerRechnungsAnz, &QTimer::timeout, this, [this] { TimerRechnungsAnz_Timer(); });
    // Labels have no click signal, and the order number needs its keys before the editor handles
    // them, so these go through eventFilter(). A control watched there must be listed here too.
    for (QObject* watched :
         {static_cast<QObject*>(bezEin), static_cast<QObject*>(befRechnungsAnz[0]),
          static_cast<QObject*>(befRechnungsAnz[1]), static_cast<QObject*>(Label5),
          static_cast<QObject*>(Label10), static_cast<QObject*>(txtAuftragsnummer->editor())})
        watched->installEventFilter(this);
    if (txtEin->lineEdit()) txtEin->lineEdit()->installEventFilter(this);
}

// Sees the events of the watched controls before they do. Apart from a refused key, the events go
// on to the control after the handler has run, so clicks and typing keep their usual effect.
bool BestellCode::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The handler gets 2 for the right button and 1 for the left or another one.
        if (watched == bezEin) bezEin_MouseDown(mouse->button() == Qt::RightButton ? 2 : 1);
        if (watched == befRechnungsAnz[0] && mouse->button() == Qt::LeftButton) befRechnungsAnz_Click(0);
        if (watched == befRechnungsAnz[1] && mouse->button() == Qt::LeftButton) befRechnungsAnz_Click(1);
        if (watched == txtAuftragsnummer->editor()) txtAuftragsnummer_Click();
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Label5) Label5_DblClick();
        if (watched == Label10) Label10_DblClick();
    } else if (event->type() == QEvent::KeyPress && watched == txtAuftragsnummer->editor()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Lets through printable characters and Backspace. Arrow keys bring no text, and Enter
        // (13) or Tab (9) lie below 32, so they go on to the editor without the handler being
        // asked.
        if (text.size() == 1 && (text[0].unicode() >= 32 || text[0].unicode() == 8)) {
            // The digit 5 arrives as 53, Backspace as 8. The handler refuses a key by setting the
            // variable to 0, which swallows the event; another value does not change the character
            // that is typed.
            int keyAscii = key->key() == Qt::Key_Backspace ? 8 : int(text[0].unicode());
            txtAuftragsnummer_KeyPress(keyAscii);
            if (keyAscii == 0) return true;
        }
    } else if (event->type() == QEvent::FocusIn && txtEin->lineEdit() && watched == txtEin->lineEdit()) {
        // After the focus has settled, or the click's cursor would undo the selection.
        QTimer::singleShot(0, this, [this] { txtEin_GotFocus(); });
    }
    return QDialog::eventFilter(watched, event);
}

// The argument tells who closes: 0 for the window system, as with a click on the close box, 1 for
// a close() from code. When Form_QueryUnload() says no, the ignored event keeps the window open.
void BestellCode::closeEvent(QCloseEvent* event) {
    // Closing by the close box is a cancel and asks first; a hide by the form
    // itself never comes here.
    if (!Form_QueryUnload(event->spontaneous() ? 0 : 1)) {
        event->ignore();
        return;
    }
    // Not the dialog's own close handling, which would cancel once more.
    event->accept();
}

// QDialog's own reject() is not called, so hiding the form is left to the cancel handler. That
// handler must not call reject() itself, or the two would call each other without end.
void BestellCode::reject() {
    // Esc presses "Abb&rechen".
    befAbbrechen_Click();
}

// Expects the panel that build() adds; the text stays until the next call replaces it.
void BestellCode::statusSet(const QString& text) {
    StatusBar->panel(QStringLiteral("Status")).setText(text);
    StatusBar->refresh();
}

// The result is the position in optMedi, 0 for fax to 3 for post plus CD.
int BestellCode::selectedMedium() const {
    for (int i = 0; i < 4; ++i)
        if (optMedi[i]->isChecked()) return i;
    // Reached only when no button is checked; the value is no valid index, so test it before using
    // it on an array.
    return -1;
}

// The position in optZahlung, which also fits paymentCaption(); -1 when none is checked.
int BestellCode::selectedPayment() const {
    for (int i = 0; i < 7; ++i)
        if (optZahlung[i]->isChecked()) return i;
    return -1;
}

// The index must be 0 to 6, as it is not tested: a -1 from selectedPayment() has to be caught
// before. The text still holds the access-key mark, so 6 gives "Rechn&ung"; take out the & before
// showing it elsewhere.
QString BestellCode::paymentCaption(int index) const {
    return optZahlung[index]->text();
}
