#pragma once
// The common dialogs the forms use: message box, input box, file and folder
// pickers, font, colour and printer set-up. One service, replaced in tests by
// a scripted stand-in that answers from a queue and records every call.
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Button sets, icons and flags of the message box, with the runtime's values.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
};

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7
};

struct FileDialogRequest {
    QString title;
    QString initialDir;
    QString fileName; // proposed name
    QString filter;   // runtime style: "Adressdateien (*.dat)|*.dat|Alle (*.*)|*.*"
    int filterIndex = 1;
    // Save dialog: asks before an existing file is chosen. A command that
    // appends to the file it is given has nothing to ask.
    bool askReplace = true;
    // Save dialog: the extension a name typed without one gets ("dat"), so
    // that the question before replacing and the filter see the real name.
    QString defaultSuffix;
};

// A font with its text colour, as the font dialogs of the printing windows pick them.
struct FontChoice {
    QFont font;
    QColor color;
};

struct PrintSetupResult {
    QString printerName;
    int copies = 1;
    bool landscape = false;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
    // nullopt when cancelled (the runtime then returns "").
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText) = 0;
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QStringList> openFiles(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> pickFolder(const QString& title, const QString& initialDir) = 0;
    virtual std::optional<QFont> pickFont(const QFont& initial, const QString& title) = 0;
    virtual std::optional<QColor> pickColor(const QColor& initial, const QString& title) = 0;
    // The font (with underline and strikethrough), then its colour; nullopt
    // when the font is cancelled, the colour kept when only it is.
    virtual std::optional<FontChoice> pickFontWithColor(const FontChoice& initial, const QString& title);
    virtual std::optional<PrintSetupResult> printSetup(const QString& title) = 0;
};

Dialogs& dialogs();
// Takes ownership; passing nullptr restores the Qt dialogs.
void setDialogs(std::unique_ptr<Dialogs> impl);

// The parent every dialog is centred on (the main window once it exists).
void setDialogParent(QWidget* parent);
QWidget* dialogParent();

// The runtime's MsgBox and InputBox. InputBox returns "" when cancelled.
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// The help button of a message or input box: the help file and the topic it
// opens. The box stays open while the help is shown.
struct DialogHelp {
    QString file;
    int topic = 0;
};
int MsgBox(const QString& prompt, int style, const QString& title, const DialogHelp& help);
QString InputBox(const QString& prompt, const QString& title, const QString& defaultText,
                 const DialogHelp& help);
// The help of the box being shown now (topic 0 while a box has none).
const DialogHelp& dialogHelp();
// Gives a box its help while it is shown; the one before comes back after
// (a box may open another).
class DialogHelpScope {
public:
    explicit DialogHelpScope(const DialogHelp& help);
    ~DialogHelpScope();
    DialogHelpScope(const DialogHelpScope&) = delete;
    DialogHelpScope& operator=(const DialogHelpScope&) = delete;

private:
    DialogHelp m_saved;
};
// The help window lives above this layer: the program installs what opens a
// topic; until then the help button does nothing.
void setDialogHelpOpener(std::function<void(const QString& file, int topic)> opener);
void dialogHelpOpen();

// Converts a runtime filter ("Text (*.txt)|*.txt|...") to Qt's form.
QString toQtFilter(const QString& runtimeFilter);
