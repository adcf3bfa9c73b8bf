// Addresses through our vCard writer and back through our reader, and the
// same cards read by an independent reader (python3-vobject): line breaks,
// the characters that escape, umlauts and the euro, long values that need
// soft line breaks, several phones.
#include "ExchangeFixture.h"
#include "exchange/VcardReader.h"
#include "exchange/VcardWriter.h"
#include "records/AddressFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace {

using Address = std::vector<std::pair<int, QString>>;

const QString kLong =
    QStringLiteral("Sehr lange Zusatzzeile mit Umlauten äöü und noch mehr Text, damit die Zeile "
                   "über 76 Zeichen hinausgeht\r\nund eine zweite Zeile ");

const struct {
    const char* name;
    Address fields;
} kAddresses[] = {
    {"umlauts and the euro",
     {{1, QStringLiteral("Müller")},
      {2, QStringLiteral("Jürgen")},
      {21, QStringLiteral("Herr")},
      {10, QStringLiteral("Müller & Söhne „Bau“ 5 €")},
      {3, QStringLiteral("Hauptstraße 5")},
      {5, QStringLiteral("Köln")},
      {4, QStringLiteral("50667")},
      {6, QStringLiteral("Österreich")},
      {20, QStringLiteral("01.02.1980")},
      {14, QStringLiteral("juergen@example.de")},
      {22, QStringLiteral("www.example.de")}}},
    {"line breaks",
     {{1, QStringLiteral("Schulz")},
      {2, QStringLiteral("Anna\r\nMaria")},
      {21, QStringLiteral("Frau")},
      {3, QStringLiteral("c/o Schulz\r\nGroße Straße 1")},
      {5, QStringLiteral("Bremen")},
      {4, QStringLiteral("28195")},
      {6, QStringLiteral("D")},
      {10, kLong}}},
    {"characters that escape",
     {{1, QStringLiteral("Back\\slash; Semi")},
      {2, QStringLiteral("Komma, Punkt")},
      {21, QStringLiteral("Dr.;Prof.")},
      {10, QStringLiteral("A & B \\ C;D,E")},
      {3, QStringLiteral("Weg 1, Hinterhaus; links")},
      {5, QStringLiteral("Bremen; Nord")},
      {4, QStringLiteral("28195")},
      {6, QStringLiteral("Land\\")},
      {14, QStringLiteral("a.b@example.de")},
      {22, QStringLiteral("http://example.de/?a=1;b=2,3")}}},
    {"several phones",
     {{1, QStringLiteral("Telefon")},
      {7, QStringLiteral("0421 1")},
      {13, QStringLiteral("0421 2, Durchwahl 3")},
      {12, QStringLiteral("0171 4")},
      {8, QStringLiteral("0421;5")},
      {20, QStringLiteral("29.02.2000")}}},
    // Windows-1252 bytes that happen to be valid UTF-8: read by their character set.
    {"bytes that read as UTF-8", {{1, QStringLiteral("MÃ¼ller")}, {5, QStringLiteral("KÃ¶ln")}}},
    {"only a name", {{1, QStringLiteral("Meier")}}},
};

// The fields the writer carries and where the reader puts them back: the
// data phone goes out as the work phone and comes back as phone 2.
const std::pair<int, int> kCarried[] = {{1, 1}, {2, 2},   {21, 21}, {10, 10}, {3, 3},
                                        {5, 5}, {4, 4},   {6, 6},   {7, 7},   {12, 12},
                                        {8, 8}, {14, 14}, {20, 20}, {22, 22}, {13, 24}};

class VcardRoundTripTest : public ExchangeTest {
protected:
    QString field(const Address& a, int n) const {
        for (const auto& [f, v] : a)
            if (f == n) return v;
        return {};
    }
    QString write(const Address& a) {
        for (int i = 0; i < FieldCount; ++i)
            main->Feld(i).setText(QString());
        for (const auto& [n, v] : a)
            main->Feld(n).setText(v);
        const QString file = dir() + QStringLiteral("/karte.vcf");
        EXPECT_TRUE(vCard_Exportieren(file));
        return file;
    }
};

