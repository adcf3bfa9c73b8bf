/*
 * Offers a printer with scale units, a current position, font and page set-up, and hands the
 * drawing to a PrintBackend. The first output opens a document through ensureDocument; text, lines
 * and pictures then go to m_docBackend until EndDoc or KillDoc closes it. Positions are held in
 * twips and converted with the scale mode and its origin on the way in and out. A run, opened and
 * closed by PrintRun, lets several documents share the back-end of its first one.
 */
#include "Printer.h"

#include "PrinterCups.h"
#include "PrinterFonts.h"
#include "PrinterPainterBackend.h"
#include "PrinterPdfFile.h"
#include "StepRunner.h"
#include "VbError.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

const QString kDefaultFont = QStringLiteral("Arial");
constexpr double kDefaultFontSize = 10;

// An empty optional means the real printers are listed; an empty list inside it means that there
// are none.
std::optional<QList<PrinterInfo>>& printerListOverride() {
    static std::optional<QList<PrinterInfo>> list;
    return list;
}

PrinterInfo defaultDevice() {
    const QList<PrinterInfo> all = Printers();
    for (const PrinterInfo& p : all)
        if (p.isDefault) return p;
    // The list is empty only when setInstalledPrinters supplied an empty one, because Printers
    // otherwise adds the PDF printer at the end.
    return all.isEmpty() ? PrinterInfo{} : all.first();
}

bool holdsLineBreak(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
}

// Lines at CR LF, CR or LF. A label prints thousands of short texts, most
// of one line: no pattern is run for them.
QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines << text.mid(start, i - start);
        // CR LF is one break, not two.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    // The rest after the last break is a line even when empty, so there is one line more than
    // breaks and never none: "a\r\nb\n" gives "a", "b" and "".
    lines << (start == 0 ? text : text.mid(start));
    return lines;
}

// Twips per unit of a scale mode, across and down; the device is asked only
// for its pixel size.
double twipsPerUnit(int mode, bool across, const std::function<double()>& dpi) {
    switch (mode) {
    case vbPoints:
        return kTwipsPerPoint;
    case vbPixels:
        // At 600 dpi a pixel is 1440 / 600 = 2.4 twips.
        return kTwipsPerInch / dpi();
    case vbCharacters:
        return across ? 120 : 240;
    case vbInches:
        return kTwipsPerInch;
    case vbMillimeters:
        return kTwipsPerMm;
    case vbCentimeters:
        return kTwipsPerMm * 10;
    default:
        return 1;
    }
}

} // namespace

QList<PrinterInfo> Printers() {
    if (printerListOverride()) return *printerListOverride();
    QList<PrinterInfo> out = cupsPrinters();
    out << pdfFilePrinter();
    return out;
}

void setInstalledPrinters(std::optional<QList<PrinterInfo>> printers) {
    printerListOverride() = std::move(printers);
}

Printer::Printer() {
    reset();
}

Printer::~Printer() = default;

// An open document is aborted first, while its back-end is still known. The run is dropped without
// a runEnd call to its back-end; a PrintRun still alive then finds depth 0 and does nothing.
void Printer::releaseBackends() {
    KillDoc();
    m_runBackend.reset();
    m_runDevice.clear();
    m_runDepth = 0;
    m_override.reset();
    m_deviceBackend.reset();
}

void Printer::reset() {
    releaseBackends();
    m_device = defaultDevice();
    m_setup = PageSetup{};
    m_scaleMode = vbTwips;
    m_scaleLeft = m_scaleTop = 0;
    m_pos = {};
    m_page = 0;
    m_fontName = kDefaultFont;
    m_fontSize = kDefaultFontSize;
    m_bold = m_italic = m_underline = m_strikethru = false;
    m_foreColor = 0;
}

bool Printer::selectDevice(const QString& deviceName) {
    std::optional<PrinterInfo> found;
    for (const PrinterInfo& p : Printers())
        if (p.deviceName.compare(deviceName, Qt::CaseInsensitive) == 0) found = p;
    if (!found) return false;
    // Choosing the same device again keeps its back-end. An open document is not affected by a
    // switch, as m_docBackend holds its own pointer until the document is closed.
    if (found->deviceName != m_device.deviceName) m_deviceBackend.reset();
    m_device = *found;
    return true;
}

void Printer::setBackend(std::shared_ptr<PrintBackend> backend) {
    // Takes effect with the next document; one already open goes on with its old back-end. A null
    // pointer gives the choice back to the selected device.
    m_override = std::move(backend);
}

