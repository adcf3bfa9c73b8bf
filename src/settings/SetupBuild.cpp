// The controls of the settings dialog, tab by tab.
#include "settings/Setup.h"

#include "platform/TextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QCheckBox* check(const char* caption, const char* tip = nullptr) {
    auto* box = new QCheckBox(QString::fromUtf8(caption));
    if (tip) box->setToolTip(QString::fromUtf8(tip));
    return box;
}

// A list that accepts only its entries, or an editable one that offers them.
QComboBox* list(bool editable = false, const char* tip = nullptr) {
    auto* box = new QComboBox;
    box->setEditable(editable);
    if (editable) box->setInsertPolicy(QComboBox::NoInsert);
    if (tip) box->setToolTip(QString::fromUtf8(tip));
    return box;
}

QPushButton* button(const char* caption, const char* tip = nullptr) {
    auto* b = new QPushButton(QString::fromUtf8(caption));
    b->setAutoDefault(false);
    if (tip) b->setToolTip(QString::fromUtf8(tip));
    return b;
}

QLabel* label(const char* caption) {
    return new QLabel(QString::fromUtf8(caption));
}

QGroupBox* frame(const char* caption, QLayout* layout) {
    auto* g = new QGroupBox(QString::fromUtf8(caption));
    g->setLayout(layout);
    return g;
}

QWidget* page(std::initializer_list<QWidget*> parts) {
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    for (QWidget* p : parts)
        v->addWidget(p);
    v->addStretch(1);
    return w;
}

} // namespace

Setup::Setup(QWidget* parent) : QDialog(parent) {
    build();
    Form_Load();
}

void Setup::build() {
    setWindowTitle(QStringLiteral("Einstellungen"));
    setObjectName(QStringLiteral("Setup"));
    SSTab = new QTabWidget;
    SSTab->addTab(generalTab(), QStringLiteral("Allgemeines"));
    SSTab->addTab(fontsTab(), QStringLiteral("Schriften"));
    SSTab->addTab(externalTab(), QStringLiteral("Externes"));
    SSTab->addTab(fileTab(), QStringLiteral("Aktuelle Adressen-Datei"));
    SSTab->addTab(bookingsTab(), QStringLiteral("Buchungen"));
    SSTab->addTab(mailTab(), QStringLiteral("eMail-Konten"));
    befOk = new QPushButton(QStringLiteral("&Ok"));
    befOk->setDefault(true);
    befOk->setAutoDefault(true);
    connect(befOk, &QPushButton::clicked, this, [this] { befOk_Click(); });
    auto* v = new QVBoxLayout(this);
    v->addWidget(SSTab);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(befOk);
    v->addLayout(row);

    TimerSchriften = new QTimer(this);
    TimerSchriften->setInterval(100);
    TimerSchriften->setSingleShot(true);
    connect(TimerSchriften, &QTimer::timeout, this, [this] { TimerSchriften_Timer(); });
}

QWidget* Setup::generalTab() {
    strgMin2Tray =
        check("Minimieren ins Tray", "Minimiertes Programm nicht in der Taskleiste sondern im Tray anzeigen");
    comboDblClick = list();
    strgDragDrop = check("Drag && Drop von Text");
    auto* misc = new QFormLayout;
    misc->addRow(strgMin2Tray);
    misc->addRow(label("Doppelklick ins Eingabefeld aktiviert die"), comboDblClick);
    misc->addRow(strgDragDrop);

    StrgOrtPlz = check("Ort aus", "Ort automatisch anhand der PLZ bestimmen");
    comboKatalogStdLand = list();
    comboAutoFormatCase =
        list(false, "Beim Verlassen eines Feldes kann die Groß-/Kleinschrift automatisch angepasst werden");
    strgAutoFormatTrim =
        check("&Leerzeichen abschneiden",
              "Löscht beim Verlassen eines Feldes die führenden und abschließenden Leerzeichen");
    StrgAutoNameDoppelt =
        check("Doppelte &Namen suchen", "Prüft bei der Eingabe neuer Adressen, ob Namen doppelt vorkommen");
    strgCallByCall = check("CallByCall aktiv");
    auto* town = new QHBoxLayout;
    town->addWidget(StrgOrtPlz);
    town->addWidget(comboKatalogStdLand);
    town->addWidget(label(" PLZ-Katalog ermitteln"));
    town->addStretch(1);
    auto* format = new QFormLayout;
    format->addRow(town);
    format->addRow(label("Groß-/Kleinschrift"), comboAutoFormatCase);
    format->addRow(strgAutoFormatTrim);
    format->addRow(StrgAutoNameDoppelt);
    format->addRow(strgCallByCall);

    StrgAuswahl = check("&Dateiauswahl starten", "Lässt beim Programmstart eine Adressdatei auswählen");
    auto* start = new QVBoxLayout;
    start->addWidget(StrgAuswahl);
    return page({label("Allgemeine Einstellungen"), frame("Diverses", misc),
                 frame("Automatische Formatierungen und Funktionen", format),
                 frame("Beim Programmstart...", start)});
}

