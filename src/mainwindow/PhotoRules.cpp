/*
 * Computes where a photo goes, under which name it is filed and whether a file is a picture, all
 * without touching a window. The two fit functions keep the ratio of width to height and return a
 * null rectangle for a picture without a size.
 */
#include "mainwindow/PhotoRules.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "platform/Paths.h"
#include "platform/VbRuntime.h"
#include "templates/AddressPlaceholders.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

// Starts at full tab height, then shrinks to 3500 twips of width and to the picture's own size.
// Example: 6000 x 3000 with a tab height of 2400 gives 4800 x 2400, which is too wide and becomes
// 3500 x 1750. With frameTop 3480 and innerWidth 12000 it lands at left 8380 and top 4130, so its
// bottom edge lines up with frameTop + tabHeight.
QRectF PhotoFit(const QSizeF& natural, double tabHeight, double frameTop, double innerWidth) {
    if (natural.width() <= 0 || natural.height() <= 0) return {};
    const double ratio = natural.width() / natural.height();
    double height = tabHeight;
    double width = ratio * height;
    if (width > 3500) {
        width = 3500;
        height = width / ratio;
    }
    if (height > tabHeight) {
        height = tabHeight;
        width = ratio * height;
    }
    // Never larger than the picture itself.
    if (width > natural.width()) {
        width = natural.width();
        height = width / ratio;
    }
    if (height > natural.height()) {
        height = natural.height();
        width = ratio * height;
    }
    const double left = innerWidth - 120 - width;
    const double top = frameTop + tabHeight - height;
    return {left, top, width, height};
}

bool IsPictureFile(const QString& path) {
    const QFileInfo info(paths::resolveCaseInsensitive(paths::fromStored(path)));
    if (!info.isFile()) return false;
    QImageReader reader(info.absoluteFilePath());
    reader.setDecideFormatFromContent(true);
    return reader.canRead();
}

PhotoCopyTargetResult PhotoCopyTarget(const QString& nameTemplate, const QString& sourcePath,
                                      const QString& recordLine) {
    PhotoCopyTargetResult result;
    const QString extension = FileNameClean(PathPart(sourcePath, 2));
    // Values never bring a separator or ".." into the path.
    const auto safe = [](const QString& value) { return FileNameClean(value); };
    QString expanded =
        AddressPlaceholdersExpand(nameTemplate + u'.' + extension, recordLine, PlaceholderCaptions(), safe);
    expanded = paths::fromStored(Trim(expanded));
    const qsizetype cut = expanded.lastIndexOf(u'/');
    // cleanPath resolves ".." before the folder is judged: "/d/Passbilder/../x" becomes "/d/x" and
    // is refused below.
    const QString folder = QDir::cleanPath(cut < 0 ? QString() : expanded.left(cut));
    QString name = cut < 0 ? expanded : expanded.mid(cut + 1);
    // An empty placeholder can leave stray blanks or dots: " Meier..jpg" ends up as "Meier.jpg".
    name = ReplaceAll(Trim(name), QStringLiteral("  "), QStringLiteral(" "));
    static const QRegularExpression dots(QStringLiteral("\\.{2,}"));
    name.replace(dots, QStringLiteral("."));
    name = Trim(name);
    // Only the last folder of the path counts, in upper or lower case.
    const bool inPhotoFolder = LCase(QFileInfo(folder).fileName()) == u"passbilder";
    if (!inPhotoFolder || name.isEmpty() || name == u"." || name.startsWith(u'.')) {
        result.refusal = QStringLiteral("Die Passbild-Datei »") + expanded +
                         QStringLiteral("« läge nicht im Passbild-Ordner und wird nicht angelegt.");
        return result;
    }
    result.target = folder + u'/' + name;
    return result;
}

// Example: 400 x 200 in a window of 1000 x 600 with top 200 first becomes 1000 x 500. That would
// reach down to 700, so the height is cut to 400, the width to 800, and the picture is centred at
// left 100.
QRectF ViewerFit(const QSizeF& natural, double innerWidth, double innerHeight, double top) {
    if (natural.width() <= 0 || natural.height() <= 0) return {};
    const double ratio = natural.width() / natural.height();
    double width = innerWidth;
    double height = width / ratio;
    if (top + height > innerHeight) {
        height = innerHeight - top;
        width = ratio * height;
    }
    return {(innerWidth - width) / 2, top, width, height};
}
