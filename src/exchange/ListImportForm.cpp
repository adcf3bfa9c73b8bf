/*
 * Lets the user choose a text file, assign its columns to address fields and append its lines to
 * the address list. Reading a file fills m_lines, and m_current picks the line that the preview
 * splits with the present options; the import uses the same lines and options together with the
 * column targets. Every change of an option redraws the preview, which m_loaded holds back until
 * the form is set up. The dialog is hidden rather than closed, and mnuAdrImpListe_Click, which
 * owns it, then selects an address in the main window.
 */
#include "exchange/ListImportForm.h"

#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/SoundPlay.h"
#include "env/ini/Ini.h"
#include "env/ini/IniWriteKeys.h"
#include "exchange/ListImportRun.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/Pacer.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressListUndo.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Entry 0 of every column's list, which moves address field i to entry i + 1.
const QString kUnused = QStringLiteral("--- unbenutzt ---");

// The fallback comes back when the key is missing, so callers pass the present value to keep it.
QString setting(const char* key, const QString& fallback) {
    return IniRead(QString(), QString(), QString::fromUtf8(key), fallback);
}

QString countText(int n) {
    return Format(double(n), QStringLiteral("#,##0"));
}

QComboBox* editableCombo(const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    // Typed text counts as the current text without being added to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    return box;
}

} // namespace

