#pragma once
// The controls of the main window beyond the shared field boxes, captions,
// record list and status bar, and the placing of all of them: the design
// geometry in twips is kept here, the layout rules change it, and every
// control is placed from it in pixels of the screen.
#include "mainwindow/MainLayout.h"

#include <QObject>
#include <QTimer>

class Coolbar;
class Main;
class MainListView;
class QCheckBox;
class QLabel;
class QMenuBar;
class QProgressBar;
class QSystemTrayIcon;
class QVBoxLayout;
class RecordList;
class TextBox;

// Design fonts, with the metric-compatible Liberation fonts where the
// design font is missing.
QString DesignFontFamily(const QString& family);

class MainForm : public QObject {
    Q_OBJECT
public:
    explicit MainForm(Main& main);

    Main& main;
    QVBoxLayout* layout = nullptr;
    QWidget* client = nullptr; // the window's inner area, in which all controls sit
    Coolbar* coolbar = nullptr;
    TextBox* txtSuche = nullptr;
    QCheckBox* checkSuche = nullptr;
    MainListView* listeView = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLabel* BezListeStd = nullptr;
    QLabel* BezListeKom = nullptr;
    QLabel* Passbild = nullptr;
    QLabel* PassbildContainer = nullptr;
    RecordList* ListeSort = nullptr;
    RecordList* ListeUnSort = nullptr;
    QSystemTrayIcon* sevTray1 = nullptr;
    QTimer TimerAutoMakros;
    QTimer ZeitTimeOut;
    QTimer zeitSuche;

    MainGeometry geometry;
    bool firstPaintDone = false;
    int shownTab = 0; // the page of Tab1 shown before a switch
    bool resizing = false;

    // Takes the window's current sizes into the geometry.
    void measure();
    // Places every control from the geometry.
    void place();
    // Lets a menu bar built elsewhere sit above the inner area.
    void setMenuBar(QMenuBar* bar);

private:
    void build();
    void placeFieldsAndCaptions();
};
