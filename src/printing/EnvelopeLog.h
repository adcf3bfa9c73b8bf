#pragma once
// The envelope log: one line per printed envelope, label, window envelope or
// form sheet in Log_Umschlag.txt of the data folder, from the template
// setting Umschlag_Logbuch.
#include <QString>

// The filled template: {Modus}, {Absender} and the placeholders of the record
// and the general variables expand; the recipient enters as typed, after the
// template is filled, because it may come from the clipboard and must not read
// settings or advance counters.
QString EnvelopeLogText(const QString& templateText, const QString& mode, const QString& recipient,
                        const QString& sender, const QString& recordLine);
QString EnvelopeLogPath();
// Appends the line (time stamp, two blanks, the text; nothing in read-only use).
void EnvelopeLogWrite(const QString& mode, const QString& recipient, const QString& sender,
                      const QString& recordLine);
