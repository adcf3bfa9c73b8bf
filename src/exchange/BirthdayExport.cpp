/*
 * Writes the birthdays of the open address list into Geburtstage.dci for the Dornik program. The
 * menu command finds the target folder, gathers the field captions and passes the list lines to
 * BirthdayDatesWrite, which clears the old days, keeps the stored masks and builds one text per
 * matching record. The writes are held and reach the file together at the end; only when that
 * succeeds does BirthdayFileRegister enter the file in the INI. The captions matter because the
 * masks name fields by them.
 */
#include "exchange/BirthdayExport.h"

#include "common/MessageText.h"
#include "env/Folders.h"
#include "env/Help.h"
#include "env/HomepageOpen.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "exchange/ListExportProgress.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QApplication>
#include <QHash>
#include <QLabel>

#include <vector>

namespace {

const QString kDays = QStringLiteral("Zyklisch");
const QString kOwn = QStringLiteral("Verzalen_Daten");
const QString kGeneral = QStringLiteral("Allgemein");
// Of the nested placeholder, birthdayText replaces only the inner {Geburtstag}, provided a field
// bears that caption: 05.03.1970 gives {DiffJa:05.03.1970}, which goes into the file as it stands.
const QString kMask0Default =
    QStringLiteral("Geburtstag: {Vorname} {Nachname} wird {DiffJa:{Geburtstag}} alt");
const QString kMask1Default = QStringLiteral("Geburtstag: {Vorname} {Nachname}");
const QString kTitle = QStringLiteral("Geburtstage an Dornik");
constexpr int kHelpTopic = 3007;

// Two digits each, matching the first five characters of a birthday: day 5, month 3 gives "05.03".
QString dayKey(int day, int month) {
    return QStringLiteral("%1.%2").arg(day, 2, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0'));
}

// Read and written back, so that a new file gets the defaults.
QString keepSetting(const QString& path, const QString& section, const QString& key, const QString& def) {
    return IniWrite(path, section, key, IniRead(path, section, key, def));
}

QString birthdayText(const QString& mask, const RecordFieldArray& fields, const QStringList& captions) {
    QString text = mask;
    // A caption list shorter than FieldCount leaves the remaining placeholders unreplaced.
    for (int j = 0; j < FieldCount && j < captions.size(); ++j)
        text = ReplaceAll(text, u'{' + captions.at(j) + u'}', fields[size_t(j)]);
    // An empty {Vorname} would otherwise leave two blanks in front of the surname.
    return ReplaceAll(text, QStringLiteral("  "), QStringLiteral(" "));
}

} // namespace

BirthdayExportResult BirthdayDatesWrite(const QString& datePath, const QStringList& lines,
                                        const QStringList& captions,
                                        const std::function<void(int)>& progress) {
    BirthdayExportResult result;
    // Some 1,500 keys change per run: held and written in one rewrite, which
    // also leaves the file as it was when that rewrite fails.
    inifile::WriteBackScope held;
    addressWindow().status(QStringLiteral("Geburtstage exportieren: lösche alte Daten"));
    // Tries all 12 * 31 = 372 keys, impossible ones such as 31.02 too, because the export below
    // takes its key from the birthday text without checking that the day exists.
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day) {
            const QString key = dayKey(day, month);
            if (!IniReadWhole(datePath, kDays, key).isEmpty()) IniWrite(datePath, kDays, key, QString());
        }
    const QString mask0 = keepSetting(datePath, kOwn, QStringLiteral("Maske0"), kMask0Default);
    const QString mask1 = keepSetting(datePath, kOwn, QStringLiteral("Maske1"), kMask1Default);
    // In this format nn stands for minutes, since mm is the month. Unlike the settings around it,
    // this value is replaced on every run.
    IniWrite(datePath, kOwn, QStringLiteral("Zuletzt"), Format(now(), QStringLiteral("dd.mm.yyyy hh:nn:ss")));
    keepSetting(datePath, kGeneral, QStringLiteral("Beschreibung"), QStringLiteral("Geburtstage"));
    keepSetting(datePath, kGeneral, QStringLiteral("DruckFarbe"), QStringLiteral("Blau"));

