#include "maintenance/IbanConversion.h"

#include "banking/PaymentFormat.h"
#include "common/MessageText.h"
#include "env/DisplayValues.h"
#include "env/Folders.h"
#include "env/ProgramVersion.h"
#include "env/ini/Ini.h"
#include "maintenance/FieldNumber.h"
#include "maintenance/JobFrame.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/DataFilePath.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "services/CatalogFiles.h"

#include <QHash>

#include <utility>
#include <vector>

namespace {

const QString kTitle = QStringLiteral("Konvertieren auf IBAN (Selektion)");

QString countLine(int n) {
    return Format(double(n), QStringLiteral("#,##0"));
}

// The index as the log shows it: six digits at least. Plain digits are most
// indexes and need no number formatting.
QString indexColumn(const QString& index) {
    bool digits = !index.isEmpty() && index.size() <= 9;
    for (QChar c : index)
        digits = digits && c.isDigit() && c.unicode() < 128;
    if (digits) {
        QString plain = QString::number(index.toInt());
        return plain.rightJustified(6, u'0');
    }
    const std::optional<double> n = FieldNumber(index);
    return n ? Format(*n, QStringLiteral("000000")) : index;
}

QString warningText() {
    // Where the two notes lead is a setting: the program's maker has no say
    // over these pages.
    const QString ibanPage =
        IniRead(QString(), QString(), QStringLiteral("IbanHinweisSeite"),
                QStringLiteral("https://de.wikipedia.org/wiki/IBAN#Generierung_der_IBAN"));
    const QString bicPage = IniRead(QString(), QString(), QStringLiteral("BicHinweisSeite"),
                                    QStringLiteral("https://de.wikipedia.org/wiki/ISO_9362"));
    return QStringLiteral(
               "Die Korvins-Verzalen bieten eine automatisierte Konvertierung der alten Kontodaten ins "
               "IBAN-Format.~~") +
           QStringLiteral("Sie müssen sich allerdings folgender Punkte bewusst sein:~~") +
           QStringLiteral(
               "- Die ECBS (European Committee for Banking Standards) warnt, dass die Erstellung einer "
               "IBAN ausschließlich durch die Bankinstitute erfolgen sollte. Siehe auch ") +
           ibanPage + QStringLiteral("~~") +
           QStringLiteral("- Die erfolgreiche Konvertierungsrate liegt bei geschätzt über 90%.~~") +
           QStringLiteral(
               "- Es wird nur, soweit möglich, eine IBAN erstellt. Der BIC, welcher bis zum 31.01.2016 "
               "benötigt wird, muss manuell nachgetragen werden. Online existieren Listen, aber eine "
               "automatisierte Konvertierung ist fehlerfrei nicht möglich. Siehe z. B. ") +
           bicPage + QStringLiteral("~~") + QStringLiteral("Möchten Sie fortfahren?~~");
}

// The country code of each address as CountryCodeOf gives it, worked out once
// per distinct start of postcode and country field in a run: CountryCodeOf
// walks its whole list of codes for every call, which costs a run over all
// addresses more than everything else together. The postcode counts only up
// to its first digit and at most four characters, since no code there holds
// a digit or is longer than three characters (with its dash four).
class CountryCodes {
public:
    explicit CountryCodes(const QString& catalogCountry) : m_catalog(catalogCountry) {}
    QString of(const QString& postcode, const QString& country) {
        qsizetype n = 0;
        while (n < postcode.size() && n < 4 && !postcode[n].isDigit())
            ++n;
        // An empty postcode has a code of its own; a leading "#" keeps it apart
        // from one that starts with a digit.
        const QString start = postcode.isEmpty() ? QString() : u'#' + postcode.left(n);
        const std::pair<QString, QString> key{start, country};
        const auto known = m_codes.constFind(key);
        if (known != m_codes.cend()) return *known;
        const QString code = CountryCodeOf(postcode, country, m_catalog);
        m_codes.insert(key, code);
        return code;
    }

private:
    QString m_catalog;
    QHash<std::pair<QString, QString>, QString> m_codes;
};

QString convertLine(const QString& line, CountryCodes& codes, const QString& today,
                    IbanConversionCounts& counts, QString& logLine);

} // namespace

QString IbanLogPath() {
    return TempFolder() + QStringLiteral("/Korvins-Verzalen_IBAN-Konvertierung_Log.txt");
}

QString IbanConvertLine(const QString& line, const QString& catalogCountry, const QString& today,
                        IbanConversionCounts& counts, QString& logLine) {
    CountryCodes codes(catalogCountry);
    return convertLine(line, codes, today, counts, logLine);
}

