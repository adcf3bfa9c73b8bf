#pragma once
// The forms runtime's printer object: one shared page surface with a scale
// (twips, points, pixels, characters, inches, mm, cm) and an origin, a print
// position that Print moves, a font and a colour, lines, boxes and pictures,
// pages and documents. It keeps all coordinates in twips from the top left
// corner of the printable area and draws through a PrintBackend: the current
// installed printer by default, a PDF file or a recording back-end on request.
#include "PrinterBackend.h"
#include "PrinterPaper.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

enum ScaleModeConstants : int {
    vbUser = 0,
    vbTwips = 1,
    vbPoints = 2,
    vbPixels = 3,
    vbCharacters = 4,
    vbInches = 5,
    vbMillimeters = 6,
    vbCentimeters = 7,
};

// Line, box outline (B) or filled box (BF).
enum class LineKind { Line, Box, FilledBox };

struct PrinterInfo {
    QString deviceName;
    QString port; // where the print system says the printer is
    QString driverName;
    bool isDefault = false;
};

// The print system's queues in its order, then the printer "PDF-Datei".
QList<PrinterInfo> Printers();
// Tests give the program a printer list of their own; nullopt restores the system's.
void setInstalledPrinters(std::optional<QList<PrinterInfo>> printers);

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Back to a fresh printer object on the system's default printer, any open
    // document thrown away and the back-end of the device restored.
    void reset();
    // Throws away an open document and lets go of every device, before the
    // application object goes away.
    void releaseBackends();

    // --- Device ---
    QString DeviceName() const { return m_device.deviceName; }
    QString DriverName() const { return m_device.driverName; }
    QString Port() const { return m_device.port; }
    // Makes the installed printer of that name (any case; the last of several
    // wins) current for the next document. False when none matches.
    bool selectDevice(const QString& deviceName);
    // Sends the next documents to this back-end instead of the device;
    // nullptr returns to the device.
    void setBackend(std::shared_ptr<PrintBackend> backend);
    // The back-end set instead of the device, nullptr when none is.
    std::shared_ptr<PrintBackend> backend() const { return m_override; }
    // Sends the next documents to a PDF file.
    void printToPdf(const QString& path);

    // --- Scale and position (in the current scale) ---
    int ScaleMode() const { return m_scaleMode; }
    // Also puts the origin back to the corner of the printable area.
    void setScaleMode(int mode);
    double ScaleLeft() const { return m_scaleLeft; }
    // A negative left puts the origin inside the printable area (a left
    // margin): a new line then starts at the origin, not at the area's edge.
    void setScaleLeft(double left) { m_scaleLeft = left; }
    double ScaleTop() const { return m_scaleTop; }
    void setScaleTop(double top) { m_scaleTop = top; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    double CurrentX() const;
    void setCurrentX(double x);
    double CurrentY() const;
    void setCurrentY(double y);
    // Widest line and all lines of a text (CR LF, CR or LF break it).
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // --- Font and colour ---
    QString FontName() const { return m_fontName; }
    void setFontName(const QString& name);
    double FontSize() const { return m_fontSize; }
    void setFontSize(double points);
    bool FontBold() const { return m_bold; }
    void setFontBold(bool on) { m_bold = on; }
    bool FontItalic() const { return m_italic; }
    void setFontItalic(bool on) { m_italic = on; }
    bool FontUnderline() const { return m_underline; }
    void setFontUnderline(bool on) { m_underline = on; }
    bool FontStrikethru() const { return m_strikethru; }
    void setFontStrikethru(bool on) { m_strikethru = on; }
    // Colour number: red + 256 x green + 65536 x blue.
    int ForeColor() const { return m_foreColor; }
    void setForeColor(int color) { m_foreColor = color; }
    // The font as it reaches the page (design names mapped to installed ones).
    QFont font() const;
    int FontCount() const;
    QString Fonts(int index) const;

    // --- Page set-up: applies from the next page ---
    int Orientation() const { return m_setup.orientation; }
    void setOrientation(int orientation);
    int PaperSize() const { return m_setup.paperSize; }
    void setPaperSize(int code);
    // Paper of any size (envelopes), width x height in mm as fed.
    void setPaperSizeMm(double widthMm, double heightMm);
    int Copies() const { return m_setup.copies; }
    void setCopies(int copies);

    // --- Output; the first output opens the document ---
    void Print(const QString& text = {}, bool lineEnd = true);
    void Line(double x1, double y1, double x2, double y2, std::optional<int> color = {},
              LineKind kind = LineKind::Line);
    // Without width or height the picture keeps its own size.
    void PaintPicture(const QImage& picture, double x, double y, std::optional<double> width = {},
                      std::optional<double> height = {});
    void NewPage();
    // Sends the document; nothing happens when no document is open.
    void EndDoc();
    // Throws the open document away.
    void KillDoc();
    bool documentOpen() const { return m_docBackend != nullptr; }
    // A print run: the documents between runBegin and runEnd belong to one
    // command. The printer "PDF-Datei" asks once and writes them all, in
    // order, into one file when the run ends; a print queue gets each as a job
    // of its own. Runs nest; the outermost one counts. runEnd throws away a
    // document still open (a page the job did not end) and throws VbError
    // when the file cannot be written. Use PrintRun.
    void runBegin();
    void runEnd();
    // Page number of the open document, 0 when none is open.
    int Page() const { return m_page; }

private:
    std::shared_ptr<PrintBackend> targetBackend() const;
    PrintBackend& measuringBackend() const;
    void ensureDocument();
    void closeDocument(void (PrintBackend::*finish)());
    void newLine();
    double unitX() const;
    double unitY() const;
    QColor color(int value) const;
    QPointF toTwips(double x, double y) const;

    PrinterInfo m_device;
    std::shared_ptr<PrintBackend> m_override;
    mutable std::shared_ptr<PrintBackend> m_deviceBackend; // made on first use
    std::shared_ptr<PrintBackend> m_docBackend;            // set while a document is open
    std::shared_ptr<PrintBackend> m_runBackend;            // the open run's, from its first document
    QString m_runDevice;                                   // the device m_runBackend is for
    int m_runDepth = 0;

    PageSetup m_setup;
    int m_scaleMode = vbTwips;
    double m_scaleLeft = 0;
    double m_scaleTop = 0;
    QPointF m_pos; // twips from the printable area's corner
    int m_page = 0;

    QString m_fontName;
    double m_fontSize = 10;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikethru = false;
    int m_foreColor = 0;
    struct FontCache {
        bool made = false;
        QString name;
        double size = 0;
        bool bold = false, italic = false, underline = false, strikethru = false;
        QFont font;
    };
    mutable FontCache m_fontCache;
};

// The program's one printer object.
Printer& printer();

// The scope of a print run (Printer::runBegin/runEnd). end() ends it and
// throws what writing the file throws; leaving the scope without end() ends
// it too and shows such an error in the error dialog.
class PrintRun {
public:
    explicit PrintRun(Printer& p = printer());
    ~PrintRun();
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;
    void end();

private:
    Printer* m_printer;
};