void Printer::printToPdf(const QString& path) {
    setBackend(QPainterBackend::forPdf(path));
}

// An explicit back-end goes before that of the run, and that before the device's own, which is
// made at its first use and kept until the device changes.
std::shared_ptr<PrintBackend> Printer::targetBackend() const {
    if (m_override) return m_override;
    // A run's device keeps its back-end while the run lasts, also when a
    // dialog switched the printer away and back between its documents.
    if (m_runBackend && m_runDevice == m_device.deviceName) return m_runBackend;
    if (!m_deviceBackend) {
        if (m_device.deviceName == kPdfFilePrinterName)
            m_deviceBackend = std::make_shared<PdfFileBackend>();
        else
            m_deviceBackend = QPainterBackend::forPrinter(m_device.deviceName);
    }
    return m_deviceBackend;
}

// Measures with the back-end that is printing, or else with the one that would. Asking for a size
// may therefore make a back-end, but does not open a document.
PrintBackend& Printer::measuringBackend() const {
    return m_docBackend ? *m_docBackend : *targetBackend();
}

// --- Scale and position ---

void Printer::setScaleMode(int mode) {
    if (mode < vbTwips || mode > vbCentimeters) throw VbError(380, QStringLiteral("ScaleMode %1").arg(mode));
    m_scaleMode = mode;
    // The origin falls back to 0, so a caller sets the mode first and the origin after it. The
    // position is kept in twips and stays at the same place on the paper.
    m_scaleLeft = m_scaleTop = 0;
}

double Printer::unitX() const {
    return twipsPerUnit(m_scaleMode, true, [this] { return measuringBackend().resolution(); });
}

double Printer::unitY() const {
    return twipsPerUnit(m_scaleMode, false, [this] { return measuringBackend().resolution(); });
}

double Printer::ScaleWidth() const {
    return measuringBackend().printableSize(m_setup).width() / unitX();
}

double Printer::ScaleHeight() const {
    return measuringBackend().printableSize(m_setup).height() / unitY();
}

double Printer::CurrentX() const {
    return m_pos.x() / unitX() + m_scaleLeft;
}

double Printer::CurrentY() const {
    return m_pos.y() / unitY() + m_scaleTop;
}

void Printer::setCurrentX(double x) {
    // With millimetres and a ScaleLeft of -10, setting 0 puts the position 10 mm right of the
    // printable area's edge; CurrentX turns this back into 0.
    m_pos.setX((x - m_scaleLeft) * unitX());
}

void Printer::setCurrentY(double y) {
    m_pos.setY((y - m_scaleTop) * unitY());
}

QPointF Printer::toTwips(double x, double y) const {
    return {(x - m_scaleLeft) * unitX(), (y - m_scaleTop) * unitY()};
}

double Printer::TextWidth(const QString& text) const {
    const QFont f = font();
    // A text block measures each of its words: most hold no line break.
    if (!holdsLineBreak(text)) return measuringBackend().textSize(text, f).width() / unitX();
    double widest = 0;
    for (const QString& line : splitLines(text))
        widest = std::max(widest, measuringBackend().textSize(line, f).width());
    return widest / unitX();
}

double Printer::TextHeight(const QString& text) const {
    // An empty text yields the height of one line. The total depends on the number of lines alone,
    // so an empty text still counts as one line.
    const double line = measuringBackend().textSize(QString(), font()).height();
    return line * splitLines(text).size() / unitY();
}

// --- Font and colour ---

void Printer::setFontName(const QString& name) {
    // A blank name leaves the font as it was.
    if (!name.trimmed().isEmpty()) m_fontName = name.trimmed();
}

void Printer::setFontSize(double points) {
    // Written as a negation so that NaN is refused too, for which every comparison is false.
    if (!(points > 0) || points > 2160) throw VbError(380, QStringLiteral("FontSize %1").arg(points));
    m_fontSize = points;
}

