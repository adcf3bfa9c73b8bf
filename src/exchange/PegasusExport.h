#pragma once
// The address book file for Pegasus Mail: every address of the list with a
// valid e-mail address, one line of TAB-ended columns (name, e-mail, index,
// supplement, phone, fax, street, postcode and town, remarks, and the photo
// when allowed), settings in Export_Pegasus-Mail.ini of the data folder.
#include <QString>
#include <QStringList>

#include <functional>

// The lines for the record lines, reading the export's switches from the
// settings file as the first address needs them.
QStringList PegasusLines(const QStringList& records, const QString& settingsPath,
                         const std::function<void(int percent)>& progress = {});
QString PegasusSettingsPath();

// "Pegasus Mail v4 (Tab getrennte Datei)...".
void mnuExportPegasusMail_Click();
