#pragma once
// The about box's rules that need no window: the size of the drawn name, the
// hidden "@" main-window size and the system information lines.
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// The maker's addresses: [Allgemein] HerstellerMail (default
// "info@zadaziz-ezovaduda.example") and the program's web site (Homepage).
QString MakerEmailAddress();
QString MakerWebAddress();

// Font size that makes a text `textWidth` wide at `size` fill `width` (any
// one unit), never more than 36 point.
double AboutNameFontSize(double width, double textWidth, double size);

// The answer to "Legen Sie ein neues Format für das Hauptfenster fest." as
// the main window's width and height in twips; nullopt changes nothing.
std::optional<QSize> MainWindowSizeFromAnswer(const QString& answer);

// "$:<path>" lines open their file; others show label and value.
struct SysInfoLine {
    QString label;
    QString value;
    QString text() const { return label + u'\t' + value; }
    bool isFile() const { return label.startsWith(QStringLiteral("$:")); }
};
// The memo files in the order the about box lists them: Verzalen_Memo.* in
// the data then the program folder, then $Memo.* in both.
QStringList MemoFilesFind(const QString& dataFolder, const QString& programFolder);