TEST_F(VcardRoundTripTest, OurReaderGetsBackEveryFieldOurWriterCarries) {
    for (const auto& a : kAddresses) {
        const QString file = write(a.fields);
        const int before = main->Liste().ListCount();
        vCard_Importieren(file, true);
        ASSERT_EQ(main->Liste().ListCount(), before + 1) << a.name;
        const RecordFieldArray back = RecordLineSplit(main->Liste().List(before));
        // A value longer than its box (the long supplement) comes back as far as the box takes it.
        for (const auto& [out, in] : kCarried)
            EXPECT_EQ(back[in], field(a.fields, out).left(FieldBoxLimit(in))) << a.name << ": field " << out;
    }
}

TEST_F(VcardRoundTripTest, QuotedPrintableLinesKeepToSeventySixCharacters) {
    const QByteArray bytes = readBytes(write(kAddresses[1].fields));
    // A line break as =0D=0A; a soft break where the line would pass 76 characters, never inside a code.
    EXPECT_TRUE(
        bytes.contains("\r\nADR;HOME;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:;;c/o Schulz=0D=0AGro=\r\n"
                       "=DFe Stra=DFe 1;Bremen;;28195;D;\r\n"))
        << bytes.constData();
    EXPECT_TRUE(bytes.contains("\r\nN;ENCODING=QUOTED-PRINTABLE:Schulz;Anna=0D=0AMaria;;Frau;\r\n"));
    for (const QByteArray& line : bytes.split('\n'))
        EXPECT_LE(line.size(), 77) << line.constData(); // with the CR
    // A blank that would begin a line is coded.
    EXPECT_TRUE(bytes.contains("mit=\r\n=20Umlauten")) << bytes.constData();
    // The long supplement runs over several lines, the last of them ending in an encoded blank.
    EXPECT_TRUE(bytes.contains("Zeile=20\r\n")) << bytes.constData();
    EXPECT_GE(bytes.count("=\r\n"), 2);
}

TEST_F(VcardRoundTripTest, AnIndependentReaderGetsTheSameValues) {
    for (const auto& a : kAddresses) {
        const QString file = write(a.fields);
        const QJsonObject card =
            QJsonDocument::fromJson(vobject(QStringLiteral("read"), file).toUtf8()).object();
        ASSERT_FALSE(card.isEmpty()) << a.name;
        const auto f = [&](int n) { return field(a.fields, n); };
        const QJsonObject phones = card["phones"].toObject();
        const std::pair<QString, QString> values[] = {
            {card["family"].toString(), f(1)},
            {card["given"].toString(), f(2)},
            {card["prefix"].toString(), f(21)},
            {card["fn"].toString(), (f(2) + u' ' + f(1)).trimmed()},
            {card["org"].toString(), f(10)},
            {card["street"].toString(), f(3)},
            {card["city"].toString(), f(5)},
            {card["code"].toString(), f(4)},
            {card["country"].toString(), f(6)},
            {card["email"].toString(), f(14)},
            {phones["HOME;VOICE"].toString(), f(7)},
            {phones["VOICE;WORK"].toString(), f(13)},
            {phones["CELL;VOICE"].toString(), f(12)},
            {phones["FAX;HOME"].toString(), f(8)},
            {phones["FAX;WORK"].toString(), f(8)},
            {card["urls"].toArray().last().toString(), f(22)},
            {card["bday"].toString(),
             f(20).isEmpty() ? QString() : f(20).right(4) + f(20).mid(3, 2) + f(20).left(2)},
        };
        for (size_t i = 0; i < std::size(values); ++i)
            EXPECT_EQ(values[i].first, values[i].second) << a.name << ": value " << i;
    }
}

} // namespace
