#pragma once
// What the transfer form starts with for one address: the payee from the
// payee mask, the two purpose lines from the purpose mask, split at its first
// "~". The masks are expanded from the stored record line, so an edit not yet
// written back does not reach them.
#include <QString>
#include <QStringList>

struct TransferPrefill {
    QString payeeName; // TxtEmpfängerName
    QString purpose1;  // TxtVerwendung1
    QString purpose2;  // TxtVerwendung2
};

// From the masks given, with the captions given (the placeholders name the
// fields by caption).
TransferPrefill TransferPrefillFromMasks(const QString& payeeMask, const QString& purposeMask,
                                         const QString& recordLine, const QStringList& captions);

// From the settings "ÜberweisungEmpfMsk" (default "{Vorname} {Nachname}") and
// "ÜberweisungVZweck" (default empty) of the program section, with the main
// window's captions.
TransferPrefill TransferPrefillFor(const QString& recordLine);
