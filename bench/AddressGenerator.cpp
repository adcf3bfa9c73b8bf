#include "AddressGenerator.h"

#include "platform/TextFile.h"

#include <QDate>

#include <random>

namespace bench {

namespace {

const QStringList kSurnames = {
    QStringLiteral("Müller"),  QStringLiteral("Schmidt"), QStringLiteral("Schneider"),
    QStringLiteral("Fischer"), QStringLiteral("Weiß"),    QStringLiteral("Schäfer"),
    QStringLiteral("Köhler"),  QStringLiteral("Groß"),    QStringLiteral("Löffler"),
    QStringLiteral("Jäger"),   QStringLiteral("Krüger"),  QStringLiteral("Hoffmann"),
    QStringLiteral("Böhm"),    QStringLiteral("Strauß"),  QStringLiteral("Becker"),
    QStringLiteral("Wagner")};
const QStringList kFirstNames = {
    QStringLiteral("Jürgen"), QStringLiteral("Günther"),    QStringLiteral("Anna"),   QStringLiteral("Jörg"),
    QStringLiteral("Käthe"),  QStringLiteral("Björn"),      QStringLiteral("Sören"),  QStringLiteral("Maria"),
    QStringLiteral("Ute"),    QStringLiteral("Hans-Peter"), QStringLiteral("Gisela"), QStringLiteral("Uwe")};
const QStringList kStreets = {QStringLiteral("Hauptstraße"),        QStringLiteral("Bahnhofstr."),
                              QStringLiteral("Am Mühlbach"),        QStringLiteral("Schloßallee"),
                              QStringLiteral("Gartenweg"),          QStringLiteral("Lindenstraße"),
                              QStringLiteral("Große Bäckerstraße"), QStringLiteral("Kirchplatz")};
struct Town {
    const char* postcode;
    const char* name;
    const char* area;
};
const Town kTowns[] = {{"10115", "Berlin", "030"},    {"80331", "München", "089"},
                       {"50667", "Köln", "0221"},     {"20095", "Hamburg", "040"},
                       {"01067", "Dresden", "0351"},  {"90402", "Nürnberg", "0911"},
                       {"99084", "Erfurt", "0361"},   {"37073", "Göttingen", "0551"},
                       {"79098", "Freiburg", "0761"}, {"24103", "Kiel", "0431"}};
const QStringList kBanks = {QStringLiteral("Sparkasse Köln"), QStringLiteral("Volksbank Mittelhessen"),
                            QStringLiteral("Deutsche Bank"), QStringLiteral("Commerzbank Nürnberg")};
const QStringList kCategories = {QStringLiteral("Kunde"), QStringLiteral("Privat"),
                                 QStringLiteral("Lieferant"), QStringLiteral("Verein"), QString()};

QString ascii(QString s) {
    s.replace(QStringLiteral("ä"), QStringLiteral("ae")).replace(QStringLiteral("ö"), QStringLiteral("oe"));
    s.replace(QStringLiteral("ü"), QStringLiteral("ue")).replace(QStringLiteral("ß"), QStringLiteral("ss"));
    s.replace(QStringLiteral("Ä"), QStringLiteral("Ae")).replace(QStringLiteral("Ö"), QStringLiteral("Oe"));
    s.replace(QStringLiteral("Ü"), QStringLiteral("Ue"));
    return s.toLower();
}

} // namespace

QStringList generateRecords(int count, unsigned seed) {
    std::mt19937 rng(seed);
    auto pick = [&](const QStringList& l) { return l.at(int(rng() % l.size())); };
    auto digits = [&](int n) {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + int(rng() % 10));
        return s;
    };
    const QDate base(1990, 1, 1);
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Town& t = kTowns[rng() % std::size(kTowns)];
        QStringList f(36);
        f[0] = pick(kCategories);
        f[1] = pick(kSurnames);
        f[2] = pick(kFirstNames);
        f[3] = pick(kStreets) + u' ' + QString::number(1 + rng() % 120);
        f[4] = QString::fromLatin1(t.postcode);
        f[5] = QString::fromUtf8(t.name);
        f[6] = (rng() % 10 == 0) ? QStringLiteral("A") : QString();
        f[7] = QString::fromLatin1(t.area) + u' ' + digits(6);
        if (rng() % 3 == 0) f[8] = QString::fromLatin1(t.area) + u' ' + digits(6);
        f[11] =
            (rng() % 4 == 0) ? QStringLiteral("Rückruf erbeten°°Termin im März €50 Anzahlung") : QString();
        f[12] = QStringLiteral("0171 ") + digits(7);
        f[14] = ascii(f[2]) + u'.' + ascii(f[1]) + QStringLiteral("@example.de");
        f[15] = base.addDays(int(rng() % 9000)).toString(QStringLiteral("dd.MM.yyyy"));
        f[16] = base.addDays(int(rng() % 9000)).toString(QStringLiteral("dd.MM.yyyy"));
        if (rng() % 2 == 0) {
            f[17] = QStringLiteral("DE") + digits(20);
            f[18] = QStringLiteral("COLSDE33XXX");
            f[19] = pick(kBanks);
        }
        f[20] = QDate(1940 + int(rng() % 60), 1 + int(rng() % 12), 1 + int(rng() % 28))
                    .toString(QStringLiteral("dd.MM.yyyy"));
        f[21] = (rng() % 2) ? QStringLiteral("Herrn") : QStringLiteral("Frau");
        f[23] = QString::number(100000 + i);
        QString line;
        for (const auto& field : f) {
            line += field;
            line += u'\t';
        }
        out << line;
    }
    return out;
}

QString writeAddressFile(const QString& path, int count, unsigned seed) {
    QStringList lines{QStringLiteral("..Adressen")};
    lines << generateRecords(count, seed);
    textfile::writeLines(path, lines);
    return path;
}

} // namespace bench
