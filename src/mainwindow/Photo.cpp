/*
 * Shows the photo whose path stands in the FieldPhoto field and carries out the photo menu's
 * commands. Commands that change the path write it through photoFieldSet and then call PhotoShow,
 * which loads, fits and places the picture. The hidden PassbildContainer doubles as a one-picture
 * cache: its pixmap is the picture at its own size and its "Tag" property the path it was read
 * from. Emptying that property forces the next PhotoShow to read the file again. The controls come
 * from a single shared PhotoSurface, which has to be set before anything can be shown.
 */
#include "mainwindow/Photo.h"
#include "records/FieldBoxPut.h"
#include "records/RecordDisplay.h"

#include "common/FilePaths.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "mainwindow/Bildanzeige.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/PhotoRules.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressListUndo.h"
#include "records/FileSettings.h"
#include "records/RecordList.h"
#include "templates/AddressPlaceholders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Name of the property on PassbildContainer that holds the path of the cached picture; an empty
// value means that no cached picture may be reused.
const char* kTag = "Tag";

PhotoSurface& surfaceSlot() {
    static PhotoSurface surface;
    return surface;
}

// Gives an empty string when no line is selected or the index lies beyond the list, so callers
// need no check of their own before expanding placeholders.
QString currentRecordLine() {
    RecordList& list = Main::instance().Liste();
    const int i = list.ListIndex();
    return i >= 0 && i < list.ListCount() ? list.List(i) : QString();
}

QString photoPath() {
    return Main::instance().Feld(FieldPhoto).Text();
}

// Turns a path as stored in the record into one that opens on this machine, matching upper and
// lower case loosely. Use it for file access only; messages and the field keep the stored form.
QString localOf(const QString& stored) {
    return paths::resolveCaseInsensitive(paths::fromStored(stored));
}

void photoFieldSet(const QString& path) {
    FieldBoxPut(FieldPhoto, path);
    Satz_Zusammenfügen(0);
}

QImage pictureRead(const QString& path) {
    QImageReader reader(localOf(path));
    // The format is taken from the file's content, so a PNG that was named .jpg still loads.
    reader.setDecideFormatFromContent(true);
    // Applies the orientation noted in the file, so a photo taken with a turned camera comes out
    // upright, and its width and height are those after the turn.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // Throwing instead of returning a null image keeps the lines after the call in PhotoShow from
    // storing an empty picture and marking it as loaded.
    if (image.isNull()) throw VbError(481, path); // invalid picture
    return image;
}

int copyMessage(const QString& text) {
    return MsgBox(text, vbExclamation, QStringLiteral("Passbild in Passbild-Ordner kopieren"));
}

// Double-click and right click on the photo.
class PhotoMouse : public QObject {
public:
    using QObject::QObject;
    // Returning true keeps the label from handling the click as well. Other events, including a
    // press of the left button, go on to the base class.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            Passbild_DblClick();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                Passbild_MouseDown(2, mouse->globalPosition().toPoint());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void setPhotoSurface(PhotoSurface surface) {
    // The property marks a label that already has its filter. Without it, handing in the same
    // label twice would install two filters. The filter is a child of the label and is deleted
    // with it.
    if (QLabel* box = surface.Passbild; box && !box->property("photoMouse").toBool()) {
        box->installEventFilter(new PhotoMouse(box));
        box->setProperty("photoMouse", true);
    }
    surfaceSlot() = std::move(surface);
}
PhotoSurface& photoSurface() {
    return surfaceSlot();
}

