/*
 * Checks the encoding of mail header values, the form of mailboxes and the splitting of address
 * lists. Encoded values are turned back by decodedWords and compared with what was typed, while
 * plain ones are compared directly. Every value is also tested for its line breaks and line
 * lengths.
 */
#include "services/MailHeaders.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The text of a header value back from its encoded words.
QString decodedWords(const QByteArray& value) {
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?="));
    // Bytes of all words are joined before decoding, so the result does not depend on where a
    // multi-byte character was divided.
    QByteArray bytes;
    auto it = word.globalMatch(QString::fromLatin1(value));
    while (it.hasNext())
        bytes += QByteArray::fromBase64(it.next().captured(1).toLatin1());
    return QString::fromUtf8(bytes);
}

} // namespace

TEST(MailHeaders, ValuesArriveAsTypedAndStayOnTheirLine) {
    // 119 bytes in UTF-8, with characters of two, three and four bytes, too many for one line of
    // 75.
    const QString longText = QString(40, u'ä') + QStringLiteral("€ 𝄞 ") + QString(30, u'x');
    const struct {
        QString text;
        bool encoded;
        QString arrives;
    } cases[] = {
        {"Hallo Welt", false, "Hallo Welt"},
        {"Grüße", true, "Grüße"},
        {"Zeile 1\r\nBcc: fremd@example.org", false, "Zeile 1  Bcc: fremd@example.org"},
        {"a\tb\x01"
         "c\x7f",
         false, "a b c "},
        {"=?UTF-8?B?SGFsbG8=?=", true, "=?UTF-8?B?SGFsbG8=?="},
        {longText, true, longText},
    };
    for (const auto& c : cases) {
        const QByteArray value = HeaderValueEncode(c.text);
        // Finds any break other than CR LF followed by a blank. Such a break would let typed text
        // start a header of its own.
        EXPECT_FALSE(
            QString::fromLatin1(value).contains(QRegularExpression(QStringLiteral("\r(?!\n )|(?<!\r)\n"))))
            << value.constData();
        // Trimming drops the CR and the folding blank, which do not count towards the 75.
        for (const QByteArray& line : value.split('\n'))
            EXPECT_LE(line.trimmed().size(), 75) << value.constData();
        if (c.encoded)
            EXPECT_EQ(decodedWords(value), c.arrives) << c.text.toStdString();
        else
            EXPECT_EQ(QString::fromUtf8(value), c.arrives);
    }
}

TEST(MailHeaders, MailboxesAndAddressLists) {
    EXPECT_EQ(HeaderMailbox({}, QStringLiteral(" a@example.org ")), QByteArray("a@example.org"));
    // Quotes and backslashes in a name are escaped inside the quoted form.
    EXPECT_EQ(HeaderMailbox(QStringLiteral("Anna \"A\" \\ B"), QStringLiteral("a@example.org")),
              QByteArray("\"Anna \\\"A\\\" \\\\ B\" <a@example.org>"));
    EXPECT_TRUE(
        HeaderMailbox(QStringLiteral("Jürgen"), QStringLiteral("j@example.org")).startsWith("=?UTF-8?B?"));
    // Comma and semicolon both separate, and empty pieces are dropped.
    EXPECT_EQ(AddressListSplit(QStringLiteral(" a@x.de, b@y.de;;c@z.de ;")),
              QStringList({QStringLiteral("a@x.de"), QStringLiteral("b@y.de"), QStringLiteral("c@z.de")}));
    EXPECT_TRUE(AddressListSplit(QStringLiteral(" ; , ")).isEmpty());
}