QFont Printer::font() const {
    // Asked for every word a text block measures: made again only when the
    // font settings changed.
    FontCache& c = m_fontCache;
    // The key holds the name as set, not the family it is mapped to. A new font setting must be
    // added to this comparison and to the cache entry below, or changing it would return the old
    // font.
    if (c.made && c.name == m_fontName && c.size == m_fontSize && c.bold == m_bold && c.italic == m_italic &&
        c.underline == m_underline && c.strikethru == m_strikethru)
        return c.font;
    QFont f(printerFontFamily(m_fontName));
    f.setPointSizeF(m_fontSize);
    f.setBold(m_bold);
    f.setItalic(m_italic);
    f.setUnderline(m_underline);
    f.setStrikeOut(m_strikethru);
    // Unhinted outlines measure the same at every resolution, so a layout
    // measured before printing fits when printed.
    f.setHintingPreference(QFont::PreferNoHinting);
    c = {true, m_fontName, m_fontSize, m_bold, m_italic, m_underline, m_strikethru, f};
    return f;
}

int Printer::FontCount() const {
    return int(printerFontNames().size());
}

QString Printer::Fonts(int index) const {
    const QStringList names = printerFontNames();
    if (index < 0 || index >= names.size()) throw VbError(9, QStringLiteral("Fonts(%1)").arg(index));
    return names.at(index);
}

QColor Printer::color(int value) const {
    // System colours (negative numbers) are the dark text colours on paper.
    if (value < 0) return Qt::black;
    // Red is in the lowest byte: 0x0000FF is red and 0xFF0000 is blue.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// --- Page set-up ---

void Printer::setOrientation(int orientation) {
    if (orientation != vbPRORPortrait && orientation != vbPRORLandscape)
        throw VbError(380, QStringLiteral("Orientation %1").arg(orientation));
    // The set-up reaches the back-end when a document begins and at each NewPage, so a change made
    // on an open page is passed on with the next one, while ScaleWidth and ScaleHeight use it at
    // once.
    m_setup.orientation = orientation;
}

void Printer::setPaperSize(int code) {
    // The user-defined size is accepted only after setPaperSizeMm has stored its measures.
    if (!isKnownPaperSize(code) || (code == vbPRPSUser && m_setup.customPaperMm.isEmpty()))
        throw VbError(380, QStringLiteral("PaperSize %1").arg(code));
    m_setup.paperSize = code;
}

void Printer::setPaperSizeMm(double widthMm, double heightMm) {
    if (!(widthMm > 0) || !(heightMm > 0))
        throw VbError(380, QStringLiteral("Papierformat %1 x %2 mm").arg(widthMm).arg(heightMm));
    m_setup.customPaperMm = QSizeF(widthMm, heightMm);
    m_setup.paperSize = vbPRPSUser;
}

void Printer::setCopies(int copies) {
    if (copies < 1) throw VbError(380, QStringLiteral("Copies %1").arg(copies));
    m_setup.copies = copies;
}

// --- Output ---

void Printer::ensureDocument() {
    if (m_docBackend) return;
    std::shared_ptr<PrintBackend> target = targetBackend();
    // Only the first document of a run gets here. A later one for another target does not replace
    // the run's back-end.
    if (m_runDepth > 0 && !m_runBackend) {
        // The run belongs to the target of its first document.
        m_runBackend = target;
        m_runDevice = m_override ? QStringLiteral("\n") : m_device.deviceName; // "\n": no device's name
        target->runBegin();
    }
    target->begin(m_setup);
    // Set only once begin has succeeded: if it throws, no document counts as open and the next
    // output tries again.
    m_docBackend = std::move(target);
    m_page = 1;
}

// The pointer to member selects end or abort. Without an open document nothing is called, so
// EndDoc before any output prints nothing.
void Printer::closeDocument(void (PrintBackend::*finish)()) {
    if (!m_docBackend) return;
    // Closed first, so that a failing device leaves no half-open document.
    const std::shared_ptr<PrintBackend> doc = std::move(m_docBackend);
    m_docBackend.reset();
    m_page = 0;
    m_pos = {};
    (doc.get()->*finish)();
}

// With a ScaleLeft of -10 mm the line starts 10 mm in; with +10 mm the origin lies outside the
// area and the maximum gives 0.
void Printer::newLine() {
    // A line starts at the scale's origin when the origin lies inside the
    // printable area (a job's left margin, as a negative ScaleLeft), else at
    // the area's left edge: every page layout takes its left margin from the
    // one place where it sets its scale.
    m_pos.setX(std::max(0.0, -m_scaleLeft * unitX()));
    m_pos.setY(m_pos.y() + measuringBackend().textSize(QString(), font()).height());
}

void Printer::Print(const QString& text, bool lineEnd) {
    ensureDocument();
    const QFont f = font();
    const QColor c = color(m_foreColor);
    const QStringList lines = splitLines(text);
    // A break moves down before the next line, so empty lines take up their height although
    // nothing is drawn for them. No page break is made here; that is up to the caller.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) newLine();
        if (lines[i].isEmpty()) continue;
        m_docBackend->text(m_pos, lines[i], f, c);
        // Without a line end the position stays behind the text, and the next Print goes on in the
        // same line.
        m_pos.setX(m_pos.x() + m_docBackend->textSize(lines[i], f).width());
    }
    if (lineEnd) newLine();
}

