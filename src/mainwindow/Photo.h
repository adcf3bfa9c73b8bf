#pragma once
// The photo of the current address (field 26) in the main window, its menu
// "&Passbild" and the enlarged view.
#include <QPoint>
#include <QRectF>

#include <functional>

class QLabel;
class Main;
class MainForm;

// Where the photo lives on the main window. Places and sizes in twips.
struct PhotoSurface {
    QLabel* Passbild = nullptr;               // shown, stretches its picture
    QLabel* PassbildContainer = nullptr;      // hidden, the picture at its own size; property "Tag"
    std::function<double()> tabHeight;        // height of Tab1
    std::function<double()> frameTop;         // top of Rahmen2
    std::function<double()> innerWidth;       // the window's inner width
    std::function<void(const QRectF&)> place; // puts Passbild there
    std::function<void()> fieldsArrange;
};
// The main window hands in its photo controls.
void setPhotoSurface(PhotoSurface surface);
PhotoSurface& photoSurface();
// The photo controls of the main window's form.
PhotoSurface MainFormPhotoSurface(Main& main, MainForm& form);
// Takes the main window's photo controls when none were handed in.
void PhotoSurfaceEnsure();

// Loads, places and shows or hides the photo, then lets the tabs take the
// width beside it.
void PhotoShow();

void mnuPassbildInst_Click();
void mnuPassbildDel_Click();
void mnuPassbildZoom_Click();
void mnuPassbildEdit_Click();
void mnuPassbildCpy_Click();
void Passbild_DblClick();
// Right button (2): the photo menu as a pop-up at the mouse.
void Passbild_MouseDown(int button, const QPoint& globalPos);
