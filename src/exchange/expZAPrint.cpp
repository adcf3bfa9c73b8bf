// The address-text window's print command: each copy its own job, in
// "Courier New" 12 pt, inside the margins and size of the print dialog;
// what does not fit on the page is dropped.
#include "exchange/expZA.h"

#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "services/PrintJob.h"
#include "services/PrinterSet.h"
#include "services/TextBlockPrint.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QRadioButton>

namespace {

// An entry n of the size lists is n/10 cm; "---" (entry 0) or none sets no edge.
double edgeCm(int millimetres) {
    return millimetres > 0 ? millimetres / 10.0 : -1;
}

} // namespace

void expZA::mnuDrucken_Click() {
    PrinterSet& dialog = PrinterSetPrepare(QStringLiteral("Anschrift"));
    dialog.setWindowTitle(QStringLiteral("Drucken - ") + QCoreApplication::applicationName() +
                          QStringLiteral(", ") + windowTitle());
    dialog.frmBereich->setEnabled(Text->SelLength() > 3);
    for (QWidget* frame :
         {static_cast<QWidget*>(dialog.frmAusrichtung), static_cast<QWidget*>(dialog.frmRänder),
          dialog.frmWeiten, static_cast<QWidget*>(dialog.frmAnzahl)})
        frame->setEnabled(true);
    if (!PrinterSetShow(dialog)) return;

    const int copies = dialog.copies();
    const double left = dialog.marginXmm() / 10.0;
    const double top = dialog.marginYmm() / 10.0;
    const double width = edgeCm(dialog.widthMm());
    const double height = edgeCm(dialog.heightMm());
    const bool portrait = dialog.portrait();
    const bool marked = dialog.frmBereich->isEnabled() && dialog.optBereich[1]->isChecked();
    const QString text = marked ? Text->SelText() : Text->Text();

    Printer& p = printer();
    StepRunner run(QStringLiteral("expZA.mnuDrucken_Click"));
    for (int copy = 0; copy < copies && !run.left(); ++copy) {
        PrintJobEnd job(p);
        job.busy();
        run.step(1, [&] {
            p.setScaleMode(vbCentimeters);
            p.setScaleLeft(-left);
            p.setScaleTop(-top);
            job.keepOrientation();
            p.setOrientation(portrait ? vbPRORPortrait : vbPRORLandscape);
            p.setFontName(QStringLiteral("Courier New"));
            p.setFontSize(12);
            p.setFontBold(false);
            p.setFontItalic(false);
            p.Print(QStringLiteral(" "));
            p.setCurrentX(0);
            p.setCurrentY(0);
            TextBlockPrint(p, text, -1, -1, width, height);
            p.EndDoc();
        });
    }
    PrinterSetUnload();
}
