/*
 * Builds the document dialog in code and routes its menu, toolbar, keys and mouse to the same
 * click handlers. The constructor creates the controls, installs an application-wide event filter
 * and calls Form_Load, which loads the settings and starts a short timer; TimerInit_Timer then
 * carries out the automatic switches once events are processed. Form_Resize keeps the controls
 * fitted to the window. The button, the close box, Esc and the menu entry for leaving all end in
 * mnuEnde_Click, which saves the position and hides the dialog.
 */
#include "documents/expDokument.h"

#include "documents/DocumentNames.h"
#include "documents/TemplateFileList.h"
#include "services/DocumentPresets.h"

#include "common/SoundsKeys.h"
#include "env/WindowPositions.h"
#include "platform/Coolbar.h"
#include "platform/MenuEntry.h"
#include "platform/MenuKeys.h"
#include "platform/TextBox.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {

// A drop-down entry is a caption followed by its key. Coolbar_ButtonMenuClick compares the keys,
// but Form_Load finds two entries by their captions, so a changed caption must be changed there as
// well.
std::vector<ToolbarButton> toolbarButtons() {
    return {{QStringLiteral("btnEnde"), QStringLiteral("Zurück"), QStringLiteral("back"), {}},
            {QStringLiteral("btnDoc"),
             QStringLiteral("Neues Dokument erstellen"),
             QStringLiteral("new"),
             {{QStringLiteral("Dokument erstellen"), QStringLiteral("btnDocNew")},
              {QStringLiteral("Erstellen mehrerer Dokumente (Selektion)"), QStringLiteral("btnDocMulti")},
              {QStringLiteral("Erstellen mehrerer Dokumente und automatischer Ausdruck"),
               QStringLiteral("btnDocMultiPrint")},
              {QStringLiteral("Dokumenten-Name in Zwischenablage kopieren"), QStringLiteral("btnDoc2ZA")},
              {QStringLiteral("Vorlage bearbeiten"), QStringLiteral("btnDotEdit")}}},
            {QStringLiteral("btnDocSearch"),
             QStringLiteral("Vorhandene Dokumente im Explorer"),
             QStringLiteral("search"),
             {{QStringLiteral("Dokumente im Explorer"), QStringLiteral("btnDocSearch2")},
              {QStringLiteral("Vorlagen im Explorer"), QStringLiteral("btnDotSearch2")}}},
            {QStringLiteral("bezInfo"), QString(), QString(), {}}};
}

// An unknown or empty name gives an empty icon, as for "bezInfo", which build turns into a
// text-only button.
QIcon toolbarIcon(const QString& name, int) {
    const QStyle* style = QApplication::style();
    if (name == u"back") return style->standardIcon(QStyle::SP_ArrowBack);
    if (name == u"new") return style->standardIcon(QStyle::SP_FileIcon);
    if (name == u"search") return style->standardIcon(QStyle::SP_DirOpenIcon);
    return {};
}

// Climbs from the watched object through its parents, so a child counts as its container. A list
// needs this because its mouse events arrive at its viewport. An object that is no widget gives
// false.
bool inside(const QWidget* container, QObject* watched) {
    for (auto* w = qobject_cast<QWidget*>(watched); w; w = w->parentWidget())
        if (w == container) return true;
    return false;
}

