// The photo controls of the main window's form, handed to the photo code.
#include "mainwindow/Main.h"
#include "mainwindow/MainForm.h"
#include "mainwindow/Photo.h"
#include "platform/Twips.h"

#include <QLabel>

// Binds the photo code to the main window's labels and measurements. The sizes are functions, so
// each PhotoShow sees the current layout; they capture the window and form by reference, and both
// must outlive the surface. Placing the photo also records its rectangle in form.geometry, in
// twips, before moving the label in pixels.
PhotoSurface MainFormPhotoSurface(Main& main, MainForm& form) {
    PhotoSurface s;
    s.Passbild = form.Passbild;
    s.PassbildContainer = form.PassbildContainer;
    s.tabHeight = [&form] { return form.geometry.tab1.height; };
    s.frameTop = [] { return 3480.0; }; // Rahmen2, beside the tab control
    s.innerWidth = [&form] { return form.geometry.SW; };
    s.place = [&form](const QRectF& r) {
        form.geometry.passbild = TwipRect{r.left(), r.top(), r.width(), r.height()};
        form.Passbild->setGeometry(QRect(TwipsToPixels(r.left()), TwipsToPixels(r.top()),
                                         TwipsToPixels(r.width()), TwipsToPixels(r.height())));
    };
    s.fieldsArrange = [&main] { main.FieldsArrange(); };
    return s;
}

void PhotoSurfaceEnsure() {
    if (photoSurface().Passbild || !Main::exists()) return;
    Main& main = Main::instance();
    setPhotoSurface(MainFormPhotoSurface(main, main.Form()));
}