// Builds the three tabs, connects the controls and calls Form_Load last, since that fills widgets
// created here.
ListImportForm::ListImportForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Import Adressliste"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    QMenu* settings = bar->addMenu(QStringLiteral("&Einstellungen"));
    // 1 writes the settings; Form_Load calls the same method with 0 to read them.
    settings->addAction(QStringLiteral("Jetzt &sichern"), this, [this] { mnuSetupSave_Click(1); });
    settings->addAction(QStringLiteral("&Zurücksetzen"), this, [this] { mnuSetupReset_Click(); });
    layout->setMenuBar(bar);

    SSTab1 = new QTabWidget(this);
    layout->addWidget(SSTab1);
    // Created without a parent; each button gets one when it is put into the layout of its tab
    // further down.
    for (int i = 0; i < 3; ++i)
        befWeiter[size_t(i)] =
            new QPushButton(i < 2 ? QStringLiteral("&Weiter ->") : QStringLiteral("&Weiter"));

    // Tab "Datei-Auswahl".
    auto* choice = new QWidget;
    auto* grid = new QGridLayout(choice);
    auto* befDatei = new QPushButton(QStringLiteral("&Datei auswählen..."), choice);
    grid->addWidget(befDatei, 0, 0, 1, 2);
    grid->addWidget(
        new QLabel(QStringLiteral("Wählen Sie ein Trennzeichen zum Abgrenzen der einzelnen Felder")), 1, 0);
    kombiTrenn =
        editableCombo({QStringLiteral(";"), QStringLiteral("{Tab}"), QStringLiteral("{LF}")}, choice);
    grid->addWidget(kombiTrenn, 1, 1);
    grid->addWidget(
        new QLabel(QStringLiteral("Wählen Sie ein oder mehrere Zeichen, welche gefiltert werden ")), 2, 0);
    KombiFilter = editableCombo({QString(), QStringLiteral("'"), QStringLiteral("\"")}, choice);
    grid->addWidget(KombiFilter, 2, 1);
    CheckAscii2Ansi = new QCheckBox(QStringLiteral("DOS-ASCII in Windows-ANSI konvertieren"), choice);
    CheckTrim = new QCheckBox(QStringLiteral("Leerzeichen in Feldern entfernen"), choice);
    grid->addWidget(CheckAscii2Ansi, 3, 0, 1, 2);
    grid->addWidget(CheckTrim, 4, 0, 1, 2);
    grid->addWidget(befWeiter[0], 5, 1);
    SSTab1->addTab(choice, QStringLiteral("Datei-Auswahl"));

    // Tab "Datei-Aufbau": two blocks of twelve columns.
    auto* build = new QWidget;
    auto* columns = new QGridLayout(build);
    for (int n = 0; n < ListImportColumnCount; ++n) {
        // Each block takes three grid columns: n = 13 lands in row 1 with its label in grid column
        // 3, its list in 4 and its sample in 5.
        const int row = n % 12;
        const int block = (n / 12) * 3;
        bezFeld[size_t(n)] = new QLabel(build);
        komboFeld[size_t(n)] = new QComboBox(build);
        bezFeldDemo[size_t(n)] = new QLabel(build);
        bezFeldDemo[size_t(n)]->setMinimumWidth(120);
        columns->addWidget(bezFeld[size_t(n)], row, block);
        columns->addWidget(komboFeld[size_t(n)], row, block + 1);
        columns->addWidget(bezFeldDemo[size_t(n)], row, block + 2);
        // activated fires only when the user picks an entry, so setting the lists from code does
        // not redraw the preview.
        connect(komboFeld[size_t(n)], &QComboBox::activated, this, [this] { DatensatzAnzeigen(); });
    }
    const char* const posCaptions[] = {"<-", "->", "<-|", "|->"};
    const char* const posTips[] = {"Zur vorherigen Import-Adresse", "Zur nächsten Import-Adresse",
                                   "Zur ersten Import-Adresse", "Zur letzten Import-Adresse"};
    auto* moves = new QHBoxLayout;
    // The order on screen is first, previous, next, last, while each button keeps the index that
    // befPos_Click expects.
    for (int i : {2, 0, 1, 3}) {
        befPos[size_t(i)] = new QPushButton(QString::fromUtf8(posCaptions[i]), build);
        befPos[size_t(i)]->setToolTip(QString::fromUtf8(posTips[i]));
        connect(befPos[size_t(i)], &QPushButton::clicked, this, [this, i] { befPos_Click(i); });
        moves->addWidget(befPos[size_t(i)]);
    }
    bezPos = new QLabel(build);
    moves->addWidget(bezPos);
    moves->addStretch();
    moves->addWidget(befWeiter[1]);
    columns->addLayout(moves, 12, 0, 1, 6);
    SSTab1->addTab(build, QStringLiteral("Datei-Aufbau"));

    // Tab "Datei-Import".
    auto* run = new QWidget;
    auto* runLayout = new QVBoxLayout(run);
    runLayout->addWidget(new QLabel(QStringLiteral("Wenn alles ok ist..."), run));
    befImport = new QPushButton(QStringLiteral("Adressen importieren"), run);
    // Stays disabled until fileRead has found at least one line.
    befImport->setEnabled(false);
    runLayout->addWidget(befImport);
    ProgressBar = new QProgressBar(run);
    ProgressBar->setVisible(false);
    runLayout->addWidget(ProgressBar);
    runLayout->addWidget(befWeiter[2]);
    runLayout->addStretch();
    SSTab1->addTab(run, QStringLiteral("Datei-Import"));

    bezImpDateiInfo = new QLabel(this);
    bezImpDateiInfo->setWordWrap(true);
    layout->addWidget(bezImpDateiInfo);
    befAbbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    layout->addWidget(befAbbrechen, 0, Qt::AlignRight);

    connect(befDatei, &QPushButton::clicked, this, [this] { befDatei_Click(); });
    for (int i = 0; i < 3; ++i)
        connect(befWeiter[size_t(i)], &QPushButton::clicked, this, [this, i] { befWeiter_Click(i); });
    connect(befImport, &QPushButton::clicked, this, [this] { befImport_Click(); });
    connect(befAbbrechen, &QPushButton::clicked, this, [this] { befAbbrechen_Click(); });
    // Unlike activated, these signals also fire when code changes the text or the tick, as reset
    // and loading do; m_loaded stops the redraw during set-up.
    for (QComboBox* box : {kombiTrenn, KombiFilter})
        connect(box, &QComboBox::editTextChanged, this, [this] { DatensatzAnzeigen(); });
    for (QCheckBox* box : {CheckAscii2Ansi, CheckTrim})
        connect(box, &QCheckBox::toggled, this, [this] { DatensatzAnzeigen(); });
    Form_Load();
}

