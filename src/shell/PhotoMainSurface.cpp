// The photo controls of the main window's form, handed to the photo code,
// and the photo's mouse events.
#include "Main.h"
#include "MainForm.h"
#include "Photo.h"
#include "Twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

class PhotoMouse : public QObject {
public:
    using QObject::QObject;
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

void PhotoSurfaceEnsure() {
    if (photoSurface().Passbild || !Main::exists()) return;
    Main& main = Main::instance();
    MainForm& form = main.Form();
    PhotoSurface s;
    s.Passbild = form.Passbild;
    s.PassbildContainer = form.PassbildContainer;
    s.tabHeight = [&form] { return form.geometry.tab1.height; };
    s.frameTop = [&form] { return form.geometry.tab1.top; };
    s.innerWidth = [&form] { return form.geometry.SW; };
    s.place = [&form](const QRectF& r) {
        form.geometry.passbild = {r.left(), r.top(), r.width(), r.height()};
        form.Passbild->setGeometry(TwipsToPixels(r.left()), TwipsToPixels(r.top()), TwipsToPixels(r.width()),
                                   TwipsToPixels(r.height()));
    };
    s.fieldsArrange = [&main] { main.FieldsArrange(); };
    form.Passbild->installEventFilter(new PhotoMouse(form.Passbild));
    setPhotoSurface(s);
}
