#pragma once
// "&Datensicherung...": program, data, settings and the document folders
// copied into a backup folder the user names (placeholders such as
// "{jjjj-mm-tt}" allowed). The copy runs on a worker thread under a modeless
// progress window, so the user works on meanwhile; at its end the window
// reports what was copied and the file manager shows the backup folder.
#include <QString>

// The two extra sources may hold placeholders and environment variables.
void DataBackupRun(const QString& source1, const QString& source2);
// Reads the document folders of the templates INI and runs the backup.
void mnuDatensicherung_Click();

// Whether a backup copies now; waits until it has ended (tests, program end).
bool DataBackupRunning();
void DataBackupWait();
// The end report of the last backup, as the progress window shows it.
QString DataBackupLastReport();