QWidget* Setup::fontsTab() {
    BefSetFont[0] = button("&Eingabefelder...", "Schrift der Eingabefelder einstellen");
    BefSetFont[1] = button("&Bemerkungsfeld...", "Schrift des Bemerkungsfeldes einstellen");
    BefSetBackCol = button("&Hintergrundfarbe...", "Hintergrundfarbe der Eingabefelder einstellen");
    BefSetBackColCur =
        button("&Aktuelle Hintergrundfarbe...", "Hintergrundfarbe des aktuellen Eingabefeld einstellen");
    for (int i = 0; i < 2; ++i)
        connect(BefSetFont[i], &QPushButton::clicked, this, [this, i] { BefSetFont_Click(i); });
    connect(BefSetBackCol, &QPushButton::clicked, this, [this] { BefSetBackCol_Click(); });
    connect(BefSetBackColCur, &QPushButton::clicked, this, [this] { BefSetBackColCur_Click(); });
    const char* const texts[] = {"Eingabefeld", "Aktuelles Eingabefeld", "Bemerkungsfeld"};
    auto* grid = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        txtSetFont[i] = new TextBox(i == 2);
        txtSetFont[i]->setText(QString::fromUtf8(texts[i]));
        txtSetFont[i]->setLocked(true);
    }
    grid->addWidget(BefSetFont[0], 0, 0);
    grid->addWidget(txtSetFont[0], 0, 1);
    grid->addWidget(BefSetBackColCur, 1, 0);
    grid->addWidget(txtSetFont[1], 1, 1);
    grid->addWidget(BefSetFont[1], 2, 0);
    grid->addWidget(txtSetFont[2], 2, 1);
    grid->addWidget(BefSetBackCol, 3, 0);
    auto* hint = label("Hinweis: Grundsätzlich sind Schriften größer als 11 Punkt möglich, können aber zu "
                       "Darstellungsproblemen führen.");
    hint->setWordWrap(true);
    auto* box = new QWidget;
    box->setLayout(grid);
    return page({label("Legen Sie die Schriften für verschiedene Eingabefelder fest"), box, hint});
}

QWidget* Setup::externalTab() {
    txtOffice = list();
    auto* office = new QFormLayout;
    office->addRow(label("Welches Text-/Tabellen-Programm ist installiert?"), txtOffice);
    auto* officeBox = new QWidget;
    officeBox->setLayout(office);

    const char* const names[] = {"Programm ausführen", "Vorbereitende Tasten", "Tasten für Nr-Übergabe",
                                 "Abschließende Tasten"};
    auto* grid = new QGridLayout;
    BefCodeWH = button("...");
    connect(BefCodeWH, &QPushButton::clicked, this, [this] { BefCodeWH_Click(1); });
    for (int i = 0; i < 4; ++i) {
        bezWH[i] = label(names[i]);
        bezWH[i + 4] = label("Wartezeit [ms]");
        txtCodeWH[i] = list(true);
        txtTimeWH[i] = list(true);
        grid->addWidget(bezWH[i], i, 0);
        grid->addWidget(txtCodeWH[i], i, 1);
        grid->addWidget(bezWH[i + 4], i, 3);
        grid->addWidget(txtTimeWH[i], i, 4);
    }
    grid->addWidget(BefCodeWH, 0, 2);
    return page({label("Externe Programme"), officeBox, frame("Externe Telfonwählhilfe", grid)});
}