namespace {

QString convertLine(const QString& line, CountryCodes& codes, const QString& today,
                    IbanConversionCounts& counts, QString& logLine) {
    logLine.clear();
    // Five fields of every line are read and two of some are written: the line
    // is not split whole, and a converted line keeps every other character.
    const RecordLineView fields(line);
    const QString account = fields.field(FieldAccount);
    const QString bankCode = fields.field(FieldBankCode);
    if (account.size() < 3 || bankCode.size() < 3) return line;
    QString iban;
    // Only German bank data pads to 8 and 10 digits; IbanBuild refuses others.
    // An account too large for a number is one IbanBuild refuses.
    if (FieldNumber(account).value_or(1) > 0)
        iban = IbanBuild(codes.of(fields.field(FieldPostcode), fields.field(FieldCountry)), bankCode, account,
                         8, 10);
    if (!IbanCheck(iban)) iban.clear();
    logLine = QStringLiteral(" #") + indexColumn(fields.field(FieldIndex)) + QStringLiteral("  ") +
              (bankCode + u'.' + account).leftJustified(25, u' ', true);
    if (iban.isEmpty()) {
        ++counts.failed;
        logLine += QStringLiteral(" -> keine IBAN ermittelt !!!");
        return line;
    }
    ++counts.converted;
    logLine += QStringLiteral(" -> ") + iban;
    return RecordLineFieldSet(RecordLineFieldSet(line, FieldAccount, iban), FieldChanged, today);
}

} // namespace

QString IbanLogHeader(const QString& dataFile, const QDateTime& at) {
    return QStringLiteral("Korvins-Verzalen // V") + VersionText + QStringLiteral(" // ") + dataFile +
           QStringLiteral(" // Konvertieren auf IBAN // ") + Format(at, QStringLiteral("dd.mm.yyyy hh:nn"));
}

QStringList IbanLogFooter(const IbanConversionCounts& counts) {
    return {countLine(counts.converted) + QStringLiteral(" Bankdaten auf IBAN umgestellt, ") +
                countLine(counts.failed) +
                QStringLiteral(" Bankdaten konnten nicht auf IBAN umgestellt werden"),
            QString(99, u'-'), QString()};
}

void IbanConversionRun() {
    if (JobFrame::running()) return;
    if (MsgBox(MsgTextFormat(warningText()), vbYesNo | vbQuestion | vbDefaultButton2, kTitle) != vbYes)
        return;
    if (PaymentFormatGet() < 2) {
        MsgBox(MsgTextFormat(QStringLiteral("Bitte stellen Sie zuerst das Zahlungsformat unter~ ->Weiteres "
                                            "->Einstellungen ->Buchungen ~auf IBAN um.")),
               vbCritical | vbOKOnly, kTitle);
        return;
    }
    AddressWindow& w = addressWindow();
    RecordList& liste = w.Liste();
    bool all = false;
    if (liste.SelCount() < 2)
        all = MsgBox(MsgTextFormat(QStringLiteral("Sie haben nur ") + QString::number(liste.SelCount()) +
                                   QStringLiteral(" Adressen selektiert.~~Möchten Sie gleich alle ") +
                                   QString::number(liste.ListCount()) +
                                   QStringLiteral(" Adressen konvertieren?")),
                     vbYesNo | vbQuestion | vbDefaultButton2, kTitle) == vbYes;
    std::vector<int> work;
    for (int i = 0; i < liste.ListCount(); ++i)
        if (all || liste.Selected(i)) work.push_back(i);

    StepRunner run(kTitle, StepRunner::Mode::Quiet);
    IbanConversionCounts counts;
    QStringList log{IbanLogHeader(DataFilePath, now())};
    {
        JobFrame job(kTitle + QStringLiteral("..."), true);
        run.step(6, [&] {
            const QString day = Format(today(), QStringLiteral("dd.mm.yyyy"));
            CountryCodes codes(CatalogCountry);
            const int n = int(work.size());
            for (int done = 0; done < n; ++done) {
                const int i = work[size_t(done)];
                QString logLine;
                const int converted = counts.converted;
                const QString line = convertLine(liste.List(i), codes, day, counts, logLine);
                if (!logLine.isEmpty()) log.append(logLine);
                if (counts.converted != converted) liste.setList(i, line);
                if (job.addressDone(done + 1, n)) break;
            }
        });
        if (counts.converted > 0) DataModified = -1;
        job.finish();
    }
    w.status(countLine(counts.converted) + QStringLiteral(" Bankdaten auf IBAN umgestellt, ") +
             countLine(counts.failed) +
             QStringLiteral(" Bankdaten konten nicht auf IBAN umgestellt werden..."));
    log.append(IbanLogFooter(counts));
    // The lines of a run go to the log at once: a run that stops half way
    // leaves no block without its summary.
    run.step(9, [&] { textfile::appendLine(IbanLogPath(), log.join(QStringLiteral("\r\n"))); });
    run.step(10, [&] { shell::openDocument(IbanLogPath()); });
}