void PhotoShow() {
    Main& main = Main::instance();
    PhotoSurfaceEnsure();
    PhotoSurface& form = surfaceSlot();
    if (!form.Passbild || !form.PassbildContainer) return;
    // Besides hiding the photo this empties the tag, so the picture is read again once loading is
    // switched back on, even for the same path.
    if (PhotoLoadingOff) {
        form.Passbild->hide();
        form.PassbildContainer->setProperty(kTag, QString());
        return;
    }
    QString candidate;
    StatusPanel& status = main.StatusBar().panel(QStringLiteral("Status"));
    QString statusBefore;
    // The message text is put together here, with the path as it stands before the first step.
    StepRunner run(QStringLiteral("Es ist ein Fehler beim Laden des Passbild »") + photoPath() +
                   QStringLiteral("« aufgetreten."));
    const WaitCursor hourglass;
    run.step(2, [&] {
        statusBefore = status.text();
        status.setText(QStringLiteral("Lade Passbild..."));
    });
    run.step(3, [&] {
        candidate = photoPath();
        // An address without an existing photo file falls back to the picture set for the whole
        // address file. If that does not exist either, the photo is hidden and steps 5 and 6 are
        // left out.
        if (!FileExists(candidate)) candidate = FileSettingRead(QStringLiteral("Passbild"));
    });
    run.step(4, [&] {
        if (!FileExists(candidate)) form.Passbild->hide();
    });
    if (FileExists(candidate)) {
        run.step(5, [&] {
            const QString tag = form.PassbildContainer->property(kTag).toString();
            // Moving between addresses that share a picture, such as the fallback one, costs no
            // second read. The price is that a file changed on disk under the same path is not
            // noticed while the tag still names it.
            if (LCase(candidate) != LCase(tag)) {
                const QImage image = pictureRead(candidate);
                form.PassbildContainer->setPixmap(QPixmap::fromImage(image));
                form.PassbildContainer->resize(image.size());
                form.Passbild->setPixmap(QPixmap::fromImage(image));
                // The tag is set only after the picture was read and placed in both labels. When
                // pictureRead throws, it still names the earlier picture, which step 6 relies on.
                form.PassbildContainer->setProperty(kTag, candidate);
                form.Passbild->setToolTip(candidate);
            }
        });
        run.step(6, [&] {
            // A file that could not be read leaves the cache on another picture.
            if (LCase(form.PassbildContainer->property(kTag).toString()) != LCase(candidate)) {
                form.Passbild->hide();
                return;
            }
            // The size comes from the container because the visible label stretches its picture.
            // PhotoFit works in twips, hence the conversion from pixels and back.
            const QSize natural = form.PassbildContainer->pixmap().size();
            const QRectF r = PhotoFit(QSizeF(PixelsToTwips(natural.width()), PixelsToTwips(natural.height())),
                                      form.tabHeight(), form.frameTop(), form.innerWidth());
            if (r.isNull()) return;
            if (form.place)
                form.place(r);
            else
                form.Passbild->setGeometry(TwipsToPixels(r.left()), TwipsToPixels(r.top()),
                                           TwipsToPixels(r.width()), TwipsToPixels(r.height()));
            form.Passbild->show();
        });
    }
    status.setText(statusBefore);
    // Runs when the photo was hidden as well, because the fields can then take the width that it
    // no longer needs.
    if (form.fieldsArrange) form.fieldsArrange();
}

void mnuPassbildInst_Click() {
    const QString current = photoPath();
    FileDialogRequest request;
    request.title =
        QStringLiteral("Passbild einfügen (es wird nur eine Verknüpfung auf die Datei übernommen)");
    request.filter = QStringLiteral("Bilder|*.bmp;*.ico;*.gif;*.jpg;*.jpeg;*.png");
    // Opens in the current photo's folder, or in the data folder when the address has none.
    request.initialDir = current.isEmpty() ? DataFolder() : PathPart(localOf(current), -1);
    request.fileName = PathPart(current, 3);
    const std::optional<QString> chosen = dialogs().openFile(request);
    if (!chosen || chosen->isEmpty() || !QFileInfo(*chosen).isFile()) return;
    StepRunner run(QStringLiteral("mnuPassbildInst_Click"), StepRunner::Mode::Quiet);
    // Called while the field still holds the old path; after step 4 the old value would be gone
    // from the record.
    run.step(3, [&] { AddressListUndo(0); });
    run.step(4, [&] { photoFieldSet(*chosen); });
    run.step(5, [&] { PhotoShow(); });
}

void mnuPassbildDel_Click() {
    AddressListUndo(0);
    // Only the path in the record is cleared; the picture file stays on disk. PhotoShow may then
    // bring up the file-wide fallback picture.
    photoFieldSet(QString());
    PhotoShow();
}

