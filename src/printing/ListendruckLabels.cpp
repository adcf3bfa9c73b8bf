// The label tab of the list printing window: the label type and its
// position lists, the preview of an address, and the label prints.
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/FontTexts.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Pacer.h"
#include "platform/Printer.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "printing/LabelSheet.h"
#include "printing/LabelText.h"
#include "printing/Listendruck.h"
#include "printing/PrintFonts.h"
#include "services/PrintJob.h"
#include "services/PrinterSet.h"
#include "templates/MaskApply.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include <functional>

namespace {

const QString kLabelError = QStringLiteral("Es ist ein Fehler beim Etikettendruck aufgetreten.");

void listFill(QComboBox* box, int count) {
    const QSignalBlocker quiet(box);
    box->clear();
    for (int i = 1; i <= count; ++i)
        box->addItem(QString::number(i));
    box->setCurrentIndex(0);
}

// One label of a run. A failure goes to the error dialog: Cancel throws the
// sheet's page away and ends the run (the stored next free cell names the
// label printed last), Yes or No go on with the next label.
enum class LabelStep { Printed, Skipped, RunEnds };
LabelStep labelTry(const std::function<void()>& body) {
    try {
        body();
        return LabelStep::Printed;
    } catch (const VbError& error) {
        if (reportError(error, kLabelError) == 5) return LabelStep::Skipped;
        if (printer().documentOpen()) printer().KillDoc();
        return LabelStep::RunEnds;
    }
}

} // namespace

void Listendruck::ComboEtiTyp_Click() {
    const LabelTypeView view = LabelTypeChoose(ComboEtiTyp->currentText());
    listFill(ComboEtiZeile, view.rows);
    listFill(ComboEtiSpalte, view.columns);
    ComboEtiZeile->setCurrentIndex(view.row - 1);
    ComboEtiSpalte->setCurrentIndex(view.column - 1);
    BezEtiTyp->setText(view.info);
}

void Listendruck::ComboEtiMasken_Click() {
    EtiVorschau(Liste->currentRow());
}

void Listendruck::EtiVorschau(int listIndex) {
    const QString mask = ComboEtiMasken->currentText();
    const QListWidgetItem* item = Liste->item(listIndex);
    TxtEtiAnschrift->setText(LabelTextOf(mask, item ? item->text() : QString()));
    try {
        const QString font =
            IniRead(MaskSettingsPath(), QStringLiteral("MaskenFonts"), mask, FontToText(TxtEtiAnschrift));
        FontFromText(TxtEtiAnschrift, font, QStringLiteral("Alles"));
    } catch (const VbError&) {
        // A font that cannot be read leaves the box's own.
    }
}

void Listendruck::EtiDrucken(double offsetX, double offsetY) {
    EtiDrucken(offsetX, offsetY, TxtEtiAnschrift->Text());
}

void Listendruck::EtiDrucken(double offsetX, double offsetY, const QString& text) {
    Printer& p = printer();
    PrinterFontFromBox(p, TxtEtiAnschrift);
    const bool advance = true;
    LabelPrintAt(p, ComboEtiTyp->currentText(), ComboEtiZeile->currentIndex() + 1,
                 ComboEtiSpalte->currentIndex() + 1, text, offsetX, offsetY, advance);
}

void Listendruck::labelPositionStep(int direction) {
    const LabelPosition next =
        LabelPositionStep({ComboEtiZeile->currentIndex(), ComboEtiSpalte->currentIndex()},
                          ComboEtiZeile->count(), ComboEtiSpalte->count(), direction);
    ComboEtiZeile->setCurrentIndex(next.row);
    ComboEtiSpalte->setCurrentIndex(next.column);
}

void Listendruck::befEtiPos_Click(int index) {
    if (index == 0) {
        ComboEtiZeile->setCurrentIndex(0);
        ComboEtiSpalte->setCurrentIndex(0);
        IniWrite(LabelFilePath(), ComboEtiTyp->currentText(), QStringLiteral("Aktuelle Position Zeile"),
                 QStringLiteral("1"));
        IniWrite(LabelFilePath(), ComboEtiTyp->currentText(), QStringLiteral("Aktuelle Position Spalte"),
                 QStringLiteral("1"));
    } else {
        labelPositionStep(index == 1 ? 1 : -1);
    }
    ComboEtiZeile->setFocus();
}

