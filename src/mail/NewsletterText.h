#pragma once
// The newsletter's texts for one recipient: placeholders filled, line breaks
// and TABs tidied, special characters spelled out, the body wrapped; and the
// size, count and information texts of the dialog. Pure text work: the dialog
// hands in the field captions and the recipient's field values.
#include "records/RecordLine.h"

#include <QString>
#include <QStringList>

struct NewsletterPreviewInput {
    QString text;
    // The 36 captions of the main window's field labels and the record's values.
    QStringList captions;
    RecordFieldArray values;
    bool body = true;
    // The wrap width of the body (10 or less already turned into 1024).
    int width = 65;
    bool adjust = true;
};

// The preview: general variables first, then the field placeholders (so a
// record value is never read as a variable), trailing line breaks gone, TABs
// as blanks, special characters spelled out when asked, and for the body the
// wrap and the message markup.
QString NewsletterPreview(const NewsletterPreviewInput& in);
// Turns the first blank beyond `width` since the last CR (or the last break)
// into "~"; words are never cut.
QString NewsletterWrap(const QString& text, int width);
// The wrap width as stored ("NewsletterCR"): 10 or less means 1024.
int NewsletterWrapWidth(const QString& stored);
// Where the preview's cursor goes for the input's cursor.
int NewsletterPreviewCursor(int inputCursor, int previewLength);

// "Die Vorschau [+ »path« ](<size> x <count> = <total>)"; the product in 64 bits.
QString NewsletterSizeLine(const QString& attachmentPath, qint64 mailSize, int selectedCount);
// "<c> von <N> eMail-Adressen sind ausgewählt"
QString NewsletterCountLine(int selectedCount, int entries);
// The text of "&Infos..." before MsgTextFormat.
QString NewsletterInfoText(int checked, int entries, qint64 bodySize);
