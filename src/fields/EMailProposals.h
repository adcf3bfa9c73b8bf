#pragma once
// Help for typing an e-mail address: the known mail domains of `Liste14.txt`,
// local parts built from the first and last name and from the phone number,
// and the domain of the web address. Each pick is appended to the box.
#include <QString>
#include <QStringList>

// The candidates of the name, phone and web boxes, in the order they are
// offered (before the duplicates are removed).
QStringList EMailCandidates(const QString& lastName, const QString& firstName, const QString& phone,
                            const QString& web);

void Auswahl_eMail(int index);