// A drop-down entry of a toolbar button, by the key of the entry.
QAction* dropDownEntry(Coolbar* bar, const QString& button, const QString& caption) {
    // The result is null when the button, its menu or the exact caption is missing, so the caller
    // has to test it.
    QToolButton* b = bar->Button(button);
    if (!b || !b->menu()) return nullptr;
    for (QAction* a : b->menu()->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

// The inset in pixels. Form_Resize does not use it but reads the inset back from each control's
// x(), so moving a control here also changes its right margin.
constexpr int kMargin = 8;

} // namespace

expDokument::expDokument() {
    shiftHeld = IsShiftDown;
    build();
    // Installed only after build, because eventFilter uses txtDatei and DateiQ.
    qApp->installEventFilter(this);
    Form_Load();
}

expDokument::~expDokument() {
    // Ends the filtering before the child controls it looks at are destroyed.
    qApp->removeEventFilter(this);
}

void expDokument::build() {
    setObjectName(QStringLiteral("expDokument"));
    setWindowTitle(QStringLiteral("Dokument erstellen"));
    auto* bar = new QMenuBar(this);
    MenuKeysBeforeControls(this);
    buildMenu(bar);

    coolbar = new Coolbar(toolbarButtons(), toolbarIcon, this);
    if (QToolButton* info = coolbar->Button(QStringLiteral("bezInfo"))) {
        info->setToolButtonStyle(Qt::ToolButtonTextOnly);
        info->setAutoRaise(true);
    }
    connect(coolbar, &Coolbar::ButtonClick, this,
            [this](const QString& key, int, int) { Coolbar_ButtonClick(key); });
    connect(coolbar, &Coolbar::ButtonMenuClick, this, &expDokument::Coolbar_ButtonMenuClick);

    bezVorlagen =
        new QLabel(QStringLiteral("Erstelle ein neues Dokument anhand der gewählten Vorlage:"), this);
    DateiQ = new TemplateFileList(this);
    DateiQ->setObjectName(QStringLiteral("DateiQ"));
    bezZiele1 = new QLabel(QStringLiteral("Das neue Dokument wird in folgendem Ordner abgelegt:"), this);
    OrdnerZ = new QComboBox(this);
    OrdnerZ->setObjectName(QStringLiteral("OrdnerZ"));
    OrdnerZ->setEditable(true);
    bezZiele2 = new QLabel(QStringLiteral("und soll diesen Namen tragen:"), this);
    txtDatei = new TextBox(false, this);
    txtDatei->setObjectName(QStringLiteral("txtDatei"));
    txtDatei->setMaxLength(99);
    txtSuffix = new TextBox(false, this);
    txtSuffix->setObjectName(QStringLiteral("txtSuffix"));
    // Never shown or given a place in the layout; the field only holds the suffix as text, ".doc"
    // to begin with.
    txtSuffix->setText(QStringLiteral(".doc"));
    txtSuffix->hide();
    TimerInit = new QTimer(this);
    // Form_Load starts this timer as one of its last steps, so the automatic commands wait until
    // the constructor is done and an event loop runs.
    TimerInit->setInterval(333);
    TimerInit->setSingleShot(true);
    connect(TimerInit, &QTimer::timeout, this, &expDokument::TimerInit_Timer);
    connect(DateiQ, &QListWidget::itemDoubleClicked, this, [this] { DateiQ_DblClick(); });

    // The design layout: list on top, the target block below it.
    const int top = bar->sizeHint().height();
    coolbar->setGeometry(0, top, 440, coolbar->sizeHint().height());
    // y runs down the window, each step being the control's height plus a gap if wanted: the list
    // takes 160 and a gap of 4, hence 164.
    int y = top + coolbar->sizeHint().height() + 4;
    bezVorlagen->setGeometry(kMargin, y, 424, 18);
    y += 18;
    DateiQ->setGeometry(kMargin, y, 424, 160);
    y += 164;
    bezZiele1->setGeometry(kMargin, y, 424, 18);
    y += 18;
    OrdnerZ->setGeometry(kMargin, y, 424, OrdnerZ->sizeHint().height());
    y += OrdnerZ->sizeHint().height() + 4;
    bezZiele2->setGeometry(kMargin, y, 424, 18);
    y += 18;
    txtDatei->setGeometry(kMargin, y, 424, txtDatei->sizeHint().height());
    resize(440, y + txtDatei->sizeHint().height() + 2 * kMargin);
    // Set last, as width() has its new value only after the resize above.
    bar->setGeometry(0, 0, width(), top);
}

void expDokument::buildMenu(QWidget* barWidget) {
    // The cast is unchecked: the caller must pass a QMenuBar, as build does.
    auto* bar = static_cast<QMenuBar*>(barWidget);
    QMenu* doc = bar->addMenu(QStringLiteral("&Dokument"));
    mnuDocErstellen = MenuEntry(doc, "&Erstellen...", "F5");
    mnuDocErstellen2 = MenuEntry(doc, "Erstellen &mehrerer Dokumente (Selektion)...", "Shift+F5");
    mnuBegleitdokument = MenuEntry(doc, "Begleitdokument erstellen", "Ctrl+B");
    mnueMailToFromDoc = MenuEntry(doc, "&eMail senden...");
    mnuDocName2ZA = MenuEntry(doc, "Dokumenten-Name in Zwischenablage &kopieren", "Ctrl+Shift+F5");
    doc->addSeparator();
    mnuLogbuch = MenuEntry(doc, "&Logbuch...", "Ctrl+L");
    mnuDocShow = MenuEntry(doc, "Vorhandene &Dokumente im Explorer...", "F4");
    doc->addSeparator();
    mnuEnde = MenuEntry(doc, "&Zurück", "F12");

    // Kept as a member because a right click in the template list opens this same menu.
    mnuVorlage = bar->addMenu(QStringLiteral("&Vorlage"));
    mnuVorlageBearbeiten = MenuEntry(mnuVorlage, "&Bearbeiten...", "Ctrl+E");
    // This only marks the entry as the menu's default. A double click on a template does not edit
    // it but creates a document, see DateiQ_DblClick.
    mnuVorlage->setDefaultAction(mnuVorlageBearbeiten);
    mnuVorlageKopieren = MenuEntry(mnuVorlage, "&Kopieren...");
    mnuVorlageUmbenennen = MenuEntry(mnuVorlage, "&Umbenennen...");
    mnuVorlageLöschen = MenuEntry(mnuVorlage, "&Löschen...");
    mnuVorlageRefresh = MenuEntry(mnuVorlage, "&Neu anzeigen", "Ctrl+R");
    mnuDotShow = MenuEntry(mnuVorlage, "Vorhandene &Vorlagen im Explorer...", "Shift+F4");

    QMenu* setup = bar->addMenu(QStringLiteral("&Einstellungen"));
    mnuDocAutoPrint = MenuEntry(setup, "Dokument gleich &drucken bzw. versenden");
    mnuDocAutoPrint->setCheckable(true);
    mnuSetupAdrSymb = MenuEntry(setup, "Verzalen-Programm nach Dokument-Erstellung &minimieren");
    mnuSetupAdrSymb->setCheckable(true);
    mnuSetupAdrSymb->setChecked(true);
    QMenu* counters = setup->addMenu(QStringLiteral("&Zähler bearbeiten"));
    mnuSetupDocNr = MenuEntry(counters, "&Laufende Dokumenten-Nummer ändern...");
    counters->addSeparator();
    mnuCounter[0] = MenuEntry(counters, "Dokument-&Nr");
    // Entry 0 is the visible one; entries 1 to 9 are created hidden, so that each index has an
    // action to connect below.
    for (size_t n = 1; n < mnuCounter.size(); ++n) {
        mnuCounter[n] = MenuEntry(counters, "Bedingter Zähler");
        mnuCounter[n]->setVisible(false);
    }
    QMenu* special = setup->addMenu(QStringLiteral("&Spezielles"));
    mnuSetupVorlagenZeiger = MenuEntry(special, "Vorlagen-&Zeiger zurücksetzen...");
    mnuSetupVorlagenIni =
        MenuEntry(special, "Vorlagen-&Einstellungen bearbeiten (Vorlagen.ini)...", "Shift+F11");
    setup->addSeparator();
    mnuSetupAdrIniSpeichernIn = MenuEntry(setup, "Letzte Übertragungsdatei ansehen (Adr_IniSpeichern_In)...");
    mnuSetupAdr_Speichern_In = MenuEntry(setup, "Letzte Übertragungsdatei ansehen (Adr_Speichern_In)...");
    mnuSetupPlatzhalterOfficeIntern = MenuEntry(
        setup,
        "Ersetzen der Office-Platzhalter (Doc, Xls) durch Korvins-Verzalen (z. Z. nur zu Testzwecken)");
    mnuSetupPlatzhalterOfficeIntern->setCheckable(true);
    mnuKompErhöhen = MenuEntry(setup, "&Kompatibilität erhöhen");
    // There is no Windows folder whose INI files it could set.
    mnuKompErhöhen->setEnabled(false);
    setup->addSeparator();
    mnuInfos = MenuEntry(setup, "&Infos...", "Ctrl+F1");

    // n is captured by value, so each action passes its own index to the shared handler.
    for (size_t n = 0; n < mnuCounter.size(); ++n)
        connect(mnuCounter[n], &QAction::triggered, this, [this, n] { mnuCounter_Click(int(n)); });

    // A new plain entry needs a row here, or choosing it does nothing. Missing from the table are
    // the counters, connected above with their index, and mnuKompErhöhen, which is disabled.
    const std::pair<QAction*, void (expDokument::*)()> plain[] = {
        {mnuDocErstellen, &expDokument::mnuDocErstellen_Click},
        {mnuDocErstellen2, &expDokument::mnuDocErstellen2_Click},
        {mnuBegleitdokument, &expDokument::mnuBegleitdokument_Click},
        {mnueMailToFromDoc, &expDokument::mnueMailToFromDoc_Click},
        {mnuDocName2ZA, &expDokument::mnuDocName2ZA_Click},
        {mnuLogbuch, &expDokument::mnuLogbuch_Click},
        {mnuEnde, &expDokument::mnuEnde_Click},
        {mnuDocAutoPrint, &expDokument::mnuDocAutoPrint_Click},
        {mnuSetupAdrSymb, &expDokument::mnuSetupAdrSymb_Click},
        {mnuSetupPlatzhalterOfficeIntern, &expDokument::mnuSetupPlatzhalterOfficeIntern_Click},
        {mnuSetupAdrIniSpeichernIn, &expDokument::mnuSetupAdrIniSpeichernIn_Click},
        {mnuSetupAdr_Speichern_In, &expDokument::mnuSetupAdr_Speichern_In_Click},
        {mnuInfos, &expDokument::mnuInfos_Click},
        {mnuVorlageBearbeiten, &expDokument::mnuVorlageBearbeiten_Click},
        {mnuVorlageKopieren, &expDokument::mnuVorlageKopieren_Click},
        {mnuVorlageUmbenennen, &expDokument::mnuVorlageUmbenennen_Click},
        {mnuVorlageLöschen, &expDokument::mnuVorlageLöschen_Click},
        {mnuVorlageRefresh, &expDokument::mnuVorlageRefresh_Click},
        {mnuDotShow, &expDokument::mnuDotShow_Click},
        {mnuDocShow, &expDokument::mnuDocShow_Click},
        {mnuSetupDocNr, &expDokument::mnuSetupDocNr_Click},
        {mnuSetupVorlagenZeiger, &expDokument::mnuSetupVorlagenZeiger_Click},
        {mnuSetupVorlagenIni, &expDokument::mnuSetupVorlagenIni_Click},
    };
    for (const auto& [action, handler] : plain) {
        // Qt has ticked a check entry already; its handler reverses the tick
        // itself, so the tick is put back first.
        connect(action, &QAction::triggered, this, [this, action = action, handler = handler] {
            // An unticked entry arrives here ticked, is unticked, and its handler sees the state
            // from before the click. setChecked does not emit triggered, so this does not start
            // the lambda again.
            if (action->isCheckable()) action->setChecked(!action->isChecked());
            (this->*handler)();
        });
    }
}

void expDokument::Form_Load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Vorgaben_Setzen();
    WindowPosLoad(this, QStringLiteral("DokErst"));
    statusShow(QStringLiteral("Dokument erstellen..."));
    // The commands for several documents need at least two selected addresses. The menu entry and
    // both toolbar entries are switched together.
    const bool several = addressWindow().Liste().SelCount() > 1;
    mnuDocErstellen2->setEnabled(several);
    // These captions must match those in toolbarButtons letter for letter; one that is not found
    // is passed over and keeps its state.
    for (const char* caption : {"Erstellen mehrerer Dokumente (Selektion)",
                                "Erstellen mehrerer Dokumente und automatischer Ausdruck"})
        if (QAction* a = dropDownEntry(coolbar, QStringLiteral("btnDoc"), QString::fromUtf8(caption)))
            a->setEnabled(several);
    TimerInit->start();
    QApplication::restoreOverrideCursor();
}