    addressWindow().status(QStringLiteral("Geburtstage exportieren"));
    // The day values as they grow: each read once from the file, then kept
    // here (with a lower-case copy for the comparison) and written once at the
    // end, in the order the days were first met, as key-by-key writes leave
    // the file.
    struct Day {
        QString key, value, folded;
    };
    std::vector<Day> days;
    // Holds positions in days, not pointers, because push_back may move the elements.
    QHash<QString, size_t> dayAt;
    const int count = int(lines.size());
    for (int i = 0; i < count; ++i) {
        if (progress) ExportProgressStep(progress, i, count);
        const RecordFieldArray fields = RecordLineSplit(lines.at(i));
        const QString& birthday = fields[20];
        // Skips a birthday like 5.3.1970; the pattern also ensures that left(5) below yields a
        // full five-character key.
        if (!Like(birthday, QStringLiteral("??.??*"))) continue;
        // Without a valid date no age can be worked out, so mask1, whose default text has none, is
        // used.
        const QString text = birthdayText(IsDate(birthday) ? mask0 : mask1, fields, captions);
        const QString key = birthday.left(5);
        auto found = dayAt.constFind(key);
        if (found == dayAt.cend()) {
            const QString stored = IniReadWhole(datePath, kDays, key);
            found = dayAt.insert(key, days.size());
            days.push_back({key, stored, LCase(stored)});
        }
        // The first text of a day is stored alone, later ones after "~": "A" and then "B" give
        // "A~B". A text already contained, ignoring case, is not added again.
        Day& day = days[*found];
        // Kept as the INI layer stores it, trimmed, so that the comparison
        // sees what a read of the file would give.
        if (day.value.isEmpty()) {
            day.value = Trim(text);
            day.folded = LCase(day.value);
        } else if (const QString folded = LCase(text); !day.folded.contains(folded)) {
            day.value += u'~' + RTrim(text);
            // Must grow together with value, as the next comparison searches only this copy.
            day.folded += u'~' + RTrim(folded);
        }
        ++result.count;
    }
    for (const Day& day : days)
        IniWrite(datePath, kDays, day.key, day.value);
    // The result is known only now, since the writes before it were held back.
    result.written = held.flush();
    return result;
}

void BirthdayFileRegister() {
    const QString section = QStringLiteral("Dornik");
    const QString key = QStringLiteral("DCIout");
    QString list = IniRead(QString(), section, key);
    // The appended name brings its own closing "*", so "Termine.dci*" becomes
    // "Termine.dci*Geburtstage.dci*".
    if (!LCase(list).contains(QStringLiteral("geburtstage.dci"))) list += QStringLiteral("Geburtstage.dci*");
    IniWrite(QString(), section, key, list);
}

void mnuExpGeb2Dornik_Click() {
    DoEvents();
    const QString folder = ProgramFolderLookup(QStringLiteral("Dornik"), QStringLiteral("Daten"));
    if (folder.isEmpty()) {
        MsgBox(
            MsgTextFormat(QStringLiteral("Der Korvins-Dornik ist auf diesem System nicht installiert.~~Sie "
                                         "können die aktuelle Version kostenlos aus dem Internet unter der "
                                         "URL ") +
                          homepageAddress(QStringLiteral("download")) +
                          QStringLiteral(" laden.~~Starten Sie den Dornik bitte nach der Installation "
                                         "einmal manuell, damit Verzalen es auf Ihrem System finden kann.")),
            vbExclamation, QStringLiteral("Korvins-Dornik nicht installiert."));
        return;
    }
    const QString datePath = folder + QStringLiteral("/Geburtstage.dci");
    AddressWindow& window = addressWindow();
    // Read from the labels at each run, so the masks follow the captions now shown.
    QStringList captions;
    for (int j = 0; j < FieldCount; ++j)
        captions << window.Bezeichnung1(j).text();

    // Declared outside the block so that the busy object is destroyed before a message box
    // appears, while the result stays available.
    BirthdayExportResult result;
    {
        ExportBusy busy(window);
        result = BirthdayDatesWrite(datePath, window.Liste().items(), captions,
                                    [&window](int percent) { window.progress(percent); });
        // The planner is told of the file only once it holds the birthdays.
        if (result.written) BirthdayFileRegister();
    }
    if (!result.written) {
        MsgBox(QStringLiteral("Die Datei »") + datePath +
                   QStringLiteral("« konnte nicht geschrieben werden. Es wurden keine Geburtstage für den "
                                  "Korvins-Dornik exportiert."),
               vbExclamation, kTitle);
        return;
    }
    MsgBox(QStringLiteral("Es wurden ") + QString::number(result.count) +
               QStringLiteral(" Geburtstage für den Korvins-Dornik exportiert."),
           vbInformation, kTitle, DialogHelp{HelpFile(), kHelpTopic});
}