// Brings the form to its starting state: first the field lists, then the defaults, then the stored
// settings. The lists have to be filled first because a target is an index into them.
void ListImportForm::Form_Load() {
    if (QWidget* main = addressWindow().widget()) setWindowIcon(main->windowIcon());
    SSTab1->setCurrentIndex(0);
    info(QString());
    QStringList captions{kUnused};
    for (int i = 0; i < FieldCount; ++i)
        captions << addressWindow().Bezeichnung1(i).text();
    for (int n = 0; n < ListImportColumnCount; ++n) {
        komboFeld[size_t(n)]->clear();
        komboFeld[size_t(n)]->addItems(captions);
        komboFeld[size_t(n)]->setCurrentIndex(n + 1);
        bezFeld[size_t(n)]->setText(QStringLiteral("%1. Feld").arg(n + 1));
        bezFeldDemo[size_t(n)]->clear();
    }
    // The reset has to come before the loading: whatever the settings file lacks keeps the default
    // set here.
    mnuSetupReset_Click();
    mnuSetupSave_Click(0);
    // Only from here on do changed options redraw the preview.
    m_loaded = true;
}

void ListImportForm::info(const QString& text) {
    bezImpDateiInfo->setText(MsgTextFormat(text));
}

ListImportOptions ListImportForm::options() const {
    // Filled by position, so the order has to match the members of ListImportOptions: separator,
    // filter, conversion, trimming.
    return {kombiTrenn->currentText(), KombiFilter->currentText(), CheckAscii2Ansi->isChecked(),
            CheckTrim->isChecked()};
}

// Each target is the list index of its column: 0 leaves the column unused, p stands for address
// field p - 1.
ListImportTargets ListImportForm::targets() const {
    ListImportTargets targets{};
    for (int n = 0; n < ListImportColumnCount; ++n)
        targets[size_t(n)] = komboFeld[size_t(n)]->currentIndex();
    return targets;
}

void ListImportForm::befDatei_Click() {
    FileDialogRequest request;
    request.title = QStringLiteral("Wähle Sie ein Datei zum Adressenimport");
    request.filter = QStringLiteral("Texte|*.txt;*.dat|Alles|*.*");
    const std::optional<QString> chosen = dialogs().openFile(request);
    // A cancelled dialog keeps the file read before, with its preview.
    if (!chosen || chosen->isEmpty()) return;
    CurDirSet();
    fileRead(*chosen);
}

// Replaces the loaded lines by those of the file and shows the first of them. A file that is empty
// and one that cannot be read end alike: no lines, a message, and the import button disabled.
void ListImportForm::fileRead(const QString& path) {
    WaitCursor hourglass;
    // Emptied before events are processed below, so that a redraw triggered meanwhile finds no
    // current line instead of one from the previous file.
    m_lines.clear();
    m_current = -1;
    info(QStringLiteral("Öffnen Datei ~") + path);
    QCoreApplication::processEvents();
    try {
        m_lines = ListImportLines(textfile::readAll(path));
    } catch (const VbError&) {
        // An unreadable file leaves the list empty, which the text below reports.
    }
    info(QStringLiteral("Erzeuge Vorschau für ~") + path);
    QCoreApplication::processEvents();
    // Has to be set before the preview is drawn; with -1 it would only clear the samples.
    if (!m_lines.isEmpty()) m_current = 0;
    DatensatzAnzeigen();
    if (!m_lines.isEmpty()) {
        info(countText(int(m_lines.size())) + QStringLiteral(" Adressen in ~") + path +
             QStringLiteral("~gefunden."));
        befImport->setEnabled(true);
    } else {
        info(QStringLiteral("Keine Adressen in ~") + path + QStringLiteral("~gefunden!"));
        befImport->setEnabled(false);
    }
}

