/*
 * Turns raw phone fields into dialable forms, reads markers and slots out of the user field, and
 * carries the questions and messages of an export run. A marker export asks for the marker first
 * and the file second, because the second prompt quotes the marker. PhoneExportKeysStore comes
 * after a completed run: it writes the time that PhoneExportLastNote reads for the prompt of the
 * next one. The settings to use come from the PhoneExportJob of the caller; nothing is kept here
 * between calls.
 */
#include "telephony/phone_exports/PhoneExportFrame.h"

#include "common/CharacterSets.h"
#include "common/MessageText.h"
#include "env/Help.h"
#include "env/ini/Ini.h"
#include "exchange/ProgramExportSteps.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"

#include <QLabel>
#include <QRegularExpression>

#include <algorithm>

QString PhoneNumberDigits(const QString& text) {
    return CharsKeep(text, QStringLiteral("0123456789"));
}

// The bracket must follow a leading "+" or "00" with just digits and blanks between. "(0)40 123"
// has no country code, so it keeps its zero, which PhoneNumberPlusForm then turns into "+49".
QString PhoneCountryZeroDrop(const QString& text) {
    // "+49 (0)40": the bracketed trunk zero is dialled only inside the
    // country; kept after the country code it would make a wrong number.
    static const QRegularExpression zero(QStringLiteral("^(\\s*(?:\\+|00)[0-9 ]*?)\\(\\s*0\\s*\\)"));
    QString out = text;
    out.replace(zero, QStringLiteral("\\1"));
    return out;
}

// The tests run from the longest prefix to the shortest; with "0" tested first, "0049 40" would
// become "+4904940". As it stands, "0049 40" and "+0049 40" both give "+4940", and "040 123" gives
// "+4940123". A number without a leading zero or plus stays as it is: "123" gets no country code.
QString PhoneNumberPlusForm(const QString& text) {
    QString n = CharsKeep(PhoneCountryZeroDrop(text), QStringLiteral("+0123456789"));
    if (n.startsWith(QStringLiteral("+00"))) n = u'+' + n.mid(3);
    if (n.startsWith(QStringLiteral("00"))) n = u'+' + n.mid(2);
    if (n.startsWith(u'0')) n = QStringLiteral("+49") + n.mid(1);
    // A lone "+" is no number a phone could dial.
    if (PhoneNumberDigits(n).isEmpty()) return {};
    return n;
}

// The tail is not lower-cased here, so it must come in lower case to match. An empty marker with
// an empty tail gives the pattern "**", which fits any field.
bool PhoneExportMarkerMatch(const QString& userField, const QString& marker, const QString& tail) {
    return Like(LCase(userField), u'*' + LCase(marker) + tail + u'*');
}

QString PhoneExportName(const RecordFieldArray& f) {
    // The inner Trim takes away the blank of a missing first name; without it "Meier" and "GmbH"
    // would be joined by two blanks.
    QString name = Trim(Trim(f[1]) + u' ' + f[2]);
    return Trim(name + u' ' + f[10]);
}

// With width 5, "S12 ab" is read from "12 ab" and gives 12. A minus sign is accepted, so callers
// have to test for a result above 0.
int MarkerSlotNumber(const QString& userField, int width) {
    const int at = userField.indexOf(u'S');
    if (at < 0) return 0;
    QString digits = userField.mid(at + 1, width);
    digits.remove(u' ');
    // Only a decimal number counts ("&H" would read as hexadecimal).
    if (digits.startsWith(u'&')) return 0;
    const double v = Val(digits);
    // Checked before the cast, since converting a double outside the range of int is undefined.
    // Few characters are enough for that if they hold an exponent, as in "9E99".
    if (v > 2147483647.0 || v < -2147483647.0) return 0;
    return int(Round(v));
}

