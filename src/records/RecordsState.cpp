#include "records/RecordsState.h"

QString DataFileTitle;
int DataModified = 0;

QString FieldSeparator = QStringLiteral("\t");
std::array<QString, FieldCount> RecordFields;
std::array<int, FieldCount> FieldDisplayOrder{};

int ActiveFieldIndex = 0;
int ActiveFieldValid = 0;
int PopupFieldIndex = -1;
int SelectionRunning = 0;
int DeleteWithoutQuestion = 0;
int PhotoLoadingOff = 0;
int ShownHistoryOff = 0;
int LastKeyAscii = 0;
int FieldBoxesEdited = 0;