// Splits the current line anew with the options as they stand now, so a change of separator or
// filter shows at once. Without a current line the samples are cleared.
void ListImportForm::DatensatzAnzeigen() {
    if (!m_loaded) return;
    if (m_current < 0 || m_current >= m_lines.size()) {
        for (QLabel* label : bezFeldDemo) {
            label->clear();
            label->setToolTip(QString());
        }
        return;
    }
    // m_current counts from 0, the display from 1: index 0 of 1200 lines is shown as the first of
    // them.
    bezPos->setText(countText(m_current + 1) + QStringLiteral(" / ") + countText(int(m_lines.size())));
    // The loop reads one value per column, so ListImportColumns has to return at least
    // ListImportColumnCount entries even for a short line.
    const QStringList values = ListImportColumns(m_lines[m_current], options());
    for (int n = 0; n < ListImportColumnCount; ++n) {
        bezFeldDemo[size_t(n)]->setText(values[n]);
        bezFeldDemo[size_t(n)]->setToolTip(values[n]);
    }
}

// Limits the index to the existing lines and leaves the redraw to the caller. The test for an
// empty list comes first because there would be no valid upper bound.
void ListImportForm::lineSelect(int index) {
    if (m_lines.isEmpty()) return;
    m_current = qBound(0, index, int(m_lines.size()) - 1);
}

void ListImportForm::befPos_Click(int index) {
    if (m_lines.isEmpty()) return;
    const int last = int(m_lines.size()) - 1;
    const int targets[] = {m_current - 1, m_current + 1, 0, last};
    lineSelect(targets[qBound(0, index, 3)]);
    DatensatzAnzeigen();
}

// The same step for all three buttons; on the last tab, index 2, nothing happens.
void ListImportForm::befWeiter_Click(int) {
    if (SSTab1->currentIndex() < 2) SSTab1->setCurrentIndex(SSTab1->currentIndex() + 1);
}

// Runs the import with the lines, options and targets as set in the dialog, showing the second tab
// so that the user sees the lines pass by. The callback only updates the display; the appending is
// done by ListImportAppend.
void ListImportForm::befImport_Click() {
    WaitCursor hourglass;
    ProgressBar->setVisible(true);
    SSTab1->setCurrentIndex(1);
    // The preview follows the run a few times a second: repainting it for
    // every line would cost far more than the import itself.
    Pacer pacer(100);
    // Index of the last line that fits when the list may hold 32000 entries: with 31990 present
    // and 50 lines read, 10 fit and last is 9. A full list gives -1.
    const int last = qMin(int(m_lines.size()), qMax(0, 32000 - addressWindow().Liste().ListCount())) - 1;
    const ListImportRunResult result =
        ListImportAppend(m_lines, options(), targets(), addressWindow().Liste(), [&](int i, int percent) {
            pacer.itemDone(i, last, [&](int, int) {
                // The preview draws the line m_current points to, so the index has to follow the
                // run.
                m_current = i;
                // A negative percentage leaves bar and text as they are, while the preview still
                // moves on.
                if (percent >= 0) {
                    ProgressBar->setValue(percent);
                    info(QStringLiteral("Importiere Adressen ") + QString::number(percent) +
                         QStringLiteral("% erledigt..."));
                }
                DatensatzAnzeigen();
            });
        });
    // After a cancelled run the dialog stays open and DataModified is not set here.
    if (result.cancelled) return;
    DataModified = -1;
    const QString leftOut = ListImportLeftOutText(result.leftOut);
    // Shown while the dialog is still visible; an empty text means there is nothing to report.
    if (!leftOut.isEmpty()) MsgBox(leftOut, vbExclamation, windowTitle());
    hide();
}