// Upper case sorts before lower case, and umlauts come after "z": "Ärzte" (196) follows "Zahn"
// (90).
void PhoneEntriesSort(QList<PhoneEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const PhoneEntry& a, const PhoneEntry& b) {
        return cp1252::encode(a.name) < cp1252::encode(b.name);
    });
}

void PhoneExportStatusSet(const QString& text) {
    addressWindow().status(text);
}

QString PhoneExportLastNote(const PhoneExportJob& job) {
    if (job.lastKey.isEmpty()) return {};
    return LastExportNote(IniRead(job.iniFile, job.iniSection, job.lastKey));
}

namespace {

QString userFieldCaption() {
    return addressWindow().Bezeichnung1(9).text();
}

} // namespace

// The marker is stored as soon as it is given, so it is proposed again next time even if the run
// ends at the file question.
QString PhoneExportMarkerAsk(const PhoneExportJob& job, const QString& note) {
    const QString prompt = QStringLiteral("Bitte geben Sie die Kennung für »") + userFieldCaption() +
                           QStringLiteral("« ein.") + note;
    const QString proposed = IniRead(job.iniFile, job.iniSection, job.markerKey, QStringLiteral("Mob"));
    const QString answer = InputBox(prompt, job.title, proposed, DialogHelp{HelpFile(), job.helpTopic});
    if (answer.isEmpty()) return {};
    return IniWrite(job.iniFile, job.iniSection, job.markerKey, answer);
}

// The "~" signs are left in the text for MsgTextFormat, which PhoneExportFileAsk applies to its
// prompt.
QString PhoneExportMarkerFilePrompt(const QString& marker) {
    return QStringLiteral(
               "Geben Sie bitte eine Exportdatei an.~~Es werden alle Rufnummern exportiert in dessen »") +
           userFieldCaption() + QStringLiteral("« der Text »") + marker + QStringLiteral("« vorkommt.");
}

QString PhoneExportFileAsk(const PhoneExportJob& job, const QString& prompt) {
    const QString proposed = IniRead(job.iniFile, job.iniSection, job.fileKey, job.defaultFile);
    const QString answer =
        InputBox(MsgTextFormat(prompt), job.title, proposed, DialogHelp{HelpFile(), job.helpTopic});
    // Trim serves the test alone: an answer of blanks ends the run, any other is returned as
    // typed.
    if (Trim(answer).isEmpty()) return {};
    return answer;
}

// On false the marker may already be filled, while the file is left untouched.
bool PhoneExportMarkerAndFileAsk(const PhoneExportJob& job, QString& marker, QString& file) {
    marker = PhoneExportMarkerAsk(job, PhoneExportLastNote(job));
    if (marker.isEmpty()) return false;
    const QString answer = PhoneExportFileAsk(job, PhoneExportMarkerFilePrompt(marker));
    if (answer.isEmpty()) return false;
    file = PhoneExportPath(answer);
    return true;
}

QString PhoneExportPath(const QString& answer) {
    return ExportTargetPath(answer);
}

// In this format "mm" is the month and "nn" the minutes.
void PhoneExportKeysStore(const PhoneExportJob& job, const QString& file) {
    IniWrite(job.iniFile, job.iniSection, job.fileKey, file);
    if (!job.lastKey.isEmpty())
        IniWrite(job.iniFile, job.iniSection, job.lastKey,
                 Format(now(), QStringLiteral("dd.mm.yyyy hh:nn:ss")));
}

void PhoneExportResultMessage(const QString& title, int count, const QString& file) {
    MsgBox(QString::number(count) + QStringLiteral(" Nummern nach »") + file +
               QStringLiteral("« exportiert."),
           vbInformation, title);
}

void PhoneExportCapacityMessage(const QString& title, const QString& head, int capacity,
                                const QString& marker) {
    MsgBox(head + QString::number(capacity) +
               QStringLiteral(" Nummern speichern. Bitte reduzieren Sie die mit »") + marker +
               QStringLiteral("« gekennzeichneten Adressen."),
           vbExclamation, title);
}
