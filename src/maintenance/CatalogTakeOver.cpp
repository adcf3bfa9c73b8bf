#include "maintenance/CatalogTakeOver.h"

#include "common/MessageText.h"
#include "common/PhoneNumbers.h"
#include "common/TextFiles.h"
#include "env/DisplayValues.h"
#include "env/Folders.h"
#include "env/Help.h"
#include "env/NameCapitalize.h"
#include "env/ini/IniWriteBack.h"
#include "fields/FirstNames.h"
#include "maintenance/JobFrame.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/CountryCodes.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "records/SortCommand.h"
#include "services/CatalogFiles.h"
#include "services/CatalogFolder.h"
#include "services/EMailCheck.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

int AutoTakeOverMode = 0;

namespace {

const QString kTownTitle = QStringLiteral("PLZ-Ortsnamen-Übernahme");
const QString kCodeTitle = QStringLiteral("PLZ-Vorwahlen-Übernahme");
const QString kNameTitle = QStringLiteral("Vorname-Anreden-Übernahme");
const QString kMailTitle = QStringLiteral("eMail-Domain-Übernahme");

bool postcodeQuestionAccepted(const QString& title, const QString& question) {
    if (AutoTakeOverMode) return true;
    const QString text = MsgTextFormat(question + CatalogCountry + QStringLiteral("«."));
    return MsgBox(text, vbOKCancel | vbQuestion, title, DialogHelp{HelpFile(), 9911}) == vbOK;
}

// The pass of one take-over over every record line, split into RecordFields.
// `step` answers the count of new entries so far. False after Escape.
bool takeOverPass(const QString& title, const QString& runningText, const std::function<int()>& step) {
    JobFrame job(runningText, false);
    RecordList& liste = addressWindow().Liste();
    const int n = liste.ListCount();
    int shown = 0;
    bool escaped = false;
    for (int k = 0; k < n; ++k) {
        RecordSplit(liste.List(k));
        const int count = step();
        if (count != shown && job.redrawDue(k + 1, n)) {
            shown = count;
            job.setRunningText(title + QStringLiteral(" (") + QString::number(count) +
                               QStringLiteral(")..."));
        }
        if (job.addressDone(k + 1, n)) {
            escaped = true;
            break;
        }
    }
    job.finish();
    return !escaped;
}

void closing(bool completed, const QString& title, const QString& text) {
    if (completed && !AutoTakeOverMode) MsgBox(text, vbOKOnly | vbInformation, title);
    addressWindow().status(QStringLiteral("Bereit"));
}

void standardClosing(bool completed, const QString& title) {
    closing(completed, title, QStringLiteral("Die ") + title + QStringLiteral(" ist abgeschlossen."));
}

// The country list is read line by line for every look-up: one look-up per
// country text for the whole pass.
class CountryCodes {
public:
    QString prefix(const QString& country) {
        auto found = m_codes.find(country);
        if (found != m_codes.end()) return *found;
        QString code;
        try {
            code = CountryCodeFind(country);
        } catch (const VbError&) {
            code.clear();
        }
        m_codes.insert(country, code);
        return code;
    }

private:
    QHash<QString, QString> m_codes;
};

// Every distinct domain is counted, however many there are: a domain met late
// still wins its place when it is frequent.
class DomainTally {
public:
    void add(const QString& email) {
        const QString e = Trim(email).toLower();
        if (e.isEmpty() || !EMailCheck(e)) return;
        const QString domain = e.mid(e.indexOf(u'@'));
        auto found = m_slot.find(domain);
        if (found != m_slot.end()) {
            ++m_counted[*found].second;
        } else {
            m_slot.insert(domain, m_counted.size());
            m_counted.emplace_back(domain, 1);
        }
    }
    int distinct() const { return int(m_counted.size()); }
    // Most used first; equal counts keep the order they were met in.
    std::vector<std::pair<QString, int>> sorted() const {
        std::vector<std::pair<QString, int>> out = m_counted;
        std::stable_sort(out.begin(), out.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        return out;
    }

private:
    std::vector<std::pair<QString, int>> m_counted;
    QHash<QString, size_t> m_slot;
};

// The catalogues a take-over writes, each held in a write-back for the pass:
// reads see what the pass wrote, and each file gets it in one rewrite at the
// end, also after Escape. A file that cannot take it stays as it was, and the
// user is told.
class CatalogWrites {
public:
    explicit CatalogWrites(IniWriteBack::Counters counters = IniWriteBack::Counters::AddAtOnce)
        : m_counters(counters) {}
    void hold(const QString& file) {
        if (file.isEmpty() || m_held.count(file)) return;
        if (!CatalogFolderEnsure()) return;
        m_held.emplace(file, std::make_unique<IniWriteBack>(file, m_counters));
    }
    void flush(const QString& title) {
        QStringList failed;
        for (auto& [file, scope] : m_held)
            if (!scope->flush()) failed << file;
        m_held.clear();
        if (failed.isEmpty()) return;
        MsgBox(
            QStringLiteral("Der Katalog »") + failed.join(QStringLiteral("«, »")) +
                QStringLiteral("« konnte nicht geschrieben werden. Er bleibt, wie er vor der Übernahme war."),
            vbOKOnly | vbExclamation, title);
    }

private:
    IniWriteBack::Counters m_counters;
    std::map<QString, std::unique_ptr<IniWriteBack>> m_held;
};

bool startsWithDigit(const QString& text) {
    return !text.isEmpty() && text[0] >= u'0' && text[0] <= u'9';
}

} // namespace

void mnuUebernahmePlzOrt_Click() {
    if (JobFrame::running()) return;
    if (!postcodeQuestionAccepted(
            kTownTitle,
            QStringLiteral("Sollen jetzt neue Ortsnamen in den Katalog übernommen werden.~~Der zur Zeit "
                           "gewählte Standard-Katalog ist »")))
        return;
    TownCatalogBatch catalog;
    CatalogWrites writes;
    CountryCodes countries;
    int c = 0;
    const bool completed = takeOverPass(kTownTitle, kTownTitle + QStringLiteral("..."), [&] {
        const QString& field4 = RecordFields[FieldPostcode];
        const QString town = Trim(RecordFields[FieldTown]);
        if (field4.isEmpty() || field4.startsWith(u'?') || town.size() < 2) return c;
        QString postcode = Trim(field4);
        if (startsWithDigit(postcode) && RecordFields[FieldCountry].size() > 2) {
            const QString prefix = countries.prefix(RecordFields[FieldCountry]);
            if (!prefix.isEmpty()) postcode = prefix + postcode;
        }
        // A postcode whose country part names no catalogue goes nowhere.
        const QString file = catalog.place(postcode, true).file;
        if (file.isEmpty()) return c;
        const QString known = catalog.read(postcode);
        if (known.toLower().contains(town.toLower())) return c;
        ++c;
        QString towns = town + u';' + known;
        writes.hold(file);
        catalog.write(postcode, towns);
        return c;
    });
    writes.flush(kTownTitle);
    standardClosing(completed, kTownTitle);
}

void mnuUebernahmePlzVorwahl_Click() {
    if (JobFrame::running()) return;
    if (!postcodeQuestionAccepted(
            kCodeTitle,
            QStringLiteral("Sollen jetzt neue Vorwahlen in den Katalog übernommen werden.~~Der zur Zeit "
                           "gewählte Standard-Katalog ist »")))
        return;
    int c = 0;
    CatalogWrites writes;
    QHash<QString, QString> written;
    const bool completed = takeOverPass(kCodeTitle, kCodeTitle + QStringLiteral("..."), [&] {
        if (!(Val(RecordFields[FieldPostcode]) > 0) || Trim(RecordFields[FieldTown]).size() < 2) return c;
        const QString postcode = Trim(RecordFields[FieldPostcode]);
        // What the pass wrote is known from here: a catalogue that is new
        // is not on disk before the write-back ends.
        const CatalogEntryPlace place = PostcodeCatalogPlace(QStringLiteral("PLZ_Vorwahl-"), postcode, false);
        const QString entry = place.file + u'\n' + place.key;
        auto stored = written.find(entry);
        QString known =
            stored != written.end() ? *stored : DiallingCodeCatalogRead(RecordFields[FieldPostcode]);
        for (int field : {int(FieldPhone), int(FieldFax), int(FieldDataPhone)}) {
            const QString code = PhoneAreaCode(RecordFields[size_t(field)]);
            if (!PhoneAreaCodeValid(code)) continue;
            if (known.toLower().contains(code.toLower())) continue;
            known = known.isEmpty() ? code : known + u';' + code;
            writes.hold(place.file);
            DiallingCodeCatalogWrite(postcode, known);
            written.insert(entry, known);
            ++c;
        }
        return c;
    });
    writes.flush(kCodeTitle);
    standardClosing(completed, kCodeTitle);
}

void mnuUebernahmeVornAnrede_Click() {
    if (JobFrame::running()) return;
    int c = 0;
    // The scores are counts: held as adds, applied to what the file holds at the end.
    CatalogWrites writes(IniWriteBack::Counters::Held);
    const bool completed = takeOverPass(kNameTitle, kNameTitle + QStringLiteral(" läuft..."), [&] {
        const QString s = RecordFields[FieldSalutation].toLower();
        int g = 0;
        if (s.contains(QStringLiteral("herr"))) g = -1;
        if (s.contains(QStringLiteral("frau"))) g = 1;
        if (s.contains(QStringLiteral("fräulein"))) g = 1;
        if (g == 0) return c;
        const QString f = RecordFields[FieldFirstName].toLower();
        writes.hold(paths::findCaseInsensitive(CatalogFolder(), QStringLiteral("Vornamen.txt")));
        if (FirstNameGender(f, 0) == 0) ++c;
        FirstNameGender(f, g);
        return c;
    });
    writes.flush(kNameTitle);
    standardClosing(completed, kNameTitle);
}

std::vector<std::pair<QString, int>> EMailDomainsCounted(const QStringList& lines) {
    DomainTally tally;
    for (const QString& line : lines)
        tally.add(RecordLineField(line, FieldEmail));
    return tally.sorted();
}

QString EMailDomainListText(const std::vector<std::pair<QString, int>>& counted) {
    QString text;
    for (size_t i = 0; i < counted.size() && i < 10; ++i)
        if (counted[i].second >= 2) text += u' ' + counted[i].first + QStringLiteral("\r\n");
    return text;
}

void mnuUebernahmeEmail_Click() {
    if (JobFrame::running()) return;
    DomainTally tally;
    const bool completed = takeOverPass(kMailTitle, kMailTitle + QStringLiteral("..."), [&] {
        tally.add(RecordFields[FieldEmail]);
        return tally.distinct();
    });
    if (!completed) {
        closing(false, kMailTitle, {});
        return;
    }
    const std::vector<std::pair<QString, int>> counted = tally.sorted();
    QString report;
    int j = 0;
    for (size_t i = 0; i < counted.size() && i < 10; ++i) {
        if (counted[i].second < 2) continue;
        report += u'~' + NameCapitalize(counted[i].first.mid(1)) + QStringLiteral(" (") +
                  QString::number(counted[i].second) + QStringLiteral("x)");
        ++j;
    }
    const QString file = DataFolder() + QStringLiteral("/Liste14.txt");
    try {
        TextFileWrite(file, EMailDomainListText(counted));
    } catch (const VbError& e) {
        // The list as it was stays; the user learns why the proposals did not change.
        MsgBox(QStringLiteral("Die Vorschlagsliste »") + file +
                   QStringLiteral("« konnte nicht geschrieben werden (") + e.detail() +
                   QStringLiteral("). Sie bleibt, wie sie war."),
               vbOKOnly | vbExclamation, kMailTitle);
    }
    closing(true, kMailTitle,
            MsgTextFormat(QStringLiteral("Es wurden ") + QString::number(counted.size()) +
                          QStringLiteral(" eMail-Domains gefunden.~~Die ") + QString::number(j) +
                          QStringLiteral(" häufigsten wurden als Vorschläge übernommen.~~Das sind:~") +
                          report));
}

void mnuVÜbernahmenAuto_Click() {
    if (JobFrame::running()) return;
    struct ModeReset {
        ~ModeReset() { AutoTakeOverMode = 0; }
    } reset;
    AutoTakeOverMode = -1;
    mnuUebernahmePlzOrt_Click();
    QCoreApplication::processEvents();
    mnuUebernahmePlzVorwahl_Click();
    QCoreApplication::processEvents();
    mnuUebernahmeVornAnrede_Click();
    QCoreApplication::processEvents();
    mnuUebernahmeEmail_Click();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    mnuSort_Click(0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}
