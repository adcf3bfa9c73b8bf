#pragma once
// What the address-text window does with its text, without the window: the
// mask names of the data folder, the filled mask tidied, the part a copy
// takes, the proposed file name and the e-mail subject.
#include <QString>
#include <QStringList>

// The names of the "*.msk" files of the folder (any case), without their
// last four characters, sorted ignoring case.
QStringList AddressTextMaskNames(const QString& folder);
// The mask filled for the record line: no blank before a line break, none at
// the start or end of a line, no line break at either end and at most one
// empty line in a row. "" when the mask file is missing.
QString AddressTextFill(const QString& maskName, const QString& recordLine);
// A copy takes the selected part once more than 2 characters are selected.
QString AddressTextCopyPart(const QString& text, const QString& selected);
// The mask name as stored in "AnschriftZaMaske": a final ".msk" (any case) removed.
QString AddressTextMaskKey(const QString& maskName);
// "Adresse - <surname> <first name>.txt", made safe as a file name.
QString AddressTextFileName(const QString& recordLine);
// "<first name> <surname> (<mask>)".
QString AddressTextMailSubject(const QString& recordLine, const QString& maskName);
