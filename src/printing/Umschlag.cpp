// The envelope window: its controls and menu, loading and saving its
// settings, the recipient from the mask, margins, fonts and keys.
#include "printing/Umschlag.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "env/Folders.h"
#include "env/FontTexts.h"
#include "env/Help.h"
#include "env/UserIdentity.h"
#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/MenuEntry.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "printing/EnvelopeSizes.h"
#include "records/AddressWindow.h"
#include "records/DataFilePath.h"
#include "records/FileSettings.h"
#include "records/RecordList.h"
#include "templates/MaskApply.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include <memory>

namespace {

const QString kNoPicture = QStringLiteral("--- keine ---");
const QString kDefaultSender = QStringLiteral("Ihr Absender");
// The help page on envelope margins, offered by the margin question.
constexpr int kMarginHelpTopic = 265;

std::unique_ptr<Umschlag>& instance() {
    static std::unique_ptr<Umschlag> form;
    return form;
}

QString ini(const QString& key, const QString& defaultValue = {}) {
    return IniRead(QString(), QString(), key, defaultValue);
}

QString iniWrite(const QString& key, const QString& value) {
    return IniWrite(QString(), QString(), key, value);
}

QString user() {
    return UserNameGet();
}

QString fileName() {
    return PathPart(DataFilePath, 1);
}

// Files of the data folder matching the pattern, in name order (any case).
QStringList dataFiles(const QString& pattern) {
    return QDir(DataFolder()).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

int indexIgnoringCase(const QComboBox* box, const QString& text) {
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).compare(text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

} // namespace

Umschlag::Umschlag() {
    build();
    Form_Load();
}

Umschlag::~Umschlag() = default;

void Umschlag::build() {
    setObjectName(QStringLiteral("Umschlag"));
    setWindowTitle(QStringLiteral("Umschlag drucken"));
    auto* grid = new QGridLayout(this);
    auto* bar = new QMenuBar(this);
    grid->setMenuBar(bar);
    QMenu* envelope = bar->addMenu(QStringLiteral("&Umschlag"));
    QMenu* settings = bar->addMenu(QStringLiteral("&Einstellungen"));
    buildMenu(envelope, settings);

    TxtAbsender = new TextBox(true);
    TxtAbsender->setMaxLength(255);
    TxtAbsender->setFont(QFont(QStringLiteral("Arial"), 12));
    TxtEmpfänger = new TextBox(true);
    TxtEmpfänger->setMaxLength(1024);
    QFont recipientFont(QStringLiteral("Arial"));
    recipientFont.setPointSizeF(14.25);
    TxtEmpfänger->setFont(recipientFont);
    TxtEmpfängerZusatz = new QComboBox;
    TxtEmpfängerZusatz->setEditable(true);
    KombiFormat = new QComboBox;
    KombiFormat->setToolTip(QStringLiteral("Umschlagsformat auswählen"));
    ComboMasken = new QComboBox;
    ComboHintergrund = new QComboBox;
    KombiFormat->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Image1 = new QLabel(QStringLiteral("✉"));
    Image1->setAlignment(Qt::AlignCenter);
    // The envelope sign sits inside a framed picture box of its own.
    Image1->setFrameShape(QFrame::StyledPanel);
    QFont sign = Image1->font();
    sign.setPointSizeF(sign.pointSizeF() * 2.5);
    Image1->setFont(sign);
    Image1->setMinimumSize(Image1->fontMetrics().height() * 2, Image1->fontMetrics().height() * 3 / 2);
    Image1->setToolTip(QStringLiteral("Doppelklick: Umschlag drucken"));
    Image1->installEventFilter(this);
    bezInfo = new QLabel;
    bezSaveInfo = new QLabel(QStringLiteral(" Im Menü Einstellungen können Sie Ihre Eingaben sichern"));
    bezSaveInfo->setVisible(false);
    bezAutoJob = new QLabel(QStringLiteral("bezAutoJob"));
    bezAutoJob->setVisible(false);
    txtInfozeile = new TextBox(false);
    txtInfozeile->setVisible(false);
    txtInfozeile->setEnabled(false);
    txtInfozeile->setFont(QFont(QStringLiteral("Arial"), 9));

    auto* label1 = new QLabel(QStringLiteral("Maske"));
    auto* label2 = new QLabel(QStringLiteral("Umschlagsformat"));
    auto* label3 = new QLabel(QStringLiteral("Hintergrundgrafik"));
    label3->setObjectName(QStringLiteral("Label3"));
    label3->installEventFilter(this);
    auto* label4 = new QLabel(QStringLiteral("Zusatz oder Vermerk"));
    label4->setObjectName(QStringLiteral("Label4"));
    label4->installEventFilter(this);

    for (int i = 0; i < 8; ++i) {
        auto* marker = new QLabel(QStringLiteral("·"));
        const int kind = i % 4;
        marker->setToolTip(kind < 2    ? QStringLiteral("Ausgabe-Rand einstellen per Doppelklick")
                           : kind == 2 ? QStringLiteral("Ausgabe-Breite einstellen per Doppelklick")
                                       : QStringLiteral("Ausgabe-Höhe einstellen per Doppelklick"));
        marker->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
        marker->installEventFilter(this);
        Ränder[size_t(i)] = marker;
    }
    auto* markersSender = new QHBoxLayout;
    auto* markersRecipient = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        markersSender->addWidget(Ränder[size_t(i)]);
        markersRecipient->addWidget(Ränder[size_t(i + 4)]);
    }

    grid->addWidget(new QLabel(QStringLiteral("Absender")), 0, 0);
    grid->addLayout(markersSender, 0, 1);
    grid->addWidget(TxtAbsender, 1, 0, 1, 2);
    grid->addWidget(bezSaveInfo, 2, 0, 1, 2);
    grid->addWidget(label4, 3, 0);
    grid->addWidget(TxtEmpfängerZusatz, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Empfänger")), 4, 0);
    grid->addLayout(markersRecipient, 4, 1);
    grid->addWidget(TxtEmpfänger, 5, 0, 1, 2);
    grid->addWidget(label2, 6, 0);
    grid->addWidget(KombiFormat, 6, 1);
    grid->addWidget(label1, 7, 0);
    grid->addWidget(ComboMasken, 7, 1);
    grid->addWidget(label3, 8, 0);
    grid->addWidget(ComboHintergrund, 8, 1);
    grid->addWidget(Image1, 0, 2, 3, 1);
    grid->addWidget(bezInfo, 9, 0, 1, 3);
    grid->addWidget(bezAutoJob, 10, 0);
    grid->addWidget(txtInfozeile, 10, 1);

    connect(KombiFormat, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { KombiFormat_Click(); });
    connect(ComboMasken, qOverload<int>(&QComboBox::activated), this, [this] { ComboMasken_Click(); });
    connect(TxtAbsender, &TextBox::Edited, this, [this] { bezSaveInfo->setVisible(true); });

    TimerAutoJob = new QTimer(this);
    TimerAutoJob->setInterval(333);
    connect(TimerAutoJob, &QTimer::timeout, this, [this] { TimerAutoJob_Timer(); });
    TimerPrnZa = new QTimer(this);
    TimerPrnZa->setInterval(1000);
    connect(TimerPrnZa, &QTimer::timeout, this, [this] { TimerPrnZa_Timer(); });

    auto* clipboardPrint = new QAction(this);
    clipboardPrint->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+T")));
    clipboardPrint->setShortcutContext(Qt::WindowShortcut);
    addAction(clipboardPrint);
    connect(clipboardPrint, &QAction::triggered, this, [this] { clipboardRecipientPrint(); });
}

void Umschlag::buildMenu(QMenu* envelope, QMenu* settings) {
    PulDrucken = MenuEntry(envelope, "&Drucken", "F5");
    mnuDrucken2 = MenuEntry(envelope, "Drucken &mehrerer Umschläge (Selektion)...", "Shift+F5");
    envelope->addSeparator();
    mnuDruckenUmschlagsfenster = MenuEntry(envelope, "Drucken als Umschlagsfenster...", "F6");
    mnuDruckenPostPaket[0] = MenuEntry(envelope, "Drucken als Paket-Aufkleber (DHL)...", "F7");
    mnuDruckenPostPaket[1] = MenuEntry(envelope, "Drucken als Päckchen-Aufkleber (DHL)...");
    mnuFormblatt = envelope->addMenu(QStringLiteral("E&xternes Formblatt..."));
    mnuFormblattDrucken = MenuEntry(mnuFormblatt, "Externes Formblatt &drucken...", "F8");
    mnuFormblattEdit = MenuEntry(mnuFormblatt, "Externes Formblatt &bearbeiten...");
    envelope->addSeparator();
    QMenu* prepare = envelope->addMenu(QStringLiteral("&Aufbereitung"));
    mnuFlipAA = MenuEntry(prepare, "Empfänger mit Absender ver&tauschen", "Ctrl+T");
    mnuEmpfängerCase = MenuEntry(prepare, "Empfänger in Klein-/&Großschrift wandeln und trimmen", "Ctrl+G");
    mnuEmpfängerUCaseSel = MenuEntry(prepare, "Empfänger &Markierung in Großschrift");
    envelope->addSeparator();
    PulEnde = MenuEntry(envelope, "&Zurück", "F12");

    QMenu* fonts = settings->addMenu(QStringLiteral("&Schrift und Farbe einstellen"));
    PulSchriftAbsender = MenuEntry(fonts, "&Absender...");
    PulSchriftEmpfänger = MenuEntry(fonts, "&Empfänger...");
    mnuPrnRahmen = MenuEntry(settings, "Positionierungsrahmen drucken");
    mnuPrnRahmen->setCheckable(true);
    PulEinstellSichern = MenuEntry(settings, "Einstellungen jetzt &sichern", "Ctrl+S");
    settings->addSeparator();
    mnuLogbuch = MenuEntry(settings, "&Logbuch...", "Ctrl+L");

    connect(PulDrucken, &QAction::triggered, this, [this] { PulDrucken_Click(); });
    connect(mnuDrucken2, &QAction::triggered, this, [this] { mnuDrucken2_Click(); });
    connect(mnuDruckenUmschlagsfenster, &QAction::triggered, this,
            [this] { mnuDruckenUmschlagsfenster_Click(); });
    connect(mnuDruckenPostPaket[0], &QAction::triggered, this, [this] { mnuDruckenPostPaket_Click(0); });
    connect(mnuDruckenPostPaket[1], &QAction::triggered, this, [this] { mnuDruckenPostPaket_Click(1); });
    connect(mnuFormblattDrucken, &QAction::triggered, this, [this] { mnuFormblattDrucken_Click(); });
    connect(mnuFormblattEdit, &QAction::triggered, this, [this] { mnuFormblattEdit_Click(); });
    connect(mnuFlipAA, &QAction::triggered, this, [this] { mnuFlipAA_Click(); });
    connect(mnuEmpfängerCase, &QAction::triggered, this, [this] { mnuEmpfängerCase_Click(); });
    connect(mnuEmpfängerUCaseSel, &QAction::triggered, this, [this] { mnuEmpfängerUCaseSel_Click(); });
    connect(PulEnde, &QAction::triggered, this, [this] { PulEnde_Click(); });
    connect(PulSchriftAbsender, &QAction::triggered, this, [this] { PulSchriftAbsender_Click(); });
    connect(PulSchriftEmpfänger, &QAction::triggered, this, [this] { PulSchriftEmpfänger_Click(); });
    // The check mark is the option; the handler does the toggling.
    connect(mnuPrnRahmen, &QAction::triggered, this, [this] {
        mnuPrnRahmen->setChecked(!mnuPrnRahmen->isChecked());
        mnuPrnRahmen_Click();
    });
    connect(PulEinstellSichern, &QAction::triggered, this, [this] { PulEinstellSichern_Click(); });
    connect(mnuLogbuch, &QAction::triggered, this, [this] { mnuLogbuch_Click(); });
}

QString Umschlag::currentRecordLine() const {
    RecordList& list = addressWindow().Liste();
    const int i = list.ListIndex();
    return i >= 0 && i < list.ListCount() ? list.List(i) : QString();
}

void Umschlag::Form_Load() {
    StepRunner run(QStringLiteral("Umschlag.Form_Load"), StepRunner::Mode::Quiet);
    run.step(0, [&] {
        if (QWidget* main = dialogParent()) setWindowIcon(main->windowIcon());
        WindowPosLoad(this, QStringLiteral("Umschlag"), dialogParent());
    });
    run.step(1, [&] { EnvelopeSettingsLoad(); });
    run.step(2, [&] { bezInfo->clear(); });
    run.step(3, [&] { mnuDrucken2->setEnabled(addressWindow().Liste().SelCount() > 1); });
    run.step(4, [&] {
        mnuFormblatt->menuAction()->setVisible(
            FileExists(DataFolder() + QStringLiteral("/DruckFormblätter.txt")));
    });
    run.step(5, [&] {
        KombiFormat->addItems(EnvelopeSizeTexts());
        // The longest size name, "… Umschlag C6 (Standard)", is shown whole.
        KombiFormat->setMinimumWidth(KombiFormat->sizeHint().width());
        KombiFormat->setCurrentIndex(-1);
        KombiFormat->setCurrentIndex(
            EnvelopeSizeIndex(ini(QStringLiteral("Umschlagsgröße"), QStringLiteral("1"))));
    });
    run.step(6, [&] {
        TxtEmpfängerZusatz->addItems({QString(), QStringLiteral("Warensendung"),
                                      QStringLiteral("Büchersendung"), QStringLiteral("Einschreiben"),
                                      QStringLiteral("Päckchen"), QStringLiteral("Persönlich/Vertraulich"),
                                      QStringLiteral("Wenn unzustellbar, zurück!"),
                                      QStringLiteral("Nicht nachsenden!"),
                                      ini(QStringLiteral("AbsenderZeile_") + fileName(), user())});
        TxtEmpfängerZusatz->setCurrentText(ini(QStringLiteral("EmpfängerZusatz")));
    });
    run.step(7, [&] {
        for (const QString& mask : dataFiles(QStringLiteral("*.msk")))
            ComboMasken->addItem(mask.left(mask.size() - 4));
        const int chosen = indexIgnoringCase(
            ComboMasken, ini(QStringLiteral("User_") + user() + QStringLiteral("_UmschlagsMaske"),
                             QStringLiteral("Umschlag")));
        ComboMasken->setCurrentIndex(chosen >= 0 ? chosen : (ComboMasken->count() > 0 ? 0 : -1));
        Vorgaben_Setzen();
    });
    run.step(8, [&] {
        ComboHintergrund->addItem(kNoPicture);
        for (const char* pattern : {"Umschlag*.jpg", "Umschlag*.bmp", "Umschlag*.gif"})
            ComboHintergrund->addItems(dataFiles(QString::fromLatin1(pattern)));
        ComboHintergrund->setCurrentIndex(0);
        const int chosen =
            indexIgnoringCase(ComboHintergrund, ini(QStringLiteral("UmschlagBackPic"), kNoPicture));
        if (chosen >= 0) ComboHintergrund->setCurrentIndex(chosen);
    });
    run.step(9, [&] {
        if (FileSettingRead(QStringLiteral("Shopping")) != QLatin1String("1")) return;
        if (addressWindow().Feld(13).Text().contains(QStringLiteral("(LP)"), Qt::CaseInsensitive)) {
            TxtEmpfängerZusatz->setCurrentText(QStringLiteral("Warensendung"));
            for (int i = 0; i < ComboHintergrund->count(); ++i)
                if (Like(ComboHintergrund->itemText(i).toLower(), QStringLiteral("*nicht*knicken*")))
                    ComboHintergrund->setCurrentIndex(i);
        }
        if (addressWindow().Feld(19).Text().contains(QStringLiteral("+ 4,10 porto)"), Qt::CaseInsensitive))
            TxtEmpfängerZusatz->setCurrentText(QStringLiteral("Päckchen"));
    });
    run.step(10, [&] { TimerAutoJob->start(); });
}

void Umschlag::EnvelopeSettingsLoad() {
    StepRunner run(QStringLiteral("EnvelopeSettingsLoad"), StepRunner::Mode::Quiet);
    const QString u = user();
    run.step(1, [&] {
        const QString sender = ini(QStringLiteral("User_") + u, kDefaultSender);
        TxtAbsender->setText(ini(QStringLiteral("UmschlagSpezialAbsender_") + fileName(), sender));
        bezSaveInfo->setVisible(TxtAbsender->Text() == kDefaultSender);
    });
    const auto fontOf = [&](const QString& overrideKey, const QString& savedKey) {
        const QString f = ini(overrideKey + u);
        return f.isEmpty() ? ini(QStringLiteral("User_") + u + savedKey) : f;
    };
    run.step(2, [&] {
        FontFromText(TxtAbsender, fontOf(QStringLiteral("Font_Abs_"), QStringLiteral("_FontAbs")),
                     QStringLiteral("Alles"));
    });
    run.step(3, [&] {
        FontFromText(TxtEmpfänger, fontOf(QStringLiteral("Font_Ans_"), QStringLiteral("_FontAns")),
                     QStringLiteral("Alles"));
    });
}

void Umschlag::EnvelopeSettingsSave() {
    const QString u = user();
    const QString sender = iniWrite(QStringLiteral("User_") + u, TxtAbsender->Text());
    iniWrite(QStringLiteral("UmschlagSpezialAbsender_") + fileName(), sender);
    iniWrite(QStringLiteral("User_") + u + QStringLiteral("_FontAbs"), FontToText(TxtAbsender));
    iniWrite(QStringLiteral("User_") + u + QStringLiteral("_FontAns"), FontToText(TxtEmpfänger));
    iniWrite(QStringLiteral("Umschlagsgröße"), QString::number(KombiFormat->currentIndex()));
    iniWrite(QStringLiteral("UmschlagBackPic"), ComboHintergrund->currentText());
    QString mask = ComboMasken->currentText();
    if (mask.endsWith(QStringLiteral(".msk"), Qt::CaseInsensitive)) mask.chop(4);
    iniWrite(QStringLiteral("User_") + u + QStringLiteral("_UmschlagsMaske"), mask);
    iniWrite(QStringLiteral("EmpfängerZusatz"), Trim(TxtEmpfängerZusatz->currentText()));
}

void Umschlag::PulEinstellSichern_Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EnvelopeSettingsSave();
    bezSaveInfo->setVisible(false);
    QApplication::restoreOverrideCursor();
}

void Umschlag::Vorgaben_Setzen() {
    QString text;
    StepRunner run(QStringLiteral("Vorgaben_Setzen"), StepRunner::Mode::Quiet);
    run.step(2, [&] { text = MaskApply(ComboMasken->currentText(), currentRecordLine()); });
    run.step(3, [&] { text = ReplaceAllExact(text, QStringLiteral("~"), QStringLiteral("\r\n")); });
    run.step(4, [&] { text = TextBlanksTrim(text); });
    TxtEmpfänger->setText(text);
}

void Umschlag::ComboMasken_Click() {
    Vorgaben_Setzen();
}

void Umschlag::KombiFormat_Click() {
    EnvelopeSizeKey = EnvelopeSizeKeyOf(KombiFormat->currentText());
}

void Umschlag::Label3_DblClick() {
    ComboHintergrund->setCurrentIndex(0);
}

void Umschlag::Label4_DblClick() {
    TxtEmpfängerZusatz->setCurrentIndex(0);
}

void Umschlag::Ränder_DblClick(int n) {
    const QString title = EnvelopeMarginTitle(n);
    const QString key = EnvelopeMarginKey(n, EnvelopeSizeKey);
    const QString current = QString::number(EnvelopeMarginRead(n, EnvelopeSizeKey));
    const QString prompt = MsgTextFormat(QStringLiteral("Legen Sie einen neuen Wert für~´") + title +
                                         QStringLiteral("´ fest.~~~Bisher waren ") + current +
                                         QStringLiteral(" mm eingestellt."));
    const QString answer =
        InputBox(prompt, QStringLiteral("Umschlag ") + EnvelopeSizeKey + QStringLiteral(" - ") + title,
                 current, DialogHelp{HelpFile(), kMarginHelpTopic});
    const MarginAnswer parsed = MarginAnswerParse(answer);
    if (parsed.kind == MarginAnswer::OutOfRange) {
        MsgBox(QStringLiteral("Der Wert »") + answer +
                   QStringLiteral("« ist zu groß. Erlaubt sind ganze Millimeter von -32768 bis 32767.\r\n"
                                  "Der bisherige Wert bleibt eingestellt."),
               vbExclamation, QStringLiteral("Umschlag ") + EnvelopeSizeKey + QStringLiteral(" - ") + title);
        return;
    }
    if (parsed.kind == MarginAnswer::Store) iniWrite(key, QString::number(parsed.value));
}

void Umschlag::fontPick(TextBox* box) {
    StepRunner run(QStringLiteral("Umschlag.Schrift"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        const std::optional<FontChoice> chosen = dialogs().pickFontWithColor(
            FontChoice{box->font(), box->palette().color(box->foregroundRole())}, QStringLiteral("Schrift"));
        if (!chosen) return;
        QFont f = chosen->font;
        f.setPointSizeF(std::clamp(f.pointSizeF(), 4.0, 50.0));
        box->setFont(f);
        FontFromText(box, QStringLiteral(";;;;;%1;").arg(colorNumber(chosen->color)), QStringLiteral("farb"));
    });
}

void Umschlag::PulSchriftAbsender_Click() {
    fontPick(TxtAbsender);
}

void Umschlag::PulSchriftEmpfänger_Click() {
    fontPick(TxtEmpfänger);
}

void Umschlag::PulEnde_Click() {
    hide();
}

void Umschlag::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (BatchPrintRunning == -1)
            BatchPrintRunning = 0;
        else
            PulEnde_Click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Umschlag::closeEvent(QCloseEvent* event) {
    // The close box hides; the caller unloads.
    BatchPrintRunning = 0;
    event->ignore();
    PulEnde_Click();
}

bool Umschlag::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Image1) {
            PulDrucken_Click();
            return true;
        }
        for (int i = 0; i < 8; ++i)
            if (watched == Ränder[size_t(i)]) {
                Ränder_DblClick(i);
                return true;
            }
        if (watched->objectName() == QLatin1String("Label3")) Label3_DblClick();
        if (watched->objectName() == QLatin1String("Label4")) Label4_DblClick();
    }
    return QDialog::eventFilter(watched, event);
}

void Umschlag::clipboardRecipientPrint() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty()) return;
    TxtEmpfänger->setText(text);
    mnuEmpfängerCase_Click();
    PulDrucken_Click();
}

Umschlag& umschlag() {
    if (!instance()) instance() = std::make_unique<Umschlag>();
    return *instance();
}

bool UmschlagLoaded() {
    return instance() != nullptr;
}

void UmschlagUnload() {
    if (!instance()) return;
    instance()->BatchPrintRunning = 0;
    instance()->TimerAutoJob->stop();
    instance()->TimerPrnZa->stop();
    WindowPosSave(instance().get(), QStringLiteral("Umschlag"));
    instance().reset();
}
