#pragma once
// Rules of the small menu commands that need no window.
#include <QString>
#include <QStringList>

// Person and place of a record line as the special pass compares them:
// first name, surname, street and town, lower case, umlauts spelled out,
// letters and digits only.
QString PersonAndPlaceKey(const QString& recordLine);
// The index of the second address of the next pair of neighbours after
// `current` whose keys agree and are not empty; -1 when one pass over every
// pair finds none (also for fewer than two addresses).
int NeighbourTwinFind(const QStringList& recordLines, int current);
// A chosen path as the remarks take it: blanks and quotes trimmed, quoted.
QString QuotedFileName(const QString& path);
