/*
 * Works on plain strings and keeps no state: each function turns a mask name, a record line or a
 * selection into the text the window needs, and the one thing read directly here is the folder
 * listing of mask files. Filling masks and expanding placeholders is left to MaskApply and
 * AddressPlaceholdersExpand.
 */
#include "exchange/AddressTextRules.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "platform/VbRuntime.h"
#include "templates/AddressPlaceholders.h"
#include "templates/MaskApply.h"

#include <QDir>

#include <algorithm>

QStringList AddressTextMaskNames(const QString& folder) {
    QStringList names;
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.msk")}, QDir::Files | QDir::Readable, QDir::NoSort);
    // The four characters cut off are the ending: "Brief.MSK" gives "Brief".
    for (const QString& file : files)
        names << file.left(file.size() - 4);
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return LCase(a) < LCase(b); });
    return names;
}

QString AddressTextFill(const QString& maskName, const QString& recordLine) {
    const QString filled =
        ReplaceAll(MaskApply(maskName, recordLine), QStringLiteral(" \r\n"), QStringLiteral("\r\n"));
    return LineBreaksTidy(LineBlanksTrim(filled));
}

QString AddressTextCopyPart(const QString& text, const QString& selected) {
    // Two marked characters still copy the whole text, three copy just themselves.
    return selected.size() > 2 ? selected : text;
}

QString AddressTextMaskKey(const QString& maskName) {
    if (LCase(maskName).endsWith(QStringLiteral(".msk"))) return maskName.left(maskName.size() - 4);
    return maskName;
}

// Trim removes the blank left over when one of the two names is empty.
QString AddressTextFileName(const QString& recordLine) {
    return QStringLiteral("Adresse - ") +
           FileNameClean(
               Trim(AddressPlaceholdersExpand(QStringLiteral("{Nachname} {Vorname}"), recordLine))) +
           QStringLiteral(".txt");
}

QString AddressTextMailSubject(const QString& recordLine, const QString& maskName) {
    return Trim(AddressPlaceholdersExpand(QStringLiteral("{Vorname} {Nachname}"), recordLine)) +
           QStringLiteral(" (") + maskName + u')';
}