void Printer::Line(double x1, double y1, double x2, double y2, std::optional<int> lineColor, LineKind kind) {
    ensureDocument();
    const QPointF from = toTwips(x1, y1);
    const QPointF to = toTwips(x2, y2);
    const QColor c = color(lineColor.value_or(m_foreColor));
    if (kind == LineKind::Line)
        m_docBackend->line(from, to, c);
    else
        m_docBackend->rect(QRectF(from, to).normalized(), c, kind == LineKind::FilledBox);
    // The position moves to the end point for boxes as well, so a following line can start from
    // there.
    m_pos = to;
}

void Printer::PaintPicture(const QImage& picture, double x, double y, std::optional<double> width,
                           std::optional<double> height) {
    // Checked before the document is opened, so that a null picture does not start a print job.
    if (picture.isNull()) throw VbError(481, QStringLiteral("Ungültiges Bild"));
    ensureDocument();
    // A picture without resolution counts as a 96 dpi screen picture.
    const double dpmX = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() : 96 / 0.0254;
    const double dpmY = picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() : 96 / 0.0254;
    const QPointF topLeft = toTwips(x, y);
    // A given width is in scale units, a missing one follows from the resolution: 300 pixels at 96
    // dpi are 3.125 inches or 4500 twips. Width and height are settled separately, so giving just
    // one does not keep the proportions.
    const double w = width ? *width * unitX() : picture.width() / (dpmX * 0.0254) * kTwipsPerInch;
    const double h = height ? *height * unitY() : picture.height() / (dpmY * 0.0254) * kTwipsPerInch;
    m_docBackend->image(QRectF(topLeft, QSizeF(w, h)).normalized(), picture);
}

void Printer::NewPage() {
    // On a printer without a document this opens page 1 and the next call leaves it at once: the
    // output starts on page 2.
    ensureDocument();
    m_docBackend->newPage(m_setup);
    ++m_page;
    // This is the corner of the printable area, not the scale's origin: CurrentX then reads as
    // ScaleLeft.
    m_pos = {};
}

void Printer::EndDoc() {
    closeDocument(&PrintBackend::end);
}

void Printer::KillDoc() {
    closeDocument(&PrintBackend::abort);
}

void Printer::runBegin() {
    // Merely counts. The back-end hears of the run with its first document, so a run that prints
    // nothing does not touch a device.
    ++m_runDepth;
}

void Printer::runEnd() {
    // Only the outermost end closes the run; the test for 0 comes first so that the depth cannot
    // become negative.
    if (m_runDepth == 0 || --m_runDepth > 0) return;
    const std::shared_ptr<PrintBackend> run = std::move(m_runBackend);
    m_runBackend.reset();
    m_runDevice.clear();
    if (!run) return;
    // A document left open on the run's back-end is aborted, not finished, before the run ends.
    // One on another back-end stays open.
    if (m_docBackend == run) KillDoc();
    run->runEnd();
}

Printer& printer() {
    static Printer instance;
    // A QPrinter must not outlive the application object.
    static const bool released = [] {
        // Post routines run when the application object is destroyed, which is before the static
        // instance goes at program exit.
        qAddPostRoutine([] { printer().releaseBackends(); });
        return true;
    }();
    Q_UNUSED(released);
    return instance;
}

PrintRun::PrintRun(Printer& p) : m_printer(&p) {
    m_printer->runBegin();
}

// An exception must not leave a destructor, so the error is shown here. A caller that wants to
// handle it calls end() itself.
PrintRun::~PrintRun() {
    try {
        end();
    } catch (const VbError& error) {
        reportError(error, QStringLiteral("Der Ausdruck konnte nicht geschrieben werden."));
    }
}

void PrintRun::end() {
    // Cleared before the run is ended, so a second end(), or the destructor after a throwing one,
    // does not end an outer run by mistake.
    Printer* p = std::exchange(m_printer, nullptr);
    if (p) p->runEnd();
}
