#include "DiagnoseReport.h"

#include "Folders.h"
#include "Ini.h"

#include "common/EnvironmentChecks.h"

#include <QCoreApplication>

QString DiagnoseReport() {
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("*** Ordner-Übersicht ***") + crlf;
    const FolderState& f = folders();
    const std::pair<const char*, QString> lines[] = {
        {"Programm", QCoreApplication::applicationFilePath()},
        {"Version", ProgramVersionDate().toString(QStringLiteral("yyyy-MM"))},
        {"Programm-Ordner", f.ProgramFolder},
        {"Daten-Ordner", f.DataFolder},
        {"Daten-Ordner gewählt", f.DataFolderSource},
        {"Konfigurations-Ordner", f.ConfigFolder},
        {"Temp-Ordner", f.TempFolder},
    };
    for (const auto& [name, value] : lines)
        text += QString::fromUtf8(name) + QStringLiteral(": ") + value + crlf;
    return text;
}
