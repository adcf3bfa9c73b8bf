#pragma once
// The print target of real output: QPainter on a QPrinter, either an
// installed (CUPS) printer or a PDF file. A document is kept until it ends
// and only then painted onto the device: a print system cannot reliably take
// back a job once painting has begun, and a killed document must print nothing.
#include "PrinterBackend.h"
#include "PrinterSheets.h"

#include <QFont>
#include <QHash>
#include <QPainter>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;

class QPainterBackend : public PrintBackend {
public:
    // An installed printer by name; an empty name or one that is not
    // installed fails at begin() with error 482.
    static std::unique_ptr<QPainterBackend> forPrinter(const QString& deviceName);
    // A PDF file. It is written when the document ends, as a whole new file
    // that then takes the file's place, so a killed or failed document
    // leaves the file as it was (or absent); a failed write throws 75.
    static std::unique_ptr<QPainterBackend> forPdf(const QString& path);
    ~QPainterBackend() override;

    double resolution() const override;
    QSizeF printableSize(const PageSetup& setup) override;
    QSizeF textSize(const QString& line, const QFont& font) override;
    void begin(const PageSetup& setup) override;
    void newPage(const PageSetup& setup) override;
    // On a printer inside a run the document is painted and goes to the
    // spooler from threads of their own while the run goes on (sheets that
    // come faster than they are painted share one embedding of their fonts); a job the spooler refused
    // throws at the next end() or at runEnd(). Outside a run end() waits for it.
    void end() override;
    void abort() override;
    void runBegin() override;
    void runEnd() override;
    // For a file that takes a run's documents one after the other: what has
    // been drawn so far is kept; dropUnkept throws away what came after.
    void keep() {
        m_kept = m_steps.size();
        m_anyKept = true;
    }
    void dropUnkept();
    bool anyKept() const { return m_anyKept; }
    void text(const QPointF& pos, const QString& text, const QFont& font, const QColor& color) override;
    void line(const QPointF& from, const QPointF& to, const QColor& color) override;
    void rect(const QRectF& area, const QColor& color, bool filled) override;
    void image(const QRectF& area, const QImage& image) override;

private:
    QPainterBackend(const QString& deviceName, const QString& pdfPath);
    void applySetup(const PageSetup& setup);
    QPointF toDevice(const QPointF& twips) const;
    QRectF toDevice(const QRectF& twips) const;
    QPen pen(const QColor& color) const;
    void paint(std::function<void(QPainter&)> step);

    using Step = PrintStep;
    // The last step when it is a text: where its line ends (twips), so that
    // the next piece of the same line in the same font and colour (a text
    // block prints word by word) joins it as one text of the page.
    struct OpenText {
        size_t step = 0;
        double top = 0;
        double endX = 0;
    };
    std::optional<OpenText> m_openText;
    void measuredFontSet(const QFont& font);
    double m_measuredAscent = 0; // dots

    void endPdf(std::vector<Step> steps);
    void endOnPrinter(std::vector<Step> steps);
    // The steps with each page's layout as `layoutOf` says.
    PrintSheet sheetOf(std::vector<Step> steps, const std::function<QPageLayout(const PageSetup&)>& layoutOf);
    // Throws 482 for the first job of the run that the spooler refused.
    void sentJobsCheck(bool wait);

    std::unique_ptr<QPrinter> m_printer;
    // Sizes of the texts measured in the last font: a label or list run
    // measures the same words and probes again and again.
    QFont m_measuredFont;
    QHash<QString, QSizeF> m_measured;
    QString m_deviceName;
    QString m_pdfPath;
    bool m_installed = false;
    PageSetup m_firstPage;
    std::vector<Step> m_steps;
    size_t m_kept = 0;
    bool m_anyKept = false;
    bool m_inRun = false;
    std::unique_ptr<SheetJobPainter> m_sender; // made at the first job of a run
};