void mnuPassbildEdit_Click() {
    const QString path = photoPath();
    // Tested before the path is passed to the shell, which would open or start whatever kind of
    // file the field names.
    if (!IsPictureFile(path)) {
        MsgBox(QStringLiteral("Die Datei »") + path +
                   QStringLiteral("« ist kein Bild und wird nicht geöffnet."),
               vbExclamation, QStringLiteral("Passbild bearbeiten"));
        return;
    }
    shell::openDocument(path);
    // The picture may be changed in the other program while its path stays the same. With the tag
    // emptied, the next PhotoShow reads the file anew instead of trusting the cache.
    if (QLabel* container = surfaceSlot().PassbildContainer) container->setProperty(kTag, QString());
}

void mnuPassbildZoom_Click() {
    Main& main = Main::instance();
    const QString path = photoPath();
    if (!FileExists(path)) return;
    if (!IsPictureFile(path)) {
        MsgBox(QStringLiteral("Die Datei »") + path +
                   QStringLiteral("« ist kein Bild und wird nicht angezeigt."),
               vbExclamation, QStringLiteral("Passbild"));
        return;
    }
    Bildanzeige viewer(&main);
    QLabel* container = surfaceSlot().PassbildContainer;
    const QPixmap cached = container ? container->pixmap() : QPixmap();
    // The container's picture has its full size, so it serves the enlarged view without another
    // read. The file is read only when the container is missing or empty.
    viewer.ImageContainer = cached.isNull() ? pictureRead(path) : cached.toImage();
    viewer.setWindowTitle(AddressPlaceholdersExpand(QStringLiteral("{Name}"), currentRecordLine()));
    viewer.bezInfo->setText(path);
    viewer.setWindowIcon(main.windowIcon());
    showModal(&viewer);
    DoEvents();
}

void Passbild_DblClick() {
    mnuPassbildZoom_Click();
}

void Passbild_MouseDown(int button, const QPoint& globalPos) {
    // 2 stands for the right button, as the event filter passes it; other values do nothing.
    if (button != 2) return;
    PulBearbeiten_Click();
    if (MainMenu* menu = MainMenu::current()) menu->popup(QStringLiteral("mnuPassbildX"), globalPos);
}

void mnuPassbildCpy_Click() {
    const QString source = photoPath();
    PhotoCopyTargetResult target;
    StepRunner run(QStringLiteral("mnuPassbildCpy_Click"), StepRunner::Mode::Quiet);
    run.step(2, [&] {
        const QString tmpl =
            IniReadInit({}, {}, QStringLiteral("PassbildCpy"),
                        DataFolder() + QStringLiteral("/Passbilder/{Vorname} {Nachname} ({Index})"));
        target = PhotoCopyTarget(tmpl, source, currentRecordLine());
    });
    // An empty target carries its reason in the refusal text, so this check has to come before any
    // use of the path.
    if (target.target.isEmpty()) {
        copyMessage(target.refusal);
        return;
    }
    run.step(4, [&] { QDir().mkpath(PathPart(target.target, -1)); });
    // Has to come before the test for an existing target. A photo that is already filed under its
    // own name would otherwise be reported as a clash with another file.
    if (LCase(localOf(target.target)) == LCase(localOf(source))) {
        copyMessage(QStringLiteral("Die Passbild-Datei »") + source +
                    QStringLiteral("« wurder schon in den Passbild-Ordner kopiert."));
        return;
    }
    if (!FileExists(source)) {
        copyMessage(QStringLiteral("Die Passbild-Datei »") + source +
                    QStringLiteral("« wurde nicht gefunden."));
        return;
    }
    // An existing file of that name is never replaced; the user gets a message and the record
    // keeps its old path.
    if (QFileInfo::exists(target.target)) {
        copyMessage(QStringLiteral("Die Passbild-Datei »") + target.target +
                    QStringLiteral("« existiert bereits."));
        return;
    }
    run.step(6, [&] { QFile::copy(localOf(source), target.target); });
    // Whether the copy worked is judged by the file being there. Only then does the record's path
    // change, so a failed copy leaves the address pointing at its old photo.
    if (!QFileInfo::exists(target.target)) {
        copyMessage(QStringLiteral("Die Passbild-Datei »") + target.target +
                    QStringLiteral("« konnte nicht kopiert werden."));
        return;
    }
    run.step(7, [&] { photoFieldSet(target.target); });
    run.step(8, [&] { PhotoShow(); });
}
