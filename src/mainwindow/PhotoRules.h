#pragma once
// The photo of an address without the window: where the photo goes in the
// main window, the name a photo is filed under, and whether a file is a
// picture at all.
#include <QRectF>
#include <QSizeF>
#include <QString>

// All in twips. `natural` is the picture's own size, `tabHeight` the tab
// control's height, `frameTop` the top of the frame "Sonstiges".
QRectF PhotoFit(const QSizeF& natural, double tabHeight, double frameTop, double innerWidth);

// True when the file's content is a picture the program can show.
bool IsPictureFile(const QString& path);

struct PhotoCopyTargetResult {
    QString target;  // full path, "" when refused
    QString refusal; // German message when refused
};
// The photo's filing name: the template ("<folder>/Passbilder/{Vorname}
// {Nachname} ({Index})") with the address's values, each made safe as part of
// one file name, and the source's extension. The result is one file name
// inside a folder named "Passbilder".
PhotoCopyTargetResult PhotoCopyTarget(const QString& nameTemplate, const QString& sourcePath,
                                      const QString& recordLine);

// The viewer fills the window's width and keeps the ratio; when that is too
// high it fills the height below `top` instead. Small pictures grow too.
QRectF ViewerFit(const QSizeF& natural, double innerWidth, double innerHeight, double top);
