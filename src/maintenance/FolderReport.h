#pragma once
// The overview of the data-folder dialog as one plain text: the three places
// (program folder, data folder, settings file, in that order) with their
// explanation, path, write-test warning and files, then how the data folder
// was chosen and the diagnosis report.
#include <QString>
#include <QStringList>

#include <array>

struct FolderReportFrame {
    QString caption;
    QString info;
    QString path;
    QString error;
    QStringList files;
    bool filesShown = true;
};

struct FolderReportInput {
    QString heading;                         // the label above the frames, line breaks included
    std::array<FolderReportFrame, 3> frames; // 0 settings file, 1 program folder, 2 data folder
    QString dataFolderSource;
    QString diagnosis;
};

// The report as MsgTextFormat leaves it (CR LF line ends).
QString FolderReportText(const FolderReportInput& input);

// The frame headers: "--- " and the caption, filled with "-" to 84 characters.
QString FolderReportHeader(const QString& caption);
