#include "office/OrderStatistics.h"

#include "common/HtmlNumbers.h"
#include "common/NameCase.h"
#include "common/TokenList.h"
#include "env/Folders.h"
#include "env/NameCapitalize.h"
#include "env/SoundPlay.h"
#include "env/ini/Ini.h"
#include "maintenance/JobFrame.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QCoreApplication>
#include <QProcess>

#include <QDate>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace {

constexpr int kColumns = 20;
constexpr int kLinesExamined = 99;

const std::array<QString, 7> kArticleWords = {QStringLiteral("verzalen"),     QStringLiteral("merkan"),
                                              QStringLiteral("dornik"),       QStringLiteral("solvik"),
                                              QStringLiteral("korvinspaket"), QStringLiteral("terbel"),
                                              QStringLiteral("hullan")};
const qsizetype kShortestArticleWord =
    std::min_element(kArticleWords.begin(), kArticleWords.end(), [](const QString& a, const QString& b) {
        return a.size() < b.size();
    })->size();

// The small words of NameCapitalize stand between blanks, and the values
// hold none: the plain capitals give the same text without the settings read.
// A value without letters (dates, numbers, amounts) comes back as it is.
QString capitalized(const QString& value) {
    if (std::none_of(value.begin(), value.end(), [](QChar c) { return c.isLetter(); })) return value;
    return value.contains(u' ') ? NameCapitalize(value) : ProperCase(value);
}

// Digits with at most one point between digits, read as the C number reader
// reads them: up to 15 digits are one whole number that a power of ten
// divides exactly rounded, which is the nearest double as the reader gives it.
double plainNumber(QStringView text) {
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const qsizetype point = text.indexOf(u'.');
    const qsizetype decimals = point < 0 ? 0 : text.size() - point - 1;
    if (text.size() - (point < 0 ? 0 : 1) > 15) return text.toDouble();
    qint64 whole = 0;
    for (const QChar c : text)
        if (c != u'.') whole = whole * 10 + (c.unicode() - u'0');
    return double(whole) / kPowersOfTen[decimals];
}

// Format "0.00" with the German comma: halves of a cent rounded away from
// zero, no thousands separator.
QString amount(const QString& token) {
    // Nearly every amount is digits with at most one point between digits,
    // which NumberParse reads as the plain number: no detour through it.
    const QStringView text = QStringView(token).mid(4);
    const qsizetype point = text.indexOf(u'.');
    const auto digits = [](QStringView v) {
        return !v.isEmpty() &&
               std::all_of(v.begin(), v.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    const bool plain = point < 0 ? digits(text) : digits(text.left(point)) && digits(text.mid(point + 1));
    const double value = double(float(plain ? plainNumber(text) : NumberParse(token.mid(4))));
    const double cents = std::round(value * 100.0);
    // Whole cents of any amount an order holds are written as the digits they
    // are, which is what the number formatting gives for them; zero (which
    // may carry a sign), huge amounts and what is no number take its way.
    if (cents != 0.0 && std::abs(cents) < 1e12) {
        const qint64 whole = qint64(std::abs(cents));
        QString text = cents < 0 ? QStringLiteral("-") : QString();
        text += QString::number(whole / 100);
        text += u',';
        text += QChar(u'0' + int(whole % 100 / 10));
        text += QChar(u'0' + int(whole % 10));
        return text;
    }
    return QString::number(cents / 100.0, 'f', 2).replace(u'.', u',');
}

// IsDate is dear (it builds a local time), so the usual "dd.mm.yyyy" is
// checked here and other tokens go to it only when they hold a digit.
bool isDate(const QString& token) {
    const auto digit = [&](int i) { return token.at(i).isDigit() ? token.at(i).digitValue() : -1; };
    if (token.size() == 10 && token.at(2) == u'.' && token.at(5) == u'.') {
        const int d[] = {digit(0), digit(1), digit(3), digit(4), digit(6), digit(7), digit(8), digit(9)};
        if (std::all_of(std::begin(d), std::end(d), [](int v) { return v >= 0; }) && d[4] > 0)
            return QDate::isValid(d[4] * 1000 + d[5] * 100 + d[6] * 10 + d[7], d[2] * 10 + d[3],
                                  d[0] * 10 + d[1]);
    }
    return std::any_of(token.begin(), token.end(), [](QChar c) { return c.isDigit(); }) && IsDate(token);
}

// QString::toLower; an ASCII line, where the two agree, through LCase's
// table-free way.
QString lowered(const QString& line) {
    if (!std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 128; }))
        return line.toLower();
    return LCase(line);
}

