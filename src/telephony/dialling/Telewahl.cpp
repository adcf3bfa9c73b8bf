#include "telephony/dialling/Telewahl.h"

#include "common/CharacterSets.h"
#include "common/FilePaths.h"
#include "common/ListControl.h"
#include "common/ListHelpers.h"
#include "common/MessageText.h"
#include "common/Programs.h"
#include "common/TextHelpers.h"
#include "env/ActivityLog.h"
#include "env/DebugLog.h"
#include "env/ErrorShow.h"
#include "env/Folders.h"
#include "env/SoundPlay.h"
#include "env/ini/Ini.h"
#include "fields/CallByCall.h"
#include "platform/Dialogs.h"
#include "platform/KeySender.h"
#include "platform/Modal.h"
#include "platform/Shell.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "services/Logbuch.h"
#include "telephony/dialling/DialRules.h"
#include "telephony/dialling/ModemDial.h"
#include "templates/EnvironmentVariables.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QShortcut>

namespace {

const QString kTitle = QStringLiteral("Telewahl");
const QString kGeneral = QStringLiteral("Allgemein");
const QString kLinks = QStringLiteral("Verknüpfung");
const QString kContext = QStringLiteral(
    "Es ist ein Fehler beim Wählen per Modem aufgetreten. Überprüfen Sie bitte die Einstellungen.");

void say(const QString& text) {
    MsgBox(text, vbExclamation, kTitle);
}

QStringList serialDevices() {
    QStringList devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        devices << info.systemLocation();
    return devices;
}

QComboBox* comboMake(QWidget* parent, const QString& name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

} // namespace

Telewahl::Telewahl(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Telewahl"));
    setWindowTitle(QStringLiteral("Telefonnummer wählen"));
    auto* grid = new QGridLayout(this);
    auto* bar = new QMenuBar(this);
    QMenu* file = bar->addMenu(QStringLiteral("&Datei"));
    file->setObjectName(QStringLiteral("mnuDateiX"));
    mnuLogbuch = file->addAction(QStringLiteral("&Logbuch..."));
    mnuLogbuch->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    mnuZurück = file->addAction(QStringLiteral("&Zurück"));
    mnuZurück->setShortcut(QKeySequence(Qt::Key_F12));
    grid->setMenuBar(bar);

    Label1 = new QLabel(QStringLiteral("Diese Nummer wählen"), this);
    Label2 = new QLabel(QStringLiteral("über das Modem / Schnittstelle"), this);
    Label3 = new QLabel(QStringLiteral("Befehls-String"), this);
    Label4 = new QLabel(QStringLiteral("Bitte den Hörer erst bei entsprechendem Hinweis abnehmen!"), this);
    txtNummer = comboMake(this, QStringLiteral("txtNummer"));
    kombiModem = comboMake(this, QStringLiteral("kombiModem"));
    kombiString = comboMake(this, QStringLiteral("kombiString"));
    Label1->setBuddy(txtNummer);
    Label2->setBuddy(kombiModem);
    Label3->setBuddy(kombiString);
    befWählen = new QPushButton(QStringLiteral("&Wählen"), this);
    befWählen->setObjectName(QStringLiteral("befWählen"));
    befWählen->setDefault(true);
    befAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    befAbbrechen->setObjectName(QStringLiteral("befAbbrechen"));
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtNummer, 1, 0, 1, 2);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(kombiModem, 3, 0, 1, 2);
    grid->addWidget(Label3, 4, 0);
    grid->addWidget(kombiString, 5, 0, 1, 2);
    grid->addWidget(Label4, 6, 0, 1, 2);
    grid->addWidget(befWählen, 7, 0);
    grid->addWidget(befAbbrechen, 7, 1);

