#include "maintenance/AddressStatistics.h"

#include "common/MessageText.h"
#include "common/NumberFormat.h"
#include "env/ini/Ini.h"
#include "maintenance/JobFrame.h"
#include "platform/Dialogs.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <functional>

namespace {

double share(double part, double whole) {
    return whole > 0 ? part * 100.0 / whole : 0.0;
}

// The largest count draws 42 characters.
QString bar(int count, int maximum) {
    if (maximum <= 0) return {};
    return QString(CInt(double(count) * 42.0 / double(maximum)), u'#');
}

QString chartLine(int count, int maximum, double whole) {
    return Format(share(count, whole), QStringLiteral("00.0")) + QStringLiteral(" %") +
           QStringLiteral("   |") + bar(count, maximum) + u' ' +
           NumberFormatPadded(count, QStringLiteral("0,000"));
}

// The counting pass, true when it ran to its end (not stopped by Escape).
bool countPass(const QString& startText, const std::function<void()>& count) {
    JobFrame job(startText, false);
    RecordList& liste = addressWindow().Liste();
    const int n = liste.ListCount();
    bool escaped = false;
    for (int k = 0; k < n; ++k) {
        RecordSplit(liste.List(k));
        count();
        if (job.addressDone(k + 1, n)) {
            escaped = true;
            break;
        }
    }
    job.finish();
    return !escaped;
}

void report(bool completed, const QString& text, const QString& title) {
    if (completed) MsgBox(MsgTextFormat(text), vbOKOnly | vbInformation, title);
    addressWindow().status(QStringLiteral("Bereit"));
}

} // namespace

void GenderCount(GenderCounts& counts, const QString& salutation) {
    ++counts.looked;
    const QString s = Trim(salutation).toLower();
    if (s.isEmpty()) return;
    if (s.contains(QStringLiteral("frau"))) ++counts.female;
    if (s.contains(QStringLiteral("herr"))) ++counts.male;
}

void PostcodeCount(PostcodeCounts& counts, const QString& postcode, const QString& prefix) {
    if (!Trim(postcode).isEmpty()) ++counts.withPostcode;
    QString p = postcode;
    if (!prefix.isEmpty() && p.toLower().startsWith(prefix.toLower())) p = p.mid(prefix.size());
    if (p.size() < 4 || !IsNumeric(p)) {
        ++counts.outside;
        return;
    }
    double v = 0;
    try {
        v = CDbl(p);
    } catch (const VbError&) {
        ++counts.outside;
        return;
    }
    if (!(v > 0 && v < 99999)) return;
    ++counts.scheme;
    if (p[0] >= u'0' && p[0] <= u'9') ++counts.byDigit[size_t(p[0].unicode() - u'0')];
}

QString GenderReportText(const GenderCounts& counts, const QString& fileTitle) {
    const int sum = counts.female + counts.male;
    const int maximum = qMax(counts.female, counts.male);
    QString text = QStringLiteral("Verteilung der Geschlechter innerhalb der Adressdatei »") + fileTitle +
                   QStringLiteral("«.~~");
    const std::array<std::pair<QString, int>, 2> rows = {
        std::pair{QStringLiteral("Weiblich   "), counts.female},
        std::pair{QStringLiteral("Männlich  "), counts.male}};
    for (const auto& [label, count] : rows)
        text += label + QStringLiteral("~  ") + chartLine(count, maximum, sum) + QStringLiteral(" x~") + u'~';
    text += QStringLiteral("~Erfasst sind ") + Format(double(counts.looked), QStringLiteral("#,##0")) +
            QStringLiteral(" Adressen.~") + Format(double(sum), QStringLiteral("#,##0")) +
            QStringLiteral(" (=") + Format(share(sum, counts.looked), QStringLiteral("0")) +
            QStringLiteral("%) mit Angabe des Geschlechts.");
    return text;
}

QString PostcodeReportText(const PostcodeCounts& counts, const QString& prefix, const QString& fileTitle) {
    int maximum = 0;
    for (int c : counts.byDigit)
        maximum = qMax(maximum, c);
    QString text = QStringLiteral("Verteilung der Postleitzahlen innerhalb der Adressdatei »") + fileTitle +
                   QStringLiteral("«.~~");
    for (int d = 0; d <= 9; ++d)
        text += QString::number(d) + QStringLiteral("....   ") +
                chartLine(counts.byDigit[size_t(d)], maximum, counts.scheme) + QStringLiteral(" x") + u'~';
    text += QStringLiteral("~Erfasst sind ") + Format(double(counts.withPostcode), QStringLiteral("#,##0")) +
            QStringLiteral(" Adressen mit Postleitzahl.~") +
            Format(double(counts.scheme), QStringLiteral("#,##0")) + QStringLiteral(" (=") +
            Format(share(counts.scheme, counts.withPostcode), QStringLiteral("0")) +
            QStringLiteral("%) entsprechen dem ") + prefix + QStringLiteral("Schema.");
    return text;
}

void mnuStatistikGeschlecht_Click() {
    if (JobFrame::running()) return;
    GenderCounts counts;
    const bool completed = countPass(QStringLiteral("Statistik, Geschlechter-Verteilung..."),
                                     [&] { GenderCount(counts, RecordFields[FieldSalutation]); });
    report(completed, GenderReportText(counts, DataFileTitle),
           QStringLiteral("Statistik, Verteilung der Geschlechter"));
}

void mnuStatistikPLZ_Click() {
    if (JobFrame::running()) return;
    const QString prefix =
        IniRead(QString(), QString(), QStringLiteral("KatalogStdLand"), QStringLiteral("D-"));
    PostcodeCounts counts;
    const bool completed = countPass(QStringLiteral("Statistik, PLZ-Verteilung..."),
                                     [&] { PostcodeCount(counts, RecordFields[FieldPostcode], prefix); });
    report(completed, PostcodeReportText(counts, prefix, DataFileTitle),
           QStringLiteral("Statistik, Verteilung der Postleitzahlen"));
}
