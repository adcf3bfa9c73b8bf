#include "templates/MaskEditor.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/TextFiles.h"
#include "common/TextHelpers.h"
#include "env/Folders.h"
#include "env/FontTexts.h"
#include "env/Help.h"
#include "env/UserIdentity.h"
#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/Paths.h"
#include "platform/Printer.h"
#include "platform/PrinterFonts.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/VbError.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecentFiles.h"
#include "records/RecordList.h"
#include "templates/AddressPlaceholders.h"
#include "templates/MaskApply.h"
#include "templates/MaskEditorRules.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

QString MaskEditorStartFile;

namespace {

const QString kRecentKind = QStringLiteral("Maske");
constexpr int kHelpTopic = 360;

QString openTitle() {
    return QStringLiteral("Verzalen") + QStringLiteral("-Maske öffnen");
}

QString saveTitle() {
    return QStringLiteral("Verzalen") + QStringLiteral("-Maske speichern unter");
}

QAction* addEntry(QMenu* menu, const QString& caption, const QKeySequence& key = {}) {
    QAction* a = menu->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    return a;
}

void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

// Whether a font gives "w" and "i" different widths, measured with the font
// the page and the screen show for that name.
bool isProportional(const QFont& font) {
    QFont measured(printerFontFamily(font.family()));
    measured.setPointSizeF(12);
    const QFontMetricsF metrics(measured);
    return metrics.horizontalAdvance(u'w') != metrics.horizontalAdvance(u'i');
}

} // namespace