// The row of one lower-cased order line, or "" when it is none.
QString rowOfLine(const QString& line, const QString& gender, const QString& failed) {
    // Without a token that begins with "+" the line is no order line.
    if (!line.contains(u'+')) return {};
    TokensSplit(line, QStringLiteral(" "));
    if (TokenCount < 1 || !isDate(TokenList[1])) return {};
    std::array<QString, kColumns> col;
    col[0] = TokenList[1];
    for (int t = 1; t <= TokenCount; ++t) {
        const QString& token = TokenList[t];
        // Each mark begins with its own character (a split gives no empty token).
        switch (token.front().unicode()) {
        case u'+':
            col[1] = token.mid(1, 255);
            break;
        case u'(':
            if (token == QLatin1String("(online)")) col[2] = QStringLiteral("Online");
            if (token == QLatin1String("(online;shareit)")) col[2] = QStringLiteral("Shareit");
            break;
        case u'%':
            col[3] = token.mid(1);
            break;
        case u'$':
            if (token.startsWith(QLatin1String("$:"))) col[5] = token.mid(2);
            break;
        case u'e':
            if (token.startsWith(QLatin1String("ein:"))) col[6] = amount(token);
            break;
        case u'a':
            if (token.startsWith(QLatin1String("aus:"))) col[7] = amount(token);
            break;
        case u'w':
            if (token.startsWith(QLatin1String("werb:"))) col[8] = token.mid(5);
            break;
        default:
            break;
        }
        // The words of one token are joined by ";", and so are those of
        // later tokens to the ones before.
        QString words;
        // A token shorter than every word holds none.
        if (token.size() >= kShortestArticleWord)
            for (const QString& word : kArticleWords)
                if (token.size() >= word.size() && token.contains(word)) words += word + u';';
        if (!words.isEmpty()) {
            words.chop(1);
            col[4] += (col[4].isEmpty() ? QString() : QStringLiteral(";")) + words;
        }
    }
    col[9] = gender;
    col[10] = failed;
    if (col[0].isEmpty() || col[1].isEmpty()) return {};
    QString row;
    row.reserve(128);
    for (int i = 0; i < kColumns; ++i) {
        // Entry, sex and failure mark are written as they are set, already in their case.
        row += i == 2 || i == 9 || i == 10 ? col[i] : capitalized(col[i]);
        row += u'\t';
    }
    row += QStringLiteral("1\t");
    return row;
}

// Fields 0, 11 and 21 of a record line in one pass, the remarks with its
// stored "°°" as CR LF.
struct StatisticsFields {
    QString category, remarks, salutation;
};
StatisticsFields fieldsOf(const QString& line) {
    StatisticsFields f;
    qsizetype start = 0;
    for (int field = 0; field <= FieldSalutation; ++field) {
        qsizetype end = line.indexOf(u'\t', start);
        if (end < 0) end = line.size();
        if (field == FieldCategory) f.category = line.mid(start, end - start);
        if (field == FieldRemarks)
            f.remarks = line.mid(start, end - start).replace(QStringLiteral("°°"), QStringLiteral("\r\n"));
        if (field == FieldSalutation) f.salutation = line.mid(start, end - start);
        if (end >= line.size()) break;
        start = end + 1;
    }
    return f;
}

} // namespace

QString OrderStatisticsHeader() {
    return QStringLiteral("Datum\tAuftrag\tEingang\tAusgang\tProgramm\tBezahlung\tEinnahmen\tAusgaben\t"
                          "Werbung\tGeschlecht\tFehler (=!!!)");
}

QStringList OrderStatisticsRows(const QString& category, const QString& remarks, const QString& salutation) {
    QStringList rows;
    if (!Trim(category).isEmpty()) return rows;
    QString gender;
    if (salutation.startsWith(QLatin1String("Herr")))
        gender = QStringLiteral("Männlich");
    else if (salutation.startsWith(QLatin1String("Frau")))
        gender = QStringLiteral("Weiblich");
    const QString failed = remarks.contains(QLatin1String("!!!")) ? QStringLiteral("1") : QStringLiteral("0");
    const int count = std::min(TokensSplit(remarks, QStringLiteral("\r\n")), kLinesExamined);
    QStringList lines;
    lines.reserve(count);
    // A line without a "+" is no order line (rowOfLine): it is not lowered for nothing.
    for (int i = 1; i <= count; ++i)
        if (TokenList[i].contains(u'+')) lines.push_back(lowered(TokenList[i]));
    for (const QString& line : lines) {
        QString row = rowOfLine(line, gender, failed);
        if (!row.isEmpty()) rows.push_back(std::move(row));
    }
    return rows;
}

QStringList OrderStatisticsRowsOfLine(const QString& recordLine) {
    const StatisticsFields f = fieldsOf(recordLine);
    return OrderStatisticsRows(f.category, f.remarks, f.salutation);
}

void mnuVertriebAuftragsStatistik_Click() {
    if (JobFrame::running()) return;
    AddressWindow& w = addressWindow();
    const QString path = paths::join(TempFolder(), QStringLiteral("V-Statistik.txt"));
    bool written = false;
    {
        JobFrame frame(QStringLiteral("Prüfe Adressen...."), true);
        RecordList& list = w.Liste();
        QStringList out{OrderStatisticsHeader()};
        const int total = list.ListCount();
        for (int i = 0; i < total; ++i) {
            out += OrderStatisticsRowsOfLine(list.List(i));
            if (i == 0) {
                // The first address lets pending events through at once, so
                // that an Escape typed before the run stops it here.
                QCoreApplication::processEvents();
                frame.setRunningText(QStringLiteral("Prüfe Adressen..."));
            }
            if (frame.addressDone(i + 1, total)) break;
        }
        try {
            textfile::writeLines(path, out);
            written = true;
        } catch (const VbError& e) {
            MsgBox(QStringLiteral("Die Statistik-Datei '") + path +
                       QStringLiteral("' konnte nicht geschrieben werden:\n") + e.description(),
                   vbExclamation, QStringLiteral("Statistik aller Aufträge"));
        }
    }
    if (written) {
        QStringList args = shell::splitCommand(
            Trim(IniRead(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("xls"), QString())));
        // No spreadsheet program, or one that does not start: the file stays
        // written for the user to open.
        if (!args.isEmpty()) {
            const QString program = paths::fromStored(args.takeFirst());
            args.push_back(path);
            QProcess::startDetached(program, args);
        }
    }
    w.photoShow();
    w.status(QStringLiteral("Bereit"));
    SoundPlay(QStringLiteral("#SystemExclamation"));
}
