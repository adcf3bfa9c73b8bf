#pragma once
// Inside the profile-file engine (IniFile.h): a write made to the lines of
// the file, leaving every other line, comment and line end as it was.
#include "env/ini/IniText.h"

#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

namespace inifile {

qsizetype sectionHeaderLine(const std::vector<Line>& lines, const QString& wantedSection);
qsizetype sectionAppend(std::vector<Line>& lines, const QString& section, const QString& crlf);
qsizetype keyLineIn(const std::vector<Line>& lines, qsizetype header, const QString& wantedKey,
                    QStringView* stored);
void editLines(std::vector<Line>& lines, const QString& section, const QString& key, const QString& value);
QString entryLine(const QString& key, const QString& value);
void editLinesAll(std::vector<Line>& lines, const QString& section,
                  const std::vector<std::pair<QString, QString>>& entries);

} // namespace inifile