void expDokument::TimerInit_Timer() {
    TimerInit->stop();
    // A reference to the shared text, so the clear below empties the original and the switches act
    // for one opening only.
    QString& switches = DocAutoSwitches;
    // The order matters: the print tick is set before a creation starts, and leaving comes after
    // it. "/AutoCreate /AutoExit" creates the document and then closes the dialog.
    if (switches.contains(QStringLiteral("/AutoPrint"), Qt::CaseInsensitive))
        mnuDocAutoPrint->setChecked(true);
    if (switches.contains(QStringLiteral("/AutoCreate"), Qt::CaseInsensitive)) mnuDocErstellen_Click();
    if (switches.contains(QStringLiteral("/AutoExit"), Qt::CaseInsensitive)) mnuEnde_Click();
    switches.clear();
    // With a template hint set, Shift held at this moment starts a creation without a click,
    // whatever the switches contained.
    if (!DocTemplateHint.isEmpty() && shiftHeld()) mnuDocErstellen_Click();
}

void expDokument::Form_Resize() {
    // In twips, as the stored positions are.
    const int w = width() * 15;
    const int h = height() * 15;
    const auto px = [](int twips) { return twips / 15; };
    // At 15 twips to a pixel this holds from 187 pixels (2805 twips), the height test below from
    // 201 pixels (3015). In a smaller window the controls keep their last size and place.
    if (w > 2800) {
        // Twice x() leaves equal margins on both sides: a width of 440 and an x of 8 give 424, as
        // in build.
        for (QWidget* c : std::initializer_list<QWidget*>{bezVorlagen, DateiQ, bezZiele1, txtDatei})
            c->resize(px(w) - 2 * c->x(), c->height());
        bezZiele2->resize(px(w) - 2 * bezZiele1->x(), bezZiele2->height());
        OrdnerZ->resize(px(w) - 2 * txtDatei->x(), OrdnerZ->height());
    }
    if (h > 3000) {
        // The block is laid out from the bottom up, each control placed by the one below it, so
        // these lines must keep their order. The list comes last and takes the height that
        // remains.
        txtDatei->move(txtDatei->x(), px(h) - txtDatei->height() - 2 * txtDatei->x());
        bezZiele2->move(bezZiele2->x(), txtDatei->y() - bezZiele1->height());
        OrdnerZ->move(OrdnerZ->x(), bezZiele2->y() - OrdnerZ->height() - txtDatei->x());
        bezZiele1->move(bezZiele1->x(), OrdnerZ->y() - bezZiele1->height());
        // The list's top stays fixed; qMax keeps its height from going negative when the target
        // block reaches above it.
        DateiQ->resize(DateiQ->width(), qMax(0, bezZiele1->y() - DateiQ->y()));
    }
}

