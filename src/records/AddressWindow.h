#pragma once
// The open window as the records and every feature reach it: the field boxes
// and their captions, the record lists, the status bar and the progress bar,
// the tab pages, the menu entries by name, the photo and the display
// settings. The main window implements it and registers itself when it is
// made; tests that do not test the window use the stand-in, which has the same
// controls and no window.
#include <QString>

class QLabel;
class QWidget;
class RecordList;
class StatusBarPanels;
class TextBox;
class WindowMenu;

class AddressWindow {
public:
    virtual ~AddressWindow() = default;

    // Field boxes 0..35 (11 is the multi-line remarks box) and their captions;
    // the age labels beside created-on (15), changed-on (16) and birthday (20).
    virtual TextBox& Feld(int index) const = 0;
    virtual QLabel& Bezeichnung1(int index) const = 0;
    virtual QLabel& Bezeichnung2(int index) const = 0;
    virtual QLabel& bezInfo2(int index) const = 0;
    // The record list of the open file, the history of shown indexes, and the
    // two scratch lists of whole-file jobs.
    virtual RecordList& Liste() const = 0;
    virtual RecordList& ListeLast() const = 0;
    virtual RecordList& ListeSort() const = 0;
    virtual RecordList& ListeUnSort() const = 0;
    // Panels "Status", "Position", "Sel", "Index", "Unsaved", "Datum", "Zeit".
    virtual StatusBarPanels& StatusBar() const = 0;
    // The text of panel "Status", shown at once.
    void status(const QString& text);
    // The progress bar: its share of 0..100, and whether it shows.
    virtual void progress(int percent) = 0;
    virtual void progressVisible(bool visible) = 0;
    // The index of the current record (-1 for none).
    int currentRecord() const;

    // The tab control's pages: the one on show, how many, and the page switch
    // as the control's click runs it.
    virtual int tabPage() const = 0;
    virtual int tabCount() const = 0;
    virtual void setTabPage(int page) = 0;
    virtual void tabPageShown(int previousPage) = 0;

    // Menu entries by name; nullptr while the window has no menu.
    virtual WindowMenu* menu() const = 0;
    // The photo of the current record.
    virtual void photoShow() = 0;
    // Applies the display settings of the program section to the window.
    virtual void DisplaySettingsApply() = 0;
    // Stores fonts, field colours and the window's place (nothing in read-only use).
    virtual void DisplaySettingsSave() = 0;
    // The window itself: the parent of its dialogs; its caption.
    virtual QWidget* widget() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    // The colour of the frames' and tab pages' captions (a colour value).
    virtual void frameColourSet(qint32 colour) = 0;
    // The states of the menu entries and toolbar buttons that follow from
    // read-only use and the open file's switches.
    virtual void fileStatesApply() = 0;
    // The link buttons of the open file.
    virtual void linkButtonsBuild() = 0;

    // The list index of the record shown last.
    int LastShownIndex = 0;
};

// The window of the run: the one registered, else a stand-in made on first use.
AddressWindow& addressWindow();
// The main window registers itself; nullptr goes back to the stand-in.
void addressWindowSet(AddressWindow* window);
