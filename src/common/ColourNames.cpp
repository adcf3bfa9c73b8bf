#include "common/ColourNames.h"

#include "platform/VbRuntime.h"

#include <QHash>

#include <cmath>

namespace {

struct Rgb {
    const char16_t* name;
    int red, green, blue;
};

// The 16 colours of the classic text-mode palette in its order, under German
// names ("weiß" is its light grey, "hellweiß" white), and two of the house.
const Rgb kBasic[] = {
    {u"schwarz", 0, 0, 0},
    {u"blau", 0, 0, 128},
    {u"grün", 0, 128, 0},
    {u"cyan", 0, 128, 128},
    {u"rot", 128, 0, 0},
    {u"magenta", 128, 0, 128},
    {u"gelb", 128, 128, 0},
    {u"weiß", 192, 192, 192},
    {u"grau", 128, 128, 128},
    {u"hellblau", 0, 0, 255},
    {u"hellgrün", 0, 255, 0},
    {u"hellcyan", 0, 255, 255},
    {u"hellrot", 255, 0, 0},
    {u"hellmagenta", 255, 0, 255},
    {u"hellgelb", 255, 255, 0},
    {u"hellweiß", 255, 255, 255},
    {u"schneeweiß", 255, 255, 255},
    {u"korvinorange", 255, 153, 51},
    {u"korvingrau", 102, 102, 102},
};

struct Ral {
    int number;
    const char16_t* name;
    const char16_t* otherName;
    int red, green, blue;
};

const Ral kRal[] = {
    {1000, u"grünbeige", nullptr, 210, 177, 148},     {1001, u"beige", nullptr, 212, 168, 146},
    {1002, u"sandgelb", nullptr, 217, 167, 125},      {1004, u"goldgelb", nullptr, 229, 157, 34},
    {1005, u"honiggelb", nullptr, 207, 145, 40},      {1006, u"maisgelb", nullptr, 227, 145, 26},
    {1007, u"chromgelb", nullptr, 233, 140, 26},      {1011, u"braunbeige", nullptr, 182, 129, 100},
    {1012, u"zitronengelb", nullptr, 222, 171, 72},   {1013, u"perlweiß", nullptr, 233, 201, 207},
    {1014, u"elfenbein", nullptr, 227, 187, 166},     {1015, u"hellelfenbein", nullptr, 236, 198, 193},
    {1016, u"schwefelgelb", nullptr, 243, 211, 87},   {1017, u"safrangelb", nullptr, 245, 166, 99},
    {1018, u"zinkgelb", nullptr, 251, 198, 81},       {1019, u"graubeige", nullptr, 175, 140, 136},
    {1020, u"olivgelb", nullptr, 170, 141, 116},      {1021, u"kadmiumgelb", u"rapsgelb", 243, 179, 0},
    {1024, u"ockergelb", nullptr, 190, 143, 97},      {1027, u"currygelb", nullptr, 174, 131, 57},
    {1028, u"melonengelb", nullptr, 255, 156, 0},     {1032, u"ginstergelb", nullptr, 228, 161, 50},
    {2000, u"gelborange", nullptr, 220, 111, 50},     {2001, u"rotorange", nullptr, 193, 78, 64},
    {2002, u"blutorange", nullptr, 197, 57, 64},      {2003, u"pastellorange", nullptr, 249, 119, 72},
    {2004, u"reinorange", nullptr, 230, 82, 57},      {2008, u"hellrotorange", nullptr, 237, 106, 64},
    {3000, u"feuerrot", nullptr, 177, 45, 66},        {3002, u"karminrot", nullptr, 167, 40, 66},
    {3003, u"rubinrot", nullptr, 149, 40, 66},        {3004, u"purpurrot", nullptr, 128, 49, 69},
    {3005, u"weinrot", nullptr, 111, 53, 69},         {3007, u"schwarzrot", nullptr, 89, 60, 69},
    {3009, u"oxidrot", nullptr, 123, 66, 72},         {3011, u"braunrot", nullptr, 134, 53, 66},
    {3012, u"beigerot", nullptr, 205, 130, 125},      {3013, u"tomatenrot", nullptr, 163, 57, 69},
    {3014, u"altrosa", nullptr, 210, 107, 130},       {3015, u"hellrosa", nullptr, 225, 149, 177},
    {3016, u"korallenrot", nullptr, 177, 69, 74},     {3017, u"rose", nullptr, 210, 78, 108},
    {3018, u"erdbeerrot", nullptr, 208, 60, 94},      {3022, u"lachsrot", nullptr, 213, 101, 102},
    {3027, u"himbeerrot", nullptr, 185, 40, 85},      {4001, u"rotlila", nullptr, 148, 95, 144},
    {4002, u"rotviolett", nullptr, 156, 66, 97},      {4003, u"erikaviolett", nullptr, 207, 88, 153},
    {4004, u"bordeauxviolett", nullptr, 123, 49, 83}, {4005, u"blaulila", nullptr, 141, 101, 165},
    {4007, u"purpurviolett", nullptr, 99, 60, 85},    {5000, u"violettblau", nullptr, 77, 86, 127},
    {5001, u"grünblau", nullptr, 64, 80, 117},        {5002, u"ultramarinblau", nullptr, 64, 66, 139},
    {5003, u"saphirblau", nullptr, 67, 69, 105},      {5004, u"schwarzblau", nullptr, 67, 60, 74},
    {5007, u"brillantblau", nullptr, 87, 101, 151},   {5008, u"graublau", nullptr, 77, 73, 92},
    {5009, u"azurblau", nullptr, 70, 95, 134},        {5010, u"enzianblau", nullptr, 50, 80, 141},
    {5011, u"stahlblau", nullptr, 64, 63, 85},        {5012, u"lichtblau", nullptr, 77, 128, 193},
    {5013, u"kobaltblau", nullptr, 67, 66, 103},      {5014, u"taubenblau", nullptr, 123, 122, 164},
    {5015, u"himmelblau", nullptr, 58, 115, 186},     {5018, u"türkisblau", nullptr, 75, 132, 154},
    {5019, u"capriblau", nullptr, 58, 93, 146},       {5020, u"ozeanblau", nullptr, 54, 76, 99},
    {5021, u"wasserblau", nullptr, 41, 116, 139},     {5022, u"nachtblau", nullptr, 75, 63, 106},
    {6000, u"patinagrün", nullptr, 87, 119, 116},     {6001, u"smaragdgrün", nullptr, 77, 111, 79},
    {6002, u"laubgrün", nullptr, 77, 100, 74},        {6003, u"olivgrün", nullptr, 99, 92, 83},
    {6004, u"blaugrün", nullptr, 61, 80, 92},         {6005, u"moosgrün", nullptr, 61, 80, 79},
    {6006, u"grauoliv", nullptr, 85, 76, 79},         {6007, u"flaschengrün", nullptr, 75, 71, 72},
    {6008, u"braungrün", nullptr, 79, 69, 69},        {6009, u"tannengrün", nullptr, 70, 71, 72},
    {6010, u"grasgrün", nullptr, 93, 114, 81},        {6011, u"resedagrün", nullptr, 123, 127, 108},
    {6012, u"schwarzgrün", nullptr, 75, 76, 83},      {6013, u"schilfgrün", nullptr, 139, 121, 108},
    {6014, u"gelboliv", nullptr, 93, 78, 76},         {6015, u"schwarzoliv", nullptr, 83, 76, 79},
    {6016, u"türkisgrün", nullptr, 46, 110, 102},     {6017, u"maigrün", nullptr, 101, 135, 87},
    {6018, u"gelbgrün", nullptr, 112, 154, 87},       {6019, u"weißgrün", nullptr, 196, 195, 184},
    {6020, u"chromoxidgrün", nullptr, 83, 82, 79},    {6021, u"blassgrün", nullptr, 151, 152, 135},
    {6022, u"braunoliv", nullptr, 83, 71, 69},        {6025, u"farngrün", nullptr, 110, 115, 81},
    {6026, u"opalgrün", nullptr, 34, 98, 100},        {6027, u"lichtgrün", nullptr, 144, 175, 192},
    {6028, u"kieferngrün", nullptr, 79, 93, 92},      {6029, u"minzgrün", nullptr, 34, 114, 89},
    {7000, u"fehgrau", nullptr, 141, 132, 155},       {7001, u"silbergrau", nullptr, 158, 145, 169},
    {7002, u"olivgrau", nullptr, 145, 124, 118},      {7003, u"moosgrau", nullptr, 135, 119, 122},
    {7005, u"mausgrau", nullptr, 128, 115, 126},      {7006, u"beigegrau", nullptr, 132, 108, 109},
    {7008, u"khakigrau", nullptr, 131, 103, 89},      {7009, u"grüngrau", nullptr, 110, 100, 103},
    {7010, u"zeltgrau", nullptr, 107, 97, 105},       {7011, u"eisengrau", nullptr, 105, 97, 112},
    {7012, u"basaltgrau", nullptr, 110, 100, 114},    {7013, u"braungrau", nullptr, 107, 90, 89},
    {7015, u"schiefergrau", nullptr, 102, 92, 109},   {7016, u"anthrazitgrau", nullptr, 83, 78, 90},
    {7021, u"schwarzgrau", nullptr, 79, 71, 81},      {7022, u"umbragrau", nullptr, 98, 86, 92},
    {7023, u"betongrau", nullptr, 143, 127, 134},     {7024, u"graphitgrau", nullptr, 94, 84, 99},
    {7026, u"granitgrau", nullptr, 83, 80, 94},       {7030, u"steingrau", nullptr, 159, 138, 146},
    {7031, u"blaugrau", nullptr, 114, 108, 126},      {7032, u"kieselgrau", nullptr, 194, 170, 174},
    {7033, u"zementgrau", nullptr, 142, 129, 131},    {7034, u"gelbgrau", nullptr, 160, 135, 127},
    {7035, u"lichtgrau", nullptr, 209, 187, 206},     {7036, u"platingrau", nullptr, 165, 143, 159},
    {7037, u"staubgrau", nullptr, 142, 126, 140},     {7038, u"achatgrau", nullptr, 187, 167, 179},
    {7039, u"quarzgrau", nullptr, 125, 108, 114},     {8000, u"grünbraun", nullptr, 149, 111, 85},
    {8001, u"ockerbraun", nullptr, 164, 104, 72},     {8003, u"lehmbraun", nullptr, 142, 88, 69},
    {8004, u"kupferbraun", nullptr, 153, 82, 76},     {8007, u"rehbraun", nullptr, 125, 80, 69},
    {8008, u"olivbraun", nullptr, 128, 88, 72},       {8011, u"nussbraun", nullptr, 108, 71, 69},
    {8012, u"rotbraun", nullptr, 117, 66, 72},        {8014, u"sepiabraun", nullptr, 94, 71, 72},
    {8015, u"kastanienbraun", nullptr, 112, 66, 69},  {8016, u"mahagonibraun", nullptr, 99, 66, 69},
    {8017, u"schokoladenbraun", nullptr, 93, 66, 72}, {8019, u"graubraun", nullptr, 87, 71, 79},
    {8022, u"schwarzbraun", nullptr, 70, 60, 66},     {8023, u"orangebraun", nullptr, 173, 95, 72},
    {8024, u"beigebraun", nullptr, 135, 92, 83},      {8025, u"blassbraun", nullptr, 132, 95, 92},
    {9001, u"cremeweiß", nullptr, 240, 208, 221},     {9002, u"grauweiß", nullptr, 224, 198, 213},
    {9005, u"tiefschwarz", nullptr, 67, 60, 66},      {9010, u"reinweiß", nullptr, 247, 217, 237},
    {9011, u"graphitschwarz", nullptr, 70, 60, 69},   {9018, u"papyrusweiß", nullptr, 210, 190, 207},
};
constexpr qint32 rgb(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

// "-12.5", "255", "12abc" -> 12, "&hff0000"; a text without a leading number is 0.
double leadingNumber(const QString& text) {
    if (text.startsWith(QStringLiteral("&h"))) {
        double value = 0;
        for (qsizetype i = 2; i < text.size(); ++i) {
            const int digit = QStringLiteral("0123456789abcdef").indexOf(text.at(i));
            if (digit < 0) break;
            value = value * 16 + digit;
        }
        return value;
    }
    qsizetype i = 0;
    const bool negative = text.startsWith(u'-');
    if (negative) ++i;
    const qsizetype digitsStart = i;
    while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9')
        ++i;
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9')
            ++i;
    }
    bool ok = false;
    const double value = text.mid(digitsStart, i - digitsStart).toDouble(&ok);
    if (!ok) return 0;
    return negative ? -value : value;
}

} // namespace