// Takes character codes, 13 for Enter and 27 for Esc. eventFilter hands the result on to Qt, so
// true keeps the key from the focused control.
bool expDokument::Form_KeyPress(int keyAscii) {
    if (keyAscii == 13) {
        mnuDocErstellen_Click();
        return true;
    }
    if (keyAscii == 27) {
        mnuEnde_Click();
        return true;
    }
    return false;
}

// eventFilter only compares the result with the typed code; when they differ it enters "_",
// whichever code came back.
int expDokument::txtDatei_KeyPress(int keyAscii) {
    return DocNameKeyFilter(keyAscii);
}

void expDokument::DateiQ_DblClick() {
    mnuDocErstellen_Click();
}

// Hiding ends a modal run of the dialog. The timer is stopped so that no automatic command starts
// afterwards, and m_closing makes closeEvent let a later close through instead of coming back
// here.
void expDokument::mnuEnde_Click() {
    WindowPosSave(this, QStringLiteral("DokErst"));
    TimerInit->stop();
    m_closing = true;
    hide();
}

// Other keys, such as "bezInfo", do nothing.
void expDokument::Coolbar_ButtonClick(const QString& key) {
    if (key == u"btnEnde")
        mnuEnde_Click();
    else if (key == u"btnDoc")
        mnuDocErstellen_Click();
    else if (key == u"btnDocSearch")
        mnuDocShow_Click();
}

