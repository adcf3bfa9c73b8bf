#include "PrinterFonts.h"

#include "PrinterBackend.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>

#include <algorithm>
#include <utility>

namespace {

// Lower-case design name -> substitute.
const std::pair<const char*, const char*> kSubstitutes[] = {
    {"arial", "Liberation Sans"},
    {"ms sans serif", "Liberation Sans"},
    {"microsoft sans serif", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"arial narrow", "Liberation Sans Narrow"},
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
};

// Design names offered in the font list, in their usual spelling.
const char* const kDesignNames[] = {"Arial", "Arial Narrow", "Courier New", "MS Sans Serif",
                                    "Times New Roman"};

QString installedSpelling(const QString& name) {
    const QStringList families = QFontDatabase::families();
    for (const QString& f : families)
        if (f.compare(name, Qt::CaseInsensitive) == 0) return f;
    return {};
}

QString substituteOf(const QString& name) {
    const QString key = name.trimmed().toLower();
    for (const auto& [design, substitute] : kSubstitutes)
        if (key == QLatin1String(design)) return installedSpelling(QLatin1String(substitute));
    return {};
}

} // namespace

QString printerFontFamily(const QString& name) {
    // Asked for every text a print measures or prints: the font list is
    // walked once per name. A font installed while the program runs is
    // seen after its next start.
    static QHash<QString, QString> known;
    const auto it = known.constFind(name);
    if (it != known.constEnd()) return *it;
    const QString installed = installedSpelling(name.trimmed());
    const QString substitute = installed.isEmpty() ? substituteOf(name) : QString();
    const QString family = !installed.isEmpty()   ? installed
                           : substitute.isEmpty() ? name.trimmed()
                                                  : substitute;
    known.insert(name, family);
    return family;
}

QStringList printerFontNames() {
    QStringList names;
    for (const QString& f : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(f)) names << f;
    for (const char* design : kDesignNames) {
        const QString d = QLatin1String(design);
        if (installedSpelling(d).isEmpty() && !substituteOf(d).isEmpty()) names << d;
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

QSizeF textSizeTwips(const QString& line, const QFont& font, const QPaintDevice* device) {
    const QFontMetricsF fm(font, device);
    const double perDot = kTwipsPerInch / device->logicalDpiY();
    const double perDotX = kTwipsPerInch / device->logicalDpiX();
    return {fm.horizontalAdvance(line) * perDotX, fm.lineSpacing() * perDot};
}
