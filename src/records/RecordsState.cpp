#include "records/RecordsState.h"

QString DataFileTitle;
int DataModified = 0;

QString FieldSeparator = QStringLiteral("\t");
std::array<QString, FieldCount> RecordFields;
const std::array<int, FieldCount> FieldDisplayOrderDefault = {0,  1,  2,  3,  4,  5,  6,  7,  24, 12, 25, 33,
                                                              34, 35, 8,  13, 9,  10, 11, 14, 15, 16, 17, 18,
                                                              19, 20, 21, 22, 23, 27, 28, 29, 30, 31, 32, 26};
std::array<int, FieldCount> FieldDisplayOrder = FieldDisplayOrderDefault;

int ActiveFieldIndex = 0;
int ActiveFieldValid = 0;
int PopupFieldIndex = -1;
int SelectionRunning = 0;
int DeleteWithoutQuestion = 0;
int PhotoLoadingOff = 0;
int ShownHistoryOff = 0;
int LastKeyAscii = 0;
int FieldBoxesEdited = 0;
