#include "mainwindow/AboutBoxRules.h"

#include "platform/VbRuntime.h"

#include <QDir>

double AboutNameFontSize(double width, double textWidth, double size) {
    if (textWidth <= 0) return 36;
    const double fitted = width * size / textWidth;
    return fitted > 36 ? 36 : fitted;
}

std::optional<QSize> MainWindowSizeFromAnswer(const QString& answer) {
    if (answer.isEmpty()) return std::nullopt;
    const int x = InStr(answer, QStringLiteral("x"), vbTextCompare);
    if (x <= 1) return std::nullopt;
    const double width = Val(answer);
    const double height = Val(Mid(answer, x + 1, 4));
    if (width <= 100 || height <= 100) return std::nullopt;
    return QSize(int(width * 9600 / 640), int(height * 7320 / 480));
}

QStringList MemoFilesFind(const QString& dataFolder, const QString& programFolder) {
    QStringList files;
    for (const QString& pattern : {QStringLiteral("Verzalen_Memo.*"), QStringLiteral("$Memo.*")}) {
        for (const QString& folder : {dataFolder, programFolder}) {
            if (folder.isEmpty()) continue;
            const QDir dir(folder);
            const QStringList names = dir.entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Unsorted);
            for (const QString& name : names)
                files << dir.filePath(name);
        }
    }
    return files;
}
