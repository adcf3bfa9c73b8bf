#include "MainGlobals.h"

QString DataFileTitle;
int DataModified = 0;
int ReadOnlyMode = 0;

QString ProgramIniPath;
QString TemplatesIniPath;
QString TransferIniPath;
QString CommandLine;
std::int64_t StartTick = 0;

QString FieldSeparator = QStringLiteral("\t");
std::array<QString, FieldCount> RecordFields;

int ActiveFieldIndex = 0;
int ActiveFieldValid = 0;
int SelectionRunning = 0;
int DeleteWithoutQuestion = 0;
int PhotoLoadingOff = 0;
int LastKeyAscii = 0;
float IdleMinutes = 0;
float IdleLimitMinutes = 0;