QWidget* Setup::fileTab() {
    Label8 = new QLabel;
    Label8->setWordWrap(true);
    kombiPosBem =
        list(false, "Bei Anwahl einer Adresse kann der Eingabecursor im mehrzeiligen Bemerkungsfeld "
                    "positioniert werden");
    auto* choose = new QFormLayout;
    choose->addRow(label("Positionierung im Bemerkungsfeld"), kombiPosBem);

    txtLöschenNach = new QLineEdit;
    txtLöschenNach->setToolTip(
        QStringLiteral("Speichert die Adressen vor dem Löschen in eine separate Datei"));
    kombiAutoLogOut = list(false, "Speichert die Daten und beendet das Programm automatisch");
    auto* general = new QFormLayout;
    general->addRow(label("Löschen nach..."), txtLöschenNach);
    general->addRow(label("Auto-Logout nach..."), kombiAutoLogOut);

    kombiSortAtEnd = list(false, "Automatisches Sortieren beim Programmende");
    txtSerBrfFile = new QLineEdit;
    txtSerBrfFile->setToolTip(QStringLiteral("Automatisches Anlegen einer Serienbrief-Datei"));
    auto* end = new QFormLayout;
    end->addRow(label("Sortieren nach"), kombiSortAtEnd);
    end->addRow(label("Serienbrief-Datei anlegen"), txtSerBrfFile);

    befVorgabenSave = button("Vorgaben setzen...", "Automatische Vorgaben für neu angelegte Adressen setzen");
    befVorgabenClear =
        button("Vorgaben löschen...", "Automatische Vorgaben für neu angelegte Adressen löschen");
    connect(befVorgabenSave, &QPushButton::clicked, this, [this] { befVorgabenSave_Click(); });
    connect(befVorgabenClear, &QPushButton::clicked, this, [this] { befVorgabenClear_Click(); });
    auto* presets = new QHBoxLayout;
    presets->addWidget(befVorgabenSave);
    presets->addWidget(befVorgabenClear);
    return page({Label8, frame("Bei Anwahl einer Adresse...", choose), frame("Allgemein", general),
                 frame("Beim Programmende...", end), frame("Vorgaben", presets)});
}

QWidget* Setup::bookingsTab() {
    txtZahlung = list();
    txtMaxBankLänge =
        list(false, "Für Überweisungen und Lastschriften kann die maximale Textlänge eingestellt werden");
    txtEmpfMask = list(true);
    txtVZweckMask = list(true);
    auto* form = new QFormLayout;
    form->addRow(label("Zahlungsformat (Umstellung auf SEPA)"), txtZahlung);
    form->addRow(label("Siehe auch: ->Weiteres ->Prüfen und überarbeiten ->Umstellen auf IBAN"));
    form->addRow(label("Textlänge für Empfänger, Verwendungszweck usw."), txtMaxBankLänge);
    form->addRow(label("Empfänger-Vorschlag"), txtEmpfMask);
    form->addRow(label("Verwendungszweck-Vorschlag"), txtVZweckMask);
    auto* box = new QWidget;
    box->setLayout(form);
    return page({label("Überweisungen, Lastschriften und Nachnahmen"), box});
}

QWidget* Setup::mailTab() {
    txtMailer = list();
    auto* mailer = new QFormLayout;
    mailer->addRow(label("Standardprogramm für eMail"), txtMailer);
    auto* mailerBox = new QWidget;
    mailerBox->setLayout(mailer);

    txtSmtpSenderName = list(true);
    txtSmtpSendereMail = list(true);
    txtSmtpServerName = list(true);
    txtSmtpUserName = list(true);
    txtSmtpPassword = new QLineEdit;
    txtSmtpPassword->setEchoMode(QLineEdit::Password);
    befSmtpTest = button("Kontoeinstellungen testen...");
    connect(befSmtpTest, &QPushButton::clicked, this, [this] { befSmtpTest_Click(); });
    auto* smtp = new QFormLayout;
    smtp->addRow(label("Name (Absender)"), txtSmtpSenderName);
    smtp->addRow(label("eMail-Adresse (Absender)"), txtSmtpSendereMail);
    smtp->addRow(label("Postausgangsserver (SMTP)"), txtSmtpServerName);
    smtp->addRow(label("Benutzername"), txtSmtpUserName);
    smtp->addRow(label("Kennwort"), txtSmtpPassword);
    smtp->addRow(befSmtpTest);
    return page({label("eMail-Einstellungen"), mailerBox, frame("Postausgang (SMTP)", smtp)});
}