MaskenEdit::MaskenEdit(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MaskenEdit"));
    setWindowTitle(QStringLiteral("Masken-Editor"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    menuBar = new QMenuBar(this);
    QMenu* mask = menuBar->addMenu(QStringLiteral("&Maske"));
    mnuLaden = addEntry(mask, QStringLiteral("Ö&ffnen..."), QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuSpeichern[0] = addEntry(mask, QStringLiteral("&Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuSpeichern[1] = addEntry(mask, QStringLiteral("Speichern &unter..."));
    mask->addSeparator();
    for (int i = 0; i < 10; ++i) {
        const QKeySequence key = i == 0   ? QKeySequence(Qt::CTRL | Qt::Key_J)
                                 : i == 1 ? QKeySequence(Qt::CTRL | Qt::Key_R)
                                          : QKeySequence();
        mnuZuletzt[i] = addEntry(mask, QString::number(i + 1), key);
        connect(mnuZuletzt[i], &QAction::triggered, this, [this, i] { mnuZuletzt_Click(i); });
    }
    mask->addSeparator();
    mnuEnde = addEntry(mask, QStringLiteral("&Ende"));
    QMenu* settings = menuBar->addMenu(QStringLiteral("&Einstellungen"));
    mnuSchriftFarbe = addEntry(settings, QStringLiteral("&Schrift und Farbe..."));
    mnuWechslerFarbe = addEntry(settings, QStringLiteral("&Farbwechsler festlegen..."));
    settings->addSeparator();
    mnuVorschau = addEntry(settings, QStringLiteral("&Vorschau..."), QKeySequence(Qt::CTRL | Qt::Key_I));
    layout->setMenuBar(menuBar);

    m_inner = new QWidget(this);
    layout->addWidget(m_inner, 1);
    StatusBar = new StatusBarPanels(this);
    StatusBar->addPanel(QStringLiteral("Status"), QString(), QStringLiteral("Allgemeiner Hinweis"),
                        PanelAutoSize::Spring);
    StatusBar->addPanel(QStringLiteral("Position"));
    StatusBar->addPanel(QStringLiteral("Saved"), QStringLiteral(" * "),
                        QStringLiteral("* für Eingaben nicht gesichert"));
    layout->addWidget(StatusBar);

    Bezeichnung1 = new QLabel(QStringLiteral("Platzhalter / Texte"), m_inner);
    place(Bezeichnung1, 120, 120, 2415, 240);
    ListeFelder = new QListWidget(m_inner);
    place(ListeFelder, 120, 360, 2415, 4740);
    befFeldEinfg = new QPushButton(QStringLiteral(">"), m_inner);
    place(befFeldEinfg, 2640, 360, 255, 255);
    befFeldEinfg->setAutoDefault(false);
    Bezeichnung2 = new QLabel(QStringLiteral("Masken-Text"), m_inner);
    place(Bezeichnung2, 3000, 120, 6135, 240);
    Text1 = new TextBox(true, m_inner);
    place(Text1, 3000, 360, 6135, 4815);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(Text1->editor())) {
        plain->setLineWrapMode(QPlainTextEdit::NoWrap);
        plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        plain->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(12);
    Text1->setFont(courier);
    txtMaskenWechslerFarbe = new QLineEdit(m_inner);
    txtMaskenWechslerFarbe->hide();
    setTabOrder(ListeFelder, befFeldEinfg);
    setTabOrder(befFeldEinfg, Text1->editor());
    resize(TwipsToPixels(9315),
           TwipsToPixels(5565) + menuBar->sizeHint().height() + StatusBar->sizeHint().height());

    connect(mnuLaden, &QAction::triggered, this, &MaskenEdit::mnuLaden_Click);
    connect(mnuSpeichern[0], &QAction::triggered, this, [this] { mnuSpeichern_Click(0); });
    connect(mnuSpeichern[1], &QAction::triggered, this, [this] { mnuSpeichern_Click(1); });
    connect(mnuEnde, &QAction::triggered, this, [this] { mnuEnde_Click(); });
    connect(mnuSchriftFarbe, &QAction::triggered, this, &MaskenEdit::mnuSchriftFarbe_Click);
    connect(mnuWechslerFarbe, &QAction::triggered, this, &MaskenEdit::mnuWechslerFarbe_Click);
    connect(mnuVorschau, &QAction::triggered, this, &MaskenEdit::mnuVorschau_Click);
    connect(befFeldEinfg, &QPushButton::clicked, this, &MaskenEdit::befFeldEinfg_Click);
    connect(ListeFelder, &QListWidget::itemDoubleClicked, this, [this] { ListeFelder_DblClick(); });
    connect(Text1, &TextBox::Change, this, [this] { Text1_Change(); });
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [] { HelpShow(HelpFile(), kHelpTopic); });

    TimerInit.setInterval(333);
    TimerInit.setSingleShot(true);
    connect(&TimerInit, &QTimer::timeout, this, &MaskenEdit::TimerInit_Timer);
    TimerHinweise.setInterval(1000);
    connect(&TimerHinweise, &QTimer::timeout, this, &MaskenEdit::TimerHinweise_Timer);
    TimerHinweise.start();

    setRecentMenuView(kRecentKind, [this](int index, const QString& caption, bool visible) {
        if (index < 0 || index >= int(mnuZuletzt.size())) return;
        mnuZuletzt[index]->setText(caption);
        mnuZuletzt[index]->setVisible(visible);
    });
    Form_Load();
}

MaskenEdit::~MaskenEdit() {
    setRecentMenuView(kRecentKind, {});
}

void MaskenEdit::Form_Load() {
    StepRunner run(QStringLiteral("MaskenEdit.Form_Load"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        if (QWidget* window = addressWindow().widget()) setWindowIcon(window->windowIcon());
        WindowPosLoad(this, QStringLiteral("MaskenEdit"));
    });
    run.step(2, [&] {
        QStringList captions;
        for (int i = 0; i < FieldCount; ++i)
            captions << addressWindow().Bezeichnung1(i).text();
        ListeFelder->clear();
        ListeFelder->addItems(MaskEditorEntries(captions, IsMakerMachine()));
    });
    run.step(3, [&] { RecentMenuUpdate(QString(), kRecentKind); });
    run.step(4, [&] {
        TimerInit.start();
        status(QStringLiteral("Bereit"));
    });
}

void MaskenEdit::status(const QString& text) {
    StatusBar->panel(QStringLiteral("Status")).setText(text);
}

void MaskenEdit::captionFor(const QString& name) {
    setWindowTitle(QStringLiteral("Masken-Editor (") + name + u')');
}

void MaskenEdit::TimerInit_Timer() {
    TimerInit.stop();
    if (MaskEditorStartFile.isEmpty()) return;
    Maske_Laden(MaskEditorStartFile);
    MaskEditorStartFile.clear();
}

void MaskenEdit::TimerHinweise_Timer() {
    const MaskPositionTexts position = MaskPositionFor(Text1->Text(), Text1->SelStart());
    StatusPanel& panel = StatusBar->panel(QStringLiteral("Position"));
    if (panel.text() != position.text) {
        panel.setText(position.text);
        panel.setToolTipText(position.toolTip);
    }
    StatusBar->panel(QStringLiteral("Saved")).setText(MaskChanged ? QStringLiteral("*") : QString());
}

void MaskenEdit::Maske_Laden(const QString& mlDatei) {
    const QString path = paths::resolveCaseInsensitive(LocalPath(mlDatei));
    QString text;
    bool read = FileExists(path);
    if (read) {
        try {
            text = TextFileRead(path);
        } catch (const VbError&) {
            // A mask that cannot be read is not taken for an empty one: saving
            // that would write over the file with nothing.
            read = false;
        }
    }
    if (!read) {
        Text1->setText({});
        MaskChanged = false;
        CurrentMaskName.clear();
        status(QStringLiteral("Maske nicht geladen."));
        return;
    }
    Text1->setText(MaskEditorTextOf(text));
    MaskChanged = false;
    const QString name = MaskNameOf(path);
    StepRunner run(QStringLiteral("MaskenEdit.Maske_Laden"), StepRunner::Mode::Quiet);
    run.step(4, [&] {
        FontFromText(Text1,
                     IniRead(MaskSettingsPath(), QStringLiteral("MaskenFonts"), name, FontToText(Text1)),
                     QStringLiteral("Alles"));
    });
    run.step(5, [&] {
        txtMaskenWechslerFarbe->setText(
            IniRead(MaskSettingsPath(), QStringLiteral("MaskenWechsler"), name + QStringLiteral(" #Farbe")));
    });
    CurrentMaskName = name;
    run.step(6, [&] { RecentMenuUpdate(path, kRecentKind); });
    captionFor(name);
    status(QStringLiteral("Maske »") + name + QStringLiteral("« geladen."));
}

void MaskenEdit::befFeldEinfg_Click() {
    const QListWidgetItem* item = ListeFelder->currentItem();
    const QString entry = item && item->isSelected() ? item->text() : QString();
    if (MaskEntryIsTabStop(entry) && isProportional(Text1->font())) {
        const int answer =
            MsgBox(MsgTextFormat(QStringLiteral(
                       "Tabulatoren sollten vorzugsweise mit Nicht-Proportionalschriften, wie "
                       "z. B. ´Courier New´ eingesetzt werden.~~Soll die Schrift der aktuellen "
                       "Maske auf ´Courier New´ eingestellt werden?")),
                   vbYesNo + vbQuestion, QStringLiteral("Schrift für Tabulatoren anpassen"),
                   DialogHelp{HelpFile(), kHelpTopic});
        if (answer == vbYes) {
            QFont font = Text1->font();
            font.setFamily(QStringLiteral("Courier New"));
            Text1->setFont(font);
        }
    }
    if (entry.isEmpty()) return;
    Text1->setSelText(entry + u' ');
    Text1->editor()->setFocus();
    ListeFelder->clearSelection();
}

bool MaskenEdit::maskLeave() {
    if (!MaskChanged) return true;
    const int answer = MsgBox(QStringLiteral("Die Maske »") + CurrentMaskName +
                                  QStringLiteral("« wurde verändert. Änderungen speichern?"),
                              vbYesNo + vbQuestion, QStringLiteral("Maske speichern?"));
    return answer != vbYes || mnuSpeichern_Click(0);
}

void MaskenEdit::mnuLaden_Click() {
    if (!maskLeave()) return;
    status(QStringLiteral("Maske laden..."));
    FileDialogRequest request;
    request.title = openTitle();
    request.filter = QStringLiteral("Masken|*.msk|");
    request.initialDir = DataFolder();
    const std::optional<QString> chosen = dialogs().openFile(request);
    if (!chosen || chosen->isEmpty()) return;
    CurDirSet();
    const QString data = DataFolder();
    if (!chosen->contains(u'~') && !data.contains(u'~') && !MaskFileInDataFolder(*chosen, data)) {
        MsgBox(QStringLiteral("Bitte wählen Sie eine Datei, welche sich im Ordner »") + data +
                   QStringLiteral("« befindet."),
               vbOKOnly + vbExclamation, openTitle());
        return;
    }
    Maske_Laden(*chosen);
}

void MaskenEdit::mnuZuletzt_Click(int index) {
    if (!maskLeave()) return;
    Maske_Laden(IniRead(QString(), QString(), QStringLiteral("MnuZuletzt_Msk") + QString::number(index)));
}

bool MaskenEdit::mnuSpeichern_Click(int index) {
    status(QStringLiteral("Maske speichern..."));
    if (index == 0 && CurrentMaskName.isEmpty()) index = 1;
    const QString data = DataFolder();
    QString file;
    if (index == 0) {
        file = MaskSavePath(data, CurrentMaskName);
    } else {
        FileDialogRequest request;
        request.title = saveTitle();
        request.filter = QStringLiteral("Masken|*.msk");
        request.initialDir = data;
        request.fileName = CurrentMaskName;
        const std::optional<QString> chosen = dialogs().saveFile(request);
        if (!chosen) return false;
        file = *chosen;
        CurDirSet();
        if (file.isEmpty()) return false;
        if (!MaskFileInDataFolder(file, data)) {
            const int answer =
                MsgBox(MsgTextFormat(QStringLiteral("Masken sollten im Daten-Ordner~»") + data +
                                     QStringLiteral("« abgelegt werden.~~Soll dies korrigiert "
                                                    "werden?")),
                       vbYesNoCancel + vbQuestion, saveTitle());
            if (answer == vbYes)
                file = MaskPathInDataFolder(data, file);
            else if (answer != vbNo)
                file.clear();
        }
    }
    if (!file.isEmpty()) {
        try {
            // Written whole or not at all: a failed save leaves the old mask as it was.
            TextFileWrite(file, Text1->Text());
        } catch (const VbError&) {
            file.clear();
        }
    }
    if (file.isEmpty()) {
        status(QStringLiteral("Maske nicht gespeichert."));
        return false;
    }
    MaskChanged = false;
    const QString name = MaskNameOf(file);
    StepRunner run(QStringLiteral("MaskenEdit.mnuSpeichern_Click"), StepRunner::Mode::Quiet);
    run.step(8, [&] {
        IniWrite(MaskSettingsPath(), QStringLiteral("MaskenFonts"), name, FontToText(Text1));
        IniWrite(MaskSettingsPath(), QStringLiteral("MaskenWechsler"), name + QStringLiteral(" #Farbe"),
                 txtMaskenWechslerFarbe->text());
    });
    CurrentMaskName = name;
    captionFor(name);
    status(QStringLiteral("Maske »") + LocalPath(file) + QStringLiteral("« gespeichert."));
    return true;
}

bool MaskenEdit::mnuEnde_Click() {
    if (!maskLeave()) return false;
    CurrentMaskName.clear();
    MaskChanged = false;
    StepRunner run(QStringLiteral("MaskenEdit.mnuEnde_Click"), StepRunner::Mode::Quiet);
    run.step(3, [&] { WindowPosSave(this, QStringLiteral("MaskenEdit")); });
    hide();
    return true;
}

void MaskenEdit::reject() {
    mnuEnde_Click();
}

void MaskenEdit::closeEvent(QCloseEvent* event) {
    event->ignore();
    mnuEnde_Click();
}

void MaskenEdit::mnuSchriftFarbe_Click() {
    // The font dialog of this platform offers no colour; the colour dialog follows it.
    if (const std::optional<QFont> chosen = dialogs().pickFont(Text1->font(), QStringLiteral("Schrift"))) {
        QFont font = Text1->font();
        font.setFamily(chosen->family());
        font.setPointSizeF(std::clamp(chosen->pointSizeF() > 0 ? chosen->pointSizeF() : 12.0, 4.0, 25.0));
        font.setUnderline(chosen->underline());
        font.setStrikeOut(chosen->strikeOut());
        font.setItalic(chosen->italic());
        font.setBold(chosen->bold());
        Text1->setFont(font);
    }
    const QColor before = Text1->palette().color(Text1->foregroundRole());
    if (const std::optional<QColor> colour = dialogs().pickColor(before, QStringLiteral("Farbe")))
        FontFromText(Text1, QStringLiteral(";;;;;") + QString::number(colorNumber(*colour)) + u';',
                     QStringLiteral("farb"));
    MaskChanged = true;
}

void MaskenEdit::mnuWechslerFarbe_Click() {
    const QString answer = InputBox(
        MsgTextFormat(QStringLiteral(
            "Für einige Funktionen, z. B. Listendruck, kann jede Zeile in einer anderen Farbe "
            "ausgegeben werden. Legen Sie jetzt die Farben, getrennt durch eine Semikolon fest,~z. B. "
            "Rot;Blau;Schwarz")),
        QStringLiteral("Jede Zeile in einer anderen Farbe?"), txtMaskenWechslerFarbe->text());
    if (answer.isEmpty()) return;
    txtMaskenWechslerFarbe->setText(answer);
    MaskChanged = true;
}

void MaskenEdit::mnuVorschau_Click() {
    const RecordList& list = addressWindow().Liste();
    const QString record = list.ListIndex() >= 0 ? list.List(list.ListIndex()) : QString();
    const QString result = LineBreaksTrim(AddressPlaceholdersExpand(Text1->Text(), record), false);
    const int answer = MsgBox(result + QStringLiteral("\r\n\r\nSoll die Vorschau gedruckt werden?"),
                              vbYesNo + vbInformation + vbDefaultButton2, QStringLiteral("Masken-Vorschau"));
    if (answer != vbYes) return;
    StepRunner run(QStringLiteral("MaskenEdit.mnuVorschau_Click"));
    run.step(3, [&] {
        FontCopy(Text1);
        printer().Print(result, false);
        printer().EndDoc();
    });
}

void MaskenEdit::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void MaskenEdit::Form_Resize() {
    const int innerHeight = m_inner->height() + StatusBar->height();
    const int innerWidth = m_inner->width();
    if (innerHeight > TwipsToPixels(3000)) {
        const int height = innerHeight - ListeFelder->y() - 3 * ListeFelder->x();
        if (height > 0) {
            ListeFelder->resize(ListeFelder->width(), height);
            Text1->resize(Text1->width(), height);
        }
    }
    if (innerWidth > TwipsToPixels(4000)) {
        const int width = innerWidth - Text1->x() - ListeFelder->x();
        if (width > 0) Text1->resize(width, Text1->height());
    }
}

void mnuMaskenEdit_Click() {
    {
        MaskenEdit editor(addressWindow().widget());
        showModal(&editor);
    }
    QCoreApplication::processEvents();
}