    connect(befWählen, &QPushButton::clicked, this, [this] { befWählen_Click(); });
    connect(befAbbrechen, &QPushButton::clicked, this, [this] { befAbbrechen_Click(); });
    connect(mnuLogbuch, &QAction::triggered, this, [this] { mnuLogbuch_Click(); });
    connect(mnuZurück, &QAction::triggered, this, [this] { mnuZurück_Click(); });
    connect(kombiModem, &QComboBox::editTextChanged, this, [this] { kombiModem_Change(); });
    // Ctrl+W dials from every box, as long as no dial runs.
    auto* dial = new QShortcut(QKeySequence(QStringLiteral("Ctrl+W")), this);
    connect(dial, &QShortcut::activated, this, [this] {
        if (befWählen->isEnabled()) befWählen_Click();
    });
    Form_Load();
}

void Telewahl::Form_Load() {
    kombiString->clear();
    kombiString->addItems(DialCommandEntries());
    kombiModem->clear();
    kombiModem->addItems(DialPathEntries(IniRead(QString(), kLinks, QStringLiteral("TipKom195")),
                                         IniRead(QString(), QString(), QStringLiteral("WählhilfeCode0")),
                                         serialDevices()));
    kombiString->setEditText(IniRead(QString(), kGeneral, QStringLiteral("DialString")));
    QString path = IniRead(QString(), kGeneral, QStringLiteral("COM2Dial"), QStringLiteral("COM2"));
    if (path.size() < 2) path = QStringLiteral("COM2");
    kombiModem->setEditText(path);
    kombiModem_Change();
}

void Telewahl::kombiModem_Change() {
    const QString path = kombiModem->currentText();
    const bool noCommand = path.startsWith(QStringLiteral("Externe Telfonwählhilfe"), Qt::CaseInsensitive) ||
                           path.startsWith(QStringLiteral("TipKom 195"), Qt::CaseInsensitive);
    kombiString->setEnabled(!noCommand);
    Label4->setVisible(!noCommand);
}

void Telewahl::buttonsEnable(bool on) {
    befWählen->setEnabled(on);
    befAbbrechen->setEnabled(on);
}

void Telewahl::failed(const VbError& error) {
    buttonsEnable(true);
    ErrorShow(error, kContext);
}

void Telewahl::befWählen_Click() {
    DebugLog(QStringLiteral("Telewahl.Start"));
    DebugLog(QStringLiteral("Telewahl.Nr:") + txtNummer->currentText());
    DebugLog(QStringLiteral("Telewahl.Schnittstelle:") + kombiModem->currentText());
    DebugLog(QStringLiteral("Telewahl.Strg:") + kombiString->currentText());
    const QString path = Trim(kombiModem->currentText());
    if (path.isEmpty()) return say(QStringLiteral("Bitte legen Sie einen Modem-Anschluss fest."));
    const QString prefix = DialPrefix(kombiString->currentText());
    if (LCase(path).startsWith(QStringLiteral("com")) && prefix.isEmpty())
        return say(QStringLiteral("Bitte legen Sie einen Wählstring fest."));
    const QString filter =
        IniReadInit(QString(), QString(), QStringLiteral("TeleNoFilter"), kDialFilterDefault);
    DebugLog(QStringLiteral("Telewahl.Nr.Filter:") + filter);
    const QString number = DialNumberFiltered(txtNummer->currentText(), filter);
    DebugLog(QStringLiteral("Telewahl.Nr:") + number);
    if (number.isEmpty()) return say(QStringLiteral("Bitte geben Sie eine Telefonnummer ein."));
    buttonsEnable(false);
    UseLogWrite(DialLogText(txtNummer->currentText(), kombiModem->currentText()),
                DataFolder() + QStringLiteral("/Log_TeleWahl.txt"));
    bool done = false;
    try {
        switch (DialPathSelect(path)) {
        case DialPath::Modem:
            done = modemDial(path, prefix, number);
            break;
        case DialPath::WindowsDialler:
            done = windowsDial(number, filter);
            break;
        case DialPath::TipKom:
            done = tipKomDial(number, filter);
            break;
        case DialPath::Outside:
            done = outsideDial(number, filter);
            break;
        }
    } catch (const VbError& error) {
        failed(error);
        return;
    }
    if (!done) {
        buttonsEnable(true);
        return;
    }
    befAbbrechen_Click();
}