// Hiding ends the modal run and leaves the object to its owner. Escape and the window's close
// button are led here too, so there is one way out.
void ListImportForm::befAbbrechen_Click() {
    hide();
}

void ListImportForm::reject() {
    befAbbrechen_Click();
}

void ListImportForm::closeEvent(QCloseEvent* event) {
    // Refusing the event keeps Qt from closing the window itself; the next call hides it instead.
    event->ignore();
    befAbbrechen_Click();
}

// Works in both directions: index 0 reads the stored settings into the controls, any other index
// writes the controls to the settings file.
void ListImportForm::mnuSetupSave_Click(int index) {
    if (index == 0) {
        const QString stored = setting("ImportLstFelder", QString());
        const ListImportTargets loaded = ListImportFelderParse(stored, targets());
        for (int n = 0; n < ListImportColumnCount; ++n)
            komboFeld[size_t(n)]->setCurrentIndex(loaded[size_t(n)]);
        // The present text is the fallback, so a missing key changes nothing.
        kombiTrenn->setEditText(setting("ImportLstTrenn", kombiTrenn->currentText()));
        KombiFilter->setEditText(setting("ImportLstFilter", KombiFilter->currentText()));
        // Any number other than 0 ticks the box; a missing key keeps its present state.
        const auto box = [](QCheckBox* check, const char* key) {
            const QString present = check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
            check->setChecked(Val(setting(key, present)) != 0);
        };
        box(CheckAscii2Ansi, "ImportLstAscii");
        box(CheckTrim, "ImportLstTrim");
        return;
    }
    const auto flag = [](QCheckBox* check) {
        return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    };
    // The five keys as one change of the file: all of them or, when it
    // cannot be written, none, and the user hears of it.
    const bool saved = IniWriteKeys(QString(), QString(),
                                    {{QStringLiteral("ImportLstFelder"), ListImportFelderFormat(targets())},
                                     {QStringLiteral("ImportLstTrenn"), kombiTrenn->currentText()},
                                     {QStringLiteral("ImportLstFilter"), KombiFilter->currentText()},
                                     {QStringLiteral("ImportLstAscii"), flag(CheckAscii2Ansi)},
                                     {QStringLiteral("ImportLstTrim"), flag(CheckTrim)}});
    // The return keeps the sound below for a successful save.
    if (!saved) {
        MsgBox(QStringLiteral("Die Einstellungen des Listen-Imports konnten nicht gesichert werden."),
               vbExclamation, windowTitle());
        return;
    }
    SoundPlay(QStringLiteral("#SystemExclamation"));
}

// Puts back the defaults in the controls only; the settings file keeps its values until the user
// saves.
void ListImportForm::mnuSetupReset_Click() {
    const ListImportTargets reset = ListImportTargetsReset();
    for (int n = 0; n < ListImportColumnCount; ++n)
        komboFeld[size_t(n)]->setCurrentIndex(reset[size_t(n)]);
    kombiTrenn->setEditText(QStringLiteral("{Tab}"));
    KombiFilter->setEditText(QString());
    CheckAscii2Ansi->setChecked(false);
    CheckTrim->setChecked(false);
}

void mnuAdrImpListe_Click() {
    // Called before the dialog opens, and therefore also when the user then cancels.
    AddressListUndo(0);
    RecordList& liste = addressWindow().Liste();
    // Taken before the import, this is also the index the first appended address will have.
    const int before = liste.ListCount();
    {
        // The block destroys the form before the main window moves to another address.
        ListImportForm form(addressWindow().widget());
        showModal(&form);
    }
    // An empty list has no address to select, and the index below would be -1.
    if (liste.ListCount() == 0) return;
    // With 10 addresses before and 13 after, index 10 is selected, the first new one; if none was
    // added, the last one, index 9.
    AddressSelect(liste.ListCount() > before ? before : liste.ListCount() - 1, false);
}
