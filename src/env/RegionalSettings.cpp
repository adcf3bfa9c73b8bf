// The regional-settings check at start, apart from the other checks because
// it reads and writes the family INI.
#include "env/RegionalSettings.h"
#include "common/EnvironmentChecks.h"

#include "common/MessageText.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/VbRuntime.h"

namespace {

// Created on first use, so it is ready even for a caller that runs during static initialization.
// The reference serves both reading and replacing.
std::function<RegionalProbe()>& probeSource() {
    static std::function<RegionalProbe()> source;
    return source;
}

} // namespace

RegionalProbe currentRegionalProbe() {
    // An installed probe replaces the whole result; none of the values below are mixed in.
    if (probeSource()) return probeSource()();
    RegionalProbe probe;
    // The pattern has no digit before the point, so the decimal sign comes first: ",3" in German
    // form.
    probe.thirdWithPoint0 = Format(1.0 / 3.0, QStringLiteral(".0"));
    // Gives "1.000" in German form, with the grouping sign at index 1.
    probe.thousandGrouped = Format(1000.0, QStringLiteral("0,000"));
    probe.sampleNumber = Format(10000.0 / 3.0, QStringLiteral("#,##0.00"));
    probe.dateAccepted = IsDate(QStringLiteral("31.12.1997"));
    // Without an accepted date dateWrittenBack stays empty, and the check then complains because
    // of dateAccepted.
    if (probe.dateAccepted)
        probe.dateWrittenBack = Format(CDate(QStringLiteral("31.12.1997")), QStringLiteral("Short Date"));
    probe.todayShortDate = Format(today(), QStringLiteral("Short Date"));
    return probe;
}

void setRegionalProbe(std::function<RegionalProbe()> probe) {
    probeSource() = std::move(probe);
}

// Collects a paragraph for each unsuitable setting, frames them with an introduction and advice,
// and then decides whether to ask the user. The text is returned even when no box appears.
QString RegionalSettingsCheck(int showFlag) {
    const RegionalProbe probe = currentRegionalProbe();
    QString warning;
    // A text too short to hold the sign yields a null character, which matches neither sign and so
    // counts as unsuitable instead of being indexed past its end.
    const QChar decimal = probe.thirdWithPoint0.isEmpty() ? QChar() : probe.thirdWithPoint0.at(0);
    const QChar grouping = probe.thousandGrouped.size() < 2 ? QChar() : probe.thousandGrouped.at(1);
    if (!(decimal == u',' && grouping == u'.'))
        warning +=
            QStringLiteral("Als Dezimaltrennzeichen sollte ein Komma und als Gruppierungszeichen ein Punkt "
                           "eingestellt sein.~Es könnte sein, dass Berechnungen und Zahlenformatierungen "
                           "falsch durchgeführt werden! Der Bruch 10000/3 wird z. B. als ") +
            probe.sampleNumber + QStringLiteral(" formatiert.~~");
    // "31.12.1997" has its point at index 2 and passes; "12/31/1997" has a slash there and is
    // reported. The size is tested first so that at(2) stays in range.
    if (!probe.dateAccepted || probe.dateWrittenBack.size() < 3 || probe.dateWrittenBack.at(2) != u'.')
        warning +=
            QStringLiteral("Als Datumsformat sollte die Form tt.mm.jjjj gewählt werden. ~Es könnte sein, "
                           "dass Berechnungen und Formatierungen falsch durchgeführt werden! Das heutige "
                           "Datum wird z. B. als '") +
            probe.todayShortDate + QStringLiteral("' formatiert.~~");
    if (!warning.isEmpty()) {
        warning.prepend(
            QStringLiteral("Verzalen Version ") + QString::number(ProgramVersionMajor()) + u'.' +
            Format(double(ProgramVersionMinor()), QStringLiteral("00")) +
            QStringLiteral(" erwartet eine Ländereinstellung, wie sie im deutschsprachigen Gebiet "
                           "üblich ist.~~"));
        warning +=
            QStringLiteral("Verzalen selbst schreibt Zahlen und Daten immer in deutscher Form; abweichen "
                           "können Programme, mit denen Sie Daten austauschen.~~"
                           "Die Einstellungen können Sie innerhalb der~Systemsteuerung / Regions- und "
                           "Sprachoptionen bzw. Ländereinstellungen vornehmen.");
        // The question belongs to the Ja/Nein box, so a caller passing 0 gets the text without it.
        if (showFlag != 0)
            warning +=
                QStringLiteral("~~Möchten Sie diesen Hinweis als Erinnerung weiterhin angezeigt bekommen? "
                               "Dieses wird empfohlen!");
        // Runs once over the finished text, after every part has been joined.
        warning = MsgTextFormat(warning);
    }
    const QString section = QStringLiteral("Allgemein");
    const QString key = QStringLiteral("LänderHinweis");
    // A missing entry reads as "1", so the reminder appears until it is declined.
    if (!warning.isEmpty() && showFlag != 0 &&
        Val(IniRead(QString(), section, key, QStringLiteral("1"))) != 0) {
        const int answer = MsgBox(warning, vbYesNo | vbCritical,
                                  QStringLiteral("Verzalen - bitte Ländereinstellung überprüfen"));
        // Only "Nein" is stored; after "Ja" the entry stays as it is and the next check asks
        // again.
        if (answer == vbNo) IniWrite(QString(), section, key, QStringLiteral("0"));
    }
    return warning;
}