bool Telewahl::modemDial(const QString& path, const QString& prefix, const QString& number) {
    const QString device = DialSerialDevice(path);
    if (device.isEmpty()) throw VbError(8002, QStringLiteral("Ungültige Anschlussnummer: ") + path);
    ModemDialHooks hooks;
    hooks.answered = [] {
        SoundPlay(QStringLiteral("Telefon.Wav"));
        MsgBox(QStringLiteral("Bitte jetzt den Telefonhörer abnehmen und ENTER drücken."), vbInformation,
               kTitle);
    };
    hooks.note = [](const QString& line) { DebugLog(line); };
    ModemDial(device, DialModemCommand(prefix, number), DialModemHangUp(), hooks);
    return true;
}

bool Telewahl::keysSend(qint64 process, const QString& keys, const QString& program) {
    if (keys.isEmpty()) return true;
    if (keySender().send(process, keys)) return true;
    say(QStringLiteral("Die Tasten konnten nicht an »") + program +
        QStringLiteral("« gesendet werden: das Fenster im Vordergrund gehört nicht zu diesem Programm.\r\n"
                       "Es wurden keine Tasten gesendet."));
    return false;
}

bool Telewahl::windowsDial(const QString& number, const QString& filter) {
    const QString program = IniRead(QString(), kLinks, QStringLiteral("Dialer"),
                                    WindowsDirGet() + QStringLiteral("\\Dialer.exe"));
    const QString keys = DialWindowsKeys(kombiString->currentText(), number, filter);
    const QString local = LocalPath(program);
    if (!QFileInfo(local).isFile()) {
        // No dialler program here: the desktop's telephone program takes a
        // tel: link with the same digits.
        shell::openUrl(QStringLiteral("tel:") + keys);
        return true;
    }
    const QString reason = keySender().unavailableReason();
    if (!reason.isEmpty()) {
        say(reason);
        return false;
    }
    const qint64 process = ProgramStart(QStringList{local}, QString());
    if (process == 0) return false;
    WaitSeconds(1);
    const QString escaped = SendKeysEscape(keys);
    DebugLog(QStringLiteral("Telewahl.Dialer.Nr:") + escaped);
    return keysSend(process, escaped, program);
}

bool Telewahl::tipKomDial(const QString& number, const QString& filter) {
    const QString command = IniRead(QString(), kLinks, QStringLiteral("TipKom195"));
    const QString digits = CharsKeep(number, filter);
    const QString reason = keySender().unavailableReason();
    if (!reason.isEmpty()) {
        say(reason);
        return false;
    }
    QStringList args = shell::splitCommand(command);
    for (QString& a : args)
        a = EnvironmentVariablesExpand(a);
    const qint64 process = ProgramStart(args, QString());
    if (process == 0) return false;
    WaitSeconds(0.9);
    DebugLog(QStringLiteral("Telewahl.TipKom.Nr:") + SendKeysEscape(digits));
    for (const QChar c : digits) {
        if (!keysSend(process, SendKeysEscape(QString(c)), command)) return false;
        WaitSeconds(0.01);
    }
    if (!keysSend(process, QStringLiteral("%{F4}"), command)) return false;
    WaitSeconds(0.3);
    if (!keysSend(process, QStringLiteral("~"), command)) return false;
    WaitSeconds(0.3);
    return true;
}

