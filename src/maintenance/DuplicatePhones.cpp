/*
 * Finds phone numbers that occur more than once in the address list and lets the user jump to one
 * of the addresses. The records become lines that start with the bare digits, padded to a fixed
 * width; sorting brings equal numbers together, so comparing neighbours is enough. Collecting and
 * comparing must use the same width, since the key is cut back out of the line by it.
 */
#include "maintenance/DuplicatePhones.h"

#include "common/CharacterSets.h"
#include "common/TextHelpers.h"
#include "maintenance/JobFrame.h"
#include "platform/Modal.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/Twips.h"
#include "records/AddressFields.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "services/Auswahl.h"

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 6> kPhoneFields = {FieldPhone,  FieldMobile,  FieldFax,
                                             FieldPhone2, FieldMobile2, FieldDataPhone};

const QString kTitle = QStringLiteral("Suche doppelte Telefonnummern...");

bool lessIgnoringCase(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

} // namespace

// A box without a limit counts as 40, which gives 41. The extra column leaves a blank between a
// number that fills the limit and the name after it.
int PhoneKeyWidth() {
    const int limit = addressWindow().Feld(FieldPhone).MaxLength();
    return (limit > 0 ? limit : 40) + 1;
}

QStringList PhoneLinesCollect(const QStringList& records, int width,
                              const std::function<bool(int done)>& stop) {
    QStringList lines;
    const int n = int(records.size());
    for (int j = 0; j < n; ++j) {
        const RecordFieldArray f = RecordLineSplit(records[j]);
        const QString label =
            (f[FieldFirstName] + u' ' + f[FieldLastName]).trimmed() + QStringLiteral(" #") + f[FieldIndex];
        for (int field : kPhoneFields) {
            // Only digits count: "0171/23-45" and "0171 2345" both give "01712345", but "+49 171
            // 2345" gives "491712345" and stays a different number.
            const QString key = CharsKeep(f[size_t(field)], QStringLiteral("0123456789"));
            if (!key.isEmpty()) lines.append(key.leftJustified(width, u' ', true) + label);
        }
        if (stop && stop(j + 1)) break;
    }
    std::stable_sort(lines.begin(), lines.end(), lessIgnoringCase);
    return lines;
}

QStringList DuplicatePhoneEntries(const QStringList& sorted, int width) {
    QStringList entries;
    const QString blank(width, u' ');
    // Three equal-numbered lines a, b, c yield key, a, b, key, b, c, which the removal of
    // duplicates below turns into key, a, b, c. An address holding one number in two fields has
    // two identical lines and appears once under it.
    for (qsizetype k = 0; k + 1 < sorted.size(); ++k) {
        const QString key = sorted[k].left(width);
        if (key != sorted[k + 1].left(width) || key == blank) continue;
        entries.append(key);
        entries.append(sorted[k]);
        entries.append(sorted[k + 1]);
    }
    // A number's number line and each of its address lines once.
    entries.removeDuplicates();
    return entries;
}

void Quali_DoppeltesFon() {
    if (JobFrame::running()) return;
    AddressWindow& w = addressWindow();
    StepRunner run(QStringLiteral("Quali_DoppeltesFon"), StepRunner::Mode::Quiet);
    QStringList entries;
    {
        JobFrame job(kTitle, true);
        const int width = PhoneKeyWidth();
        QStringList sorted;
        run.step(5, [&] {
            const QStringList& records = w.Liste().items();
            const int n = int(records.size());
            sorted = PhoneLinesCollect(records, width, [&](int done) { return job.addressDone(done, n); });
        });
        run.step(7, [&] { entries = DuplicatePhoneEntries(sorted, width); });
    }
    Auswahl& pick = auswahl();
    QString chosen;
    run.step(6, [&] {
        pick.setWindowTitle(kTitle);
        pick.Liste().Clear();
        pick.resize(int(7300 / TwipsPerPixel()), int(w.widget() ? w.widget()->height() * 0.9 : 400));
        pick.befOk->setText(QStringLiteral("&Gehe zu"));
        pick.CheckSingle->setChecked(true);
        for (const QString& entry : entries)
            pick.Liste().AddItem(entry);
        pick.TimerSize.start();
        showModal(&pick);
        // The choice has to be read before Clear empties the list. A line of the number alone
        // holds no "#", so choosing it goes to no address.
        const int index = pick.Liste().ListIndex();
        if (index >= 0) chosen = pick.Liste().List(index);
        pick.Liste().Clear();
    });
    // The index after the last "#": a surname may hold one too.
    if (chosen.contains(u'#'))
        run.step(10, [&] { AddressFindByIndex(TextLastWord(chosen, QStringLiteral("#"))); });
}