const std::vector<ColorName>& ColorNames() {
    static const std::vector<ColorName> table = [] {
        std::vector<ColorName> names;
        for (const Rgb& c : kBasic)
            names.push_back({QString::fromUtf16(c.name), rgb(c.red, c.green, c.blue)});
        for (int step = 0; step <= 100; ++step) {
            const int level = (25500 - 255 * step + 50) / 100;
            names.push_back({QStringLiteral("grau %1%").arg(step), rgb(level, level, level)});
        }
        for (const Ral& c : kRal) {
            names.push_back({QString::fromUtf16(c.name), rgb(c.red, c.green, c.blue)});
            if (c.otherName) names.push_back({QString::fromUtf16(c.otherName), rgb(c.red, c.green, c.blue)});
        }
        for (const Ral& c : kRal)
            names.push_back({QStringLiteral("ral %1").arg(c.number), rgb(c.red, c.green, c.blue)});
        return names;
    }();
    return table;
}

qint32 ColorFromName(const QString& text) {
    static const QHash<QString, qint32> byName = [] {
        QHash<QString, qint32> map;
        for (const ColorName& c : ColorNames())
            map.insert(c.name, c.value);
        return map;
    }();
    const QString key = Trim(LCase(text));
    const auto named = byName.constFind(key);
    if (named != byName.constEnd()) return *named;
    const double number = leadingNumber(key);
    // Above the range of a colour value the text names no colour either.
    if (!(number > 0) || number > 2147483647.0) return 0;
    return qint32(std::nearbyint(number));
}
