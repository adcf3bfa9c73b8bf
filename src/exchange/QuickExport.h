#pragma once
// "Quick-Export 1": one line per selected address from the line mask
// [Export] "ExportZeile" of Export_Quick 01.ini in the data folder; the
// entry shows only when that file names it ([Export] "Beschreibung").
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The mask expanded for each marked record line, one line each.
QStringList QuickExportLines(const QString& mask, const QStringList& records, const std::vector<bool>& marks,
                             const std::function<void(int percent)>& progress = {});
QString QuickExportSettingsPath();

// "Quick-Export 1 !!!..." (or the caption the settings file gives it).
void mnuExportQuick1_Click();