bool Listendruck::labelPresetShow() {
    const QString type = ComboEtiTyp->currentText();
    const QString refusal = LabelTypeRefusal(type);
    if (!refusal.isEmpty()) {
        MsgBox(MsgTextFormat(refusal), vbOKOnly + vbExclamation, QStringLiteral("Adressen-Etikett drucken"));
        return false;
    }
    PrinterSet& dialog = PrinterSetPrepare(QStringLiteral("Eti_") + type);
    dialog.setWindowTitle(QStringLiteral("Adressen-Etikett drucken - ") + type);
    dialog.frmAnzahl->setEnabled(false);
    dialog.optAusrichtung[1]->setEnabled(false);
    return PrinterSetShow(dialog);
}

void Listendruck::mnuEti0Drucken_Click() {
    if (!labelPresetShow()) return;
    PrintJobEnd job(printer());
    job.busy();
    // Each full sheet is a job of its own on a print queue, one file on "PDF-Datei".
    PrintRun sheets;
    const LabelRunPositions positions(ComboEtiTyp->currentText());
    const double offsetX = printerSet().ComboRandX->currentIndex();
    const double offsetY = printerSet().ComboRandY->currentIndex();
    const int copies = ComboEtiAdressenAnz->currentIndex() + 1;
    bool printed = true;
    for (int i = 0; i < copies && printed; ++i)
        printed = labelTry([&] {
                      EtiDrucken(offsetX, offsetY);
                      labelPositionStep(1);
                  }) != LabelStep::RunEnds;
    // The labels go out before the dialog gives the program's printer back:
    // switching the printer under an open document would lose its page. A
    // failing last sheet is said as every other one.
    if (printed && printer().documentOpen()) labelTry([] { printer().EndDoc(); });
    PrinterSetUnload();
    QCoreApplication::processEvents();
}

void Listendruck::mnuEti1Drucken_Click() {
    if (!labelPresetShow()) return;
    WaitCursor wait;
    PrintRun sheets;
    const LabelRunPositions positions(ComboEtiTyp->currentText());
    const double offsetX = printerSet().ComboRandX->currentIndex();
    const double offsetY = printerSet().ComboRandY->currentIndex();
    const int copies = ComboEtiAdressenAnz->currentIndex() + 1;
    // The dialog stays loaded: the printer chosen in it stays the current one.
    bool printed = true;
    const MaskFill fill(ComboEtiMasken->currentText());
    // The preview box shows the address being printed and gives the labels
    // its font (the mask's, the same for all). Laying out its text for each
    // of thousands of labels would cost more than printing them: it follows
    // the run about ten times a second, and shows the last label at the end.
    Pacer pacer(100);
    int shownIndex = -1;
    int lastIndex = -1;
    for (int copy = 0; copy < copies && printed; ++copy) {
        for (int i = 0; i < Liste->count() && printed; ++i) {
            if (!Liste->item(i)->isSelected()) continue;
            lastIndex = i;
            printed = labelTry([&] {
                          if (shownIndex < 0 || pacer.due()) {
                              EtiVorschau(i);
                              shownIndex = i;
                          }
                          EtiDrucken(offsetX, offsetY,
                                     i == shownIndex ? TxtEtiAnschrift->Text()
                                                     : LabelTextOf(fill, Liste->item(i)->text()));
                          labelPositionStep(1);
                      }) != LabelStep::RunEnds;
            if (shownIndex == i) pacer.letThrough();
        }
        QCoreApplication::processEvents();
    }
    if (lastIndex >= 0 && lastIndex != shownIndex) EtiVorschau(lastIndex);
    if (printed && printer().documentOpen()) labelTry([] { printer().EndDoc(); });
}

void Listendruck::mnuEditEtikettenTxt_Click() {
    // A missing file cannot be opened: nothing is said.
    if (QFileInfo::exists(LabelFilePath())) shell::openDocument(LabelFilePath());
}
