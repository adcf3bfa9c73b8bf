#pragma once
// What the printer object needs of a print target. The printer does all the
// scale, cursor and font bookkeeping and hands the back-end finished
// operations in twips, measured from the top left corner of the printable
// area. One back-end draws with QPainter on a QPrinter (paper or PDF), one
// records the operations for tests.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;
constexpr double kTwipsPerMm = kTwipsPerInch / 25.4;

// Page properties that must reach the device before a page starts.
struct PageSetup {
    int orientation = 1;  // 1 portrait, 2 landscape
    int paperSize = 9;    // the runtime's paper codes (PrinterPaper.h)
    QSizeF customPaperMm; // paper of code 256, portrait width x height
    int copies = 1;
    bool operator==(const PageSetup&) const = default;
};

class PrintBackend {
public:
    virtual ~PrintBackend() = default;

    // Dots per inch of the device; the printer's pixel unit.
    virtual double resolution() const = 0;
    // Size of the printable area for the setup, in twips.
    virtual QSizeF printableSize(const PageSetup& setup) = 0;
    // Width of one line of text and the line height of the font, in twips.
    virtual QSizeF textSize(const QString& line, const QFont& font) = 0;

    // Opens the document with its first page; throws VbError 482 when the
    // device cannot be opened.
    virtual void begin(const PageSetup& setup) = 0;
    // Ends the page; the next one takes the setup as it is now.
    virtual void newPage(const PageSetup& setup) = 0;
    // Finishes the document and hands it to the device (or the file).
    virtual void end() = 0;
    // Throws the document away; nothing reaches the device.
    virtual void abort() = 0;
    // A print run of several documents (the sheets of a label run, the pages
    // of a list) begins and ends. A back-end that writes a file may join the
    // run's documents into one; a print queue takes each as a job of its own.
    virtual void runBegin() {}
    virtual void runEnd() {}

    // Text with the top left corner of its first character cell at pos.
    virtual void text(const QPointF& pos, const QString& text, const QFont& font, const QColor& color) = 0;
    virtual void line(const QPointF& from, const QPointF& to, const QColor& color) = 0;
    virtual void rect(const QRectF& area, const QColor& color, bool filled) = 0;
    // The image stretched into the area.
    virtual void image(const QRectF& area, const QImage& image) = 0;
};
