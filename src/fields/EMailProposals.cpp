#include "fields/EMailProposals.h"

#include "common/CharacterSets.h"
#include "common/ListHelpers.h"
#include "common/MessageText.h"
#include "fields/ChoiceListFile.h"
#include "platform/Modal.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/RecordDisplay.h"
#include "services/Auswahl.h"

#include <QCheckBox>
#include <QLabel>

QStringList EMailCandidates(const QString& lastName, const QString& firstName, const QString& phone,
                            const QString& web) {
    const QString first = ReplaceAll(TextToAscii(firstName), QStringLiteral(" "), QString());
    const QString last = TextToAscii(lastName);
    const QString initial = first.left(1);
    const auto blanks = [](const QString& entry, const QString& with) {
        return ReplaceAll(Trim(entry), QStringLiteral(" "), with);
    };
    QStringList c;
    c << Trim(last) << Trim(last + first) << blanks(last + u'_' + first, QStringLiteral("_"))
      << blanks(last + u'.' + first, QStringLiteral(".")) << Trim(last + initial) << Trim(first)
      << Trim(first + last) << blanks(first + u'.' + last, QStringLiteral("."))
      << blanks(first + u'_' + last, QStringLiteral("_")) << blanks(initial + last, QString())
      << blanks(initial + u'.' + last, QStringLiteral("."));
    if (!phone.isEmpty()) {
        const QString digits = QStringLiteral("0123456789");
        c << Trim(CharsKeep(phone, digits)) << Trim(CharsKeep(phone + QStringLiteral("001"), digits));
    }
    const QString lower = web.toLower();
    if (lower.startsWith(QStringLiteral("www."))) c << QStringLiteral(" @") + web.mid(4, 99);
    if (lower.startsWith(QStringLiteral("https://www."))) c << QStringLiteral(" @") + web.mid(12, 99);
    return c;
}

void Auswahl_eMail(int index) {
    AddressWindow& w = addressWindow();
    Auswahl& pick = auswahl();
    ListControl& list = pick.Liste();
    StepRunner quiet(QStringLiteral("Auswahl_eMail"), StepRunner::Mode::Quiet);
    quiet.step(1, [&] {
        list.Clear();
        pick.CheckSingle->setChecked(true);
    });
    // The domains are the harvest's plain text: never expanded.
    quiet.step(2, [&] { ChoiceListFileLoad(index, false); });
    quiet.step(4, [&] {
        for (const QString& entry :
             EMailCandidates(w.Feld(FieldLastName).Text(), w.Feld(FieldFirstName).Text(),
                             w.Feld(FieldPhone).Text(), w.Feld(FieldWeb).Text()))
            list.AddItem(entry);
    });
    quiet.step(7, [&] { ListDuplicatesRemove(list); });
    quiet.step(8, [&] {
        pick.setWindowTitle(w.Bezeichnung1(FieldEmail).text() + QStringLiteral("-Auswahl"));
        pick.TimerSize.start();
        showModal(&pick);
    });
    QString chosen;
    quiet.step(9, [&] {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.Selected(i)) chosen += Trim(list.List(i));
    });
    quiet.step(10, [&] {
        if (chosen.isEmpty()) return;
        TextBox& box = w.Feld(index);
        FieldBoxPut(index, box.Text() + chosen);
        box.setSelStart(int(box.Text().size()));
        Satz_Zusammenfügen(0);
    });
    quiet.step(11, [&] { list.Clear(); });
}