bool Telewahl::outsideDial(const QString& number, const QString& filter) {
    const QString digits = CharsKeep(number, filter);
    DebugLog(QStringLiteral("Telewahl.Extern.Nr:") + digits);
    const QString stored = IniRead(QString(), QString(), QStringLiteral("WählhilfeCode0"));
    DebugLog(QStringLiteral("Telewahl.Extern.Code:") + stored);
    AddressWindow& window = addressWindow();
    const RecordList& list = window.Liste();
    const QStringList args = DialOutsideCommand(stored, digits, list.List(list.ListIndex()));
    const QString commandLine = args.join(u' ');
    QStringList keys;
    for (int k = 1; k <= 3; ++k)
        keys << ReplaceAll(
            IniRead(QString(), QString(), QStringLiteral("WählhilfeCode") + QString::number(k)),
            QStringLiteral("{Nummer}"), SendKeysEscape(digits));
    const QString reason = keySender().unavailableReason();
    if (!reason.isEmpty() && !(keys[0].isEmpty() && keys[1].isEmpty() && keys[2].isEmpty())) {
        say(reason);
        return false;
    }
    if (args.isEmpty()) throw VbError(VbError::kFileNotFound, QStringLiteral("WählhilfeCode0"));
    const double startWait =
        DialWaitMs(IniRead(QString(), QString(), QStringLiteral("WählhilfeZeit0"), QStringLiteral("500"))) /
        1000;
    const QString lead = QStringLiteral("Externe Telfonwählhilfe ") + commandLine;
    window.status(lead + QStringLiteral(" ... starte"));
    const qint64 process = ProgramStart(args, QString());
    if (process == 0) return false;
    window.status(lead + QStringLiteral(" ... warte auf ") + Format(startWait, QStringLiteral("0.00")) +
                  QStringLiteral(" Sek. Leerlauf"));
    WaitSeconds(startWait);
    for (int k = 1; k <= 3; ++k) {
        const double wait =
            DialWaitMs(IniRead(QString(), QString(), QStringLiteral("WählhilfeZeit") + QString::number(k),
                               QStringLiteral("100"))) /
            1000;
        window.status(QStringLiteral("Externe Telfonwählhilfe, Tasten ") + QString::number(k) +
                      QStringLiteral(".) ") + Format(wait, QStringLiteral("0.0")) +
                      QStringLiteral(" Sec - ") + keys[k - 1]);
        DebugLog(QStringLiteral("Telewahl.Extern.SendKey:") + keys[k - 1]);
        if (!keysSend(process, keys[k - 1], args.first())) return false;
        WaitSeconds(wait);
    }
    window.status(QStringLiteral("Bereit"));
    return true;
}

void Telewahl::befAbbrechen_Click() {
    IniWrite(QString(), kGeneral, QStringLiteral("COM2Dial"), kombiModem->currentText());
    IniWrite(QString(), kGeneral, QStringLiteral("DialString"), kombiString->currentText());
    hide();
    done(QDialog::Accepted);
}

void Telewahl::closeEvent(QCloseEvent* event) {
    if (event->spontaneous()) befAbbrechen_Click();
    QDialog::closeEvent(event);
}

void Telewahl::mnuLogbuch_Click() {
    // The dial methods are the search suggestions: a log line names the one used.
    QStringList methods;
    for (int i = 0; i < kombiModem->count(); ++i)
        methods << kombiModem->itemText(i);
    LogbuchOpen(QStringLiteral("Logbuch - ") + windowTitle(), DataFolder(),
                QStringLiteral("Log_TeleWahl*.txt"), methods);
    DoEvents();
}

void PulTeleWählen_Click() {
    AddressWindow& window = addressWindow();
    Telewahl dialog(window.widget());
    const DialChoice choice = DialNumbersGather(
        [&window](int n) { return window.Feld(n).Text(); },
        [&window](int n) { return window.Bezeichnung1(n).text(); }, window.Feld(FieldRemarks).SelText(),
        ActiveFieldIndex, [](const QString& number) { return CallByCallPrefix(number); });
    dialog.txtNummer->clear();
    dialog.txtNummer->addItems(choice.entries);
    dialog.txtNummer->setEditText(choice.preselected);
    showModal(&dialog);
}
