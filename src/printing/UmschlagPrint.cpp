// "&Drucken" (F5) of the envelope window: one envelope from the window's
// state, placed in centimetres from the envelope's corner; with
// "Positionierungsrahmen drucken" ticked also the outlines and measurements.
#include "printing/Umschlag.h"

#include "common/ColourNames.h"
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "env/Folders.h"
#include "env/FontTexts.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "printing/EnvelopeLayout.h"
#include "printing/EnvelopeSizes.h"
#include "printing/PrintFonts.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "services/PrintJob.h"
#include "services/TextBlockPrint.h"
#include "templates/AddressPlaceholders.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

void printFontOf(Printer& p, const TextBox* box) {
    PrinterFontFromBox(p, box);
}

// One area of the positioning sheet: its notes in Arial 8, then its outline.
void frameDraw(Printer& p, const char* colour, const QString& notes, double left, double top, double right,
               double bottom, const QRectF& outline) {
    const int c = ColorFromName(QString::fromUtf8(colour));
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.setForeColor(c);
    TextBlockPrint(p, MsgTextFormat(notes), left, top, right, bottom);
    p.Line(outline.left(), outline.top(), outline.right(), outline.bottom(), c, LineKind::Box);
}

} // namespace

void Umschlag::PulDrucken_Click() {
    PrinterSet& dialog = PrinterSetPrepare(QStringLiteral("Verzalen_Umschlag_") + EnvelopeSizeKey);
    dialog.setWindowTitle(QStringLiteral("Drucken - Verzalen Umschlag ") + EnvelopeSizeKey);
    dialog.frmAnzahl->setEnabled(false);
    dialog.frmAusrichtung->setEnabled(true);
    if (!PrinterSetShow(dialog)) return;

    Printer& p = printer();
    PrintJobEnd end(p);
    StepRunner run(QStringLiteral("Es ist ein Fehler beim Umschlag drucken aufgetreten."));
    const bool frame = mnuPrnRahmen->isChecked();
    const QString sizeText = KombiFormat->currentText();
    double w = 0, h = 0, mX = 0, mY = 0;
    bool portrait = true;
    std::array<int, 8> r{};
    EnvelopeGeometry g;
    double rB = 0;

    run.step(6, [&] { end.busy(); });
    run.step(7, [&] {
        w = EnvelopeWidthCm(sizeText);
        h = EnvelopeHeightCm(sizeText);
        mX = dialog.marginXmm() / 10.0;
        mY = dialog.marginYmm() / 10.0;
        portrait = dialog.portrait();
        r = EnvelopeMarginsRead(EnvelopeSizeKey);
        g = EnvelopeGeometryOf(w, h, mX, mY, r);
    });
    run.step(8, [&] {
        p.setScaleMode(vbCentimeters);
        end.keepOrientation();
        p.setOrientation(portrait ? vbPRORPortrait : vbPRORLandscape);
    });
    run.step(9, [&] {
        p.setFontSize(1);
        p.Print(QStringLiteral(" "));
    });
    run.step(10, [&] {
        if (frame)
            frameDraw(p, "braunrot", EnvelopeNotes(sizeText, w, h, mX, mY), mX, mY + h, -1, -1, g.envelope);
    });
    run.step(11, [&] {
        const QString path = DataFolder() + QStringLiteral("/") + ComboHintergrund->currentText();
        if (!FileExists(path)) return;
        p.PaintPicture(QImage(path), mX, mY, 10, 5);
        if (frame) frameDraw(p, "patinagrün", PictureNotes(mX, mY), mX + 10.1, mY, -1, -1, g.picture);
    });
    run.step(12, [&] {
        printFontOf(p, TxtAbsender);
        if (frame) p.setForeColor(ColorFromName(QStringLiteral("maigrün")));
        TextBlockPrint(p, TxtAbsender->Text() + kCrLf + kCrLf + kCrLf, g.sender.left(), g.sender.top(),
                       g.sender.right(), g.sender.bottom());
    });
    run.step(13, [&] {
        if (frame)
            frameDraw(p, "maigrün", BoxNotes(r, 0), g.sender.left(), g.sender.bottom(), g.sender.right(),
                      g.sender.bottom() + 10, g.sender);
    });
    run.step(14, [&] {
        const QString addition = Trim(TxtEmpfängerZusatz->currentText());
        if (addition.isEmpty()) return;
        printFontOf(p, TxtEmpfänger);
        p.setCurrentX(g.recipient.left());
        p.setCurrentY(g.recipient.top() - 2 * p.TextHeight(addition));
        p.Print(addition);
    });
    run.step(16, [&] { rB = g.recipient.bottom() + 2 * p.TextHeight(QStringLiteral("Ay")); });
    run.step(17, [&] {
        printFontOf(p, TxtEmpfänger);
        if (frame) p.setForeColor(ColorFromName(QStringLiteral("hellblau")));
        p.setFontUnderline(false);
        TextBlockPrint(p, TxtEmpfänger->Text() + kCrLf, g.recipient.left(), g.recipient.top(),
                       g.recipient.right(), rB);
    });
    run.step(18, [&] {
        if (!frame) return;
        QRectF box = g.recipient;
        box.setBottom(rB);
        frameDraw(p, "hellblau", BoxNotes(r, 4), box.left(), rB, box.right(), rB + 10, box);
    });
    run.step(19, [&] {
        if (txtInfozeile->Text().isEmpty()) return;
        FontCopy(txtInfozeile);
        p.setCurrentX(0);
        p.setCurrentY(Val(txtInfozeileTag));
        RecordList& list = addressWindow().Liste();
        const int i = list.ListIndex();
        p.Print(AddressPlaceholdersExpand(txtInfozeile->Text(), i >= 0 ? list.List(i) : QString()), false);
        txtInfozeile->setText(QString());
    });
    run.step(20, [&] {
        if (frame) p.Line(mX, mY, mX + w, mY + h, ColorFromName(QStringLiteral("braunrot")), LineKind::Box);
    });
    // The log tells what was sent: it is written once the document has
    // reached the printer, never for a page that was thrown away.
    const bool sent = run.step(22, [&] { p.EndDoc(); });
    if (sent) run.step(21, [&] { Umschlag_Logbuch(QString()); });
    if (run.left()) return;
    run.step(24, [&] {
        if (BatchPrintRunning != -1) PulEnde_Click();
    });
}