void expDokument::Coolbar_ButtonMenuClick(const QString& key) {
    if (key == u"btnDocNew") {
        mnuDocErstellen_Click();
    } else if (key == u"btnDocMulti") {
        mnuDocErstellen2_Click();
    } else if (key == u"btnDocMultiPrint") {
        // The tick must be set before the run starts. It is the same option as in the menu, and
        // this branch does not take it back afterwards.
        mnuDocAutoPrint->setChecked(true);
        // Lets waiting events, such as repainting, be handled before the run.
        QCoreApplication::processEvents();
        mnuDocErstellen2_Click();
    } else if (key == u"btnDoc2ZA") {
        mnuDocName2ZA_Click();
    } else if (key == u"btnDotEdit") {
        mnuVorlageBearbeiten_Click();
    } else if (key == u"btnDocSearch2") {
        mnuDocShow_Click();
    } else if (key == u"btnDotSearch2") {
        mnuDotShow_Click();
    }
}

bool expDokument::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees the events of the whole application. An open menu is a window of its own, so
    // Enter and Esc there stay with the menu and do not create or close.
    if (!widget || widget->window() != this) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return Form_KeyPress(13);
        if (key->key() == Qt::Key_Escape) return Form_KeyPress(27);
        // Limited to keys that type one character without a modifier, in the name field or a child
        // of it.
        if (inside(txtDatei, watched) && key->text().size() == 1 && key->modifiers() == Qt::NoModifier) {
            const int code = key->text().at(0).unicode();
            if (code < 256 && txtDatei_KeyPress(code) != code) {
                QKeyEvent replaced(QEvent::KeyPress, Qt::Key_Underscore, Qt::NoModifier, QStringLiteral("_"));
                // The sent key passes through this filter again, so txtDatei_KeyPress must return
                // the code of "_" unchanged, or the replacement would never end.
                QApplication::sendEvent(watched, &replaced);
                return true;
            }
        }
    } else if (event->type() == QEvent::MouseButtonRelease && inside(DateiQ, watched)) {
        // Taken on release, so the press before it has already gone to the list. Returning true
        // keeps the release itself from the list.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            mnuVorlage->popup(QCursor::pos());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void expDokument::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        QDialog::closeEvent(event);
        return;
    }
    // The close box closes as "Zurück" does, position saved.
    event->ignore();
    // The ignored event stops Qt from closing the window; mnuEnde_Click hides it instead and sets
    // m_closing.
    mnuEnde_Click();
}

// Needs all controls to exist, which holds because build creates them before its own call of
// resize.
void expDokument::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void expDokument::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc are the form's own (the event filter takes them first).
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // QDialog would reject on Esc and press a default button on Enter, bypassing mnuEnde_Click
        // and its saving of the position, so neither key is passed on.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
