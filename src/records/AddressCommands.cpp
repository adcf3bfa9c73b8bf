#include "records/AddressCommands.h"
#include "records/RecordDisplay.h"

#include "common/MessageText.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/Pacer.h"
#include "platform/Sounds.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"
#include "records/AddressIndex.h"
#include "records/AddressListUndo.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/FileSettings.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QApplication>
#include <QLabel>

namespace {

const QString kSpaceTitle = QStringLiteral("Verzalen meldet Speicherproblem");
const QString kNoSpace = QStringLiteral("Kein Platz mehr in der aktuellen Adressenliste.");

QString todayText() {
    return Format(today(), QStringLiteral("dd.mm.yyyy"));
}

// Fields 15, 16 and 23 of a new or duplicated address.
void stampNewAddress(AddressWindow& m) {
    m.Feld(FieldCreated).setText(todayText());
    m.Feld(FieldChanged).setText(todayText());
    const std::optional<qint32> index = AddressIndexForNewAddress();
    m.Feld(FieldIndex).setText(index ? QString::number(*index) : QString());
}

// A line whose fields 0..14 are empty is no record (the file skips it too).
bool isEmptyRecord(const QString& line) {
    return Trim(line).startsWith(QString(15, u'\t'));
}

} // namespace

void AddressListFullSay() {
    sounds().play(QStringLiteral("#SystemHand"));
    MsgBox(kNoSpace + QStringLiteral("\r\n\r\nEs kann keine Adresse mehr angelegt werden!"),
           vbExclamation + vbOKOnly, kSpaceTitle);
}

void mnuAdrAnlegen_Click() {
    AddressWindow& m = addressWindow();
    RecordList& liste = m.Liste();
    if (liste.ListCount() >= AddressListLimit) {
        AddressListFullSay();
        return;
    }
    AddressListUndo(0);
    liste.AddItem(QString(35, u'\t'));
    AddressSelect(liste.ListCount() - 1, false);
    Satz_Zerlegen();
    DataModified = -1;
    for (int i = 0; i < FieldCount; ++i) {
        TextBox& box = m.Feld(i);
        if (box.Locked() || !box.isVisibleTo(m.widget())) continue;
        // Asked for each box, as the user may let go of Shift meanwhile.
        box.setText(
            ShiftKey() ? FileSettingRead(QStringLiteral("Vorgabe_") + Format(double(i), QStringLiteral("00")))
                       : QString());
    }
    stampNewAddress(m);
    Satz_Zusammenfügen(0);
    m.Feld(FieldFirstName).setFocus();
}

void mnuAdrDuplizieren_Click() {
    AddressWindow& m = addressWindow();
    RecordList& liste = m.Liste();
    AddressListUndo(0);
    if (liste.ListIndex() < 0) {
        MsgBox(QStringLiteral("Bitte eine Adresse auswählen, die dupliziert werden soll."),
               vbExclamation + vbOKOnly, QStringLiteral("Adresse duplizieren"));
        return;
    }
    if (liste.ListCount() >= AddressListLimit) {
        sounds().play(QStringLiteral("#SystemHand"));
        MsgBox(kNoSpace + QStringLiteral("\r\n\r\nDie Adressen kann nicht mehr dupliziert werden!"),
               vbExclamation + vbOKOnly, kSpaceTitle);
        return;
    }
    liste.AddItem(liste.List(liste.ListIndex()));
    AddressSelect(liste.ListCount() - 1, false);
    Satz_Zerlegen();
    DataModified = -1;
    m.Feld(FieldFirstName).setFocus();

    QString exceptions = FileSettingRead(QStringLiteral("DuplizierAusnahmen"));
    if (exceptions.isEmpty()) {
        exceptions =
            QStringLiteral("Felder welche nicht dupliziert werden sollen hier durch ein Semikolon getrennt "
                           "eingeben;Beispiel1;erstellt am;geändert am;");
        FileSettingWrite(QStringLiteral("DuplizierAusnahmen"), exceptions);
    }
    const QString list = LCase(u';' + Trim(exceptions) + u';');
    for (int i = 0; i < FieldCount; ++i) {
        if (list.contains(LCase(u';' + Trim(m.Bezeichnung1(i).text()) + u';'))) m.Feld(i).setText(QString());
    }
    stampNewAddress(m);
    Satz_Zusammenfügen(0);
}

void mnuAdrLöschen_Click() {
    AddressWindow& m = addressWindow();
    RecordList& liste = m.Liste();
    const bool withoutQuestion = DeleteWithoutQuestion != 0;
    DeleteWithoutQuestion = 0;

    StepRunner run(QStringLiteral("Adresse(n) löschen"), StepRunner::Mode::Quiet);
    bool stop = false;
    run.step(2, [&] {
        if (liste.ListIndex() < 0) {
            MsgBox(QStringLiteral("Bitte eine Adresse auswählen, welche gelöscht werden soll."),
                   vbExclamation + vbOKOnly, QStringLiteral("Adresse löschen?"));
            stop = true;
        }
    });
    if (stop) return;
    run.step(3, [] { AddressListUndo(0); });

    // What is deleted is what is marked: the question names that address,
    // which after a search for duplicates need not be the one shown.
    if (liste.SelCount() == 0) liste.setSelected(liste.ListIndex(), true);
    int only = liste.ListIndex();
    if (liste.SelCount() == 1)
        for (int r = 0; r < liste.ListCount(); ++r)
            if (liste.Selected(r)) only = r;
    QString archive;
    run.step(4, [&] {
        archive = FileSettingRead(QStringLiteral("LöschenNach"));
        if (withoutQuestion || isEmptyRecord(liste.List(only)) ||
            Val(IniRead(QString(), QString(), QStringLiteral("BestätigeLöschen"), QStringLiteral("1"))) == 0)
            return;
        QString question;
        if (liste.SelCount() > 1) {
            question = QStringLiteral("Sind Sie sicher, dass ") +
                       Format(double(liste.SelCount()), QStringLiteral("#,##0")) +
                       QStringLiteral(" Adressen gelöscht werden sollen?");
        } else {
            RecordFieldArray f;
            if (only == liste.ListIndex())
                for (int k = 0; k < FieldCount; ++k)
                    f[k] = m.Feld(k).Text();
            else
                f = RecordLineSplit(liste.List(only));
            question = QStringLiteral("Sind Sie sicher, dass die Adresse #") + f[FieldIndex] +
                       QStringLiteral("~»") + Trim(f[FieldFirstName] + u' ' + f[FieldLastName]) +
                       QStringLiteral("«~gelöscht werden soll?");
        }
        if (!archive.isEmpty())
            question += QStringLiteral("~~Vor dem Löschen würde die Daten noch nach~»") + archive +
                        QStringLiteral("« kopiert werden.");
        if (MsgBox(MsgTextFormat(question), vbYesNo + vbQuestion, QStringLiteral("Adresse(n) löschen?")) !=
            vbYes)
            stop = true;
    });
    if (stop) return;

    const QString archivePath = archive.isEmpty() ? QString() : DataFolder() + u'/' + archive;
    QStringList archiveFailed;
    int lastDeleted = 0;
    int i = 0;
    Pacer pacer;
    while (i < liste.ListCount()) {
        if (pacer.due()) {
            run.step(51, [&] {
                const int rows = liste.ListCount();
                if (rows > 1) m.progress(int(qint64(i) * 100 / (rows - 1)) % 100);
                pacer.letThrough();
            });
        }
        if (!liste.Selected(i)) {
            ++i;
            continue;
        }
        DataModified = -1;
        const QString line = liste.List(i);
        if (!archivePath.isEmpty()) {
            // A row whose archive copy could not be written stays in the list.
            bool archived = false;
            run.step(53, [&] {
                textfile::appendLine(archivePath, line);
                archived = true;
            });
            if (!archived) {
                archiveFailed << line;
                ++i;
                continue;
            }
        }
        lastDeleted = i;
        if (!run.step(54, [&] { liste.RemoveItem(i); })) ++i;
    }
    if (!archiveFailed.isEmpty()) {
        sounds().play(QStringLiteral("#SystemHand"));
        MsgBox(MsgTextFormat(QStringLiteral("Die Datei »") + archivePath +
                             QStringLiteral("« konnte nicht beschrieben werden.~~") +
                             Format(double(archiveFailed.size()), QStringLiteral("#,##0")) +
                             QStringLiteral(" Adresse(n) wurden deshalb nicht gelöscht.")),
               vbExclamation + vbOKOnly, QStringLiteral("Adresse(n) löschen"));
    }
    run.step(6, [&] {
        int target = lastDeleted;
        if (target >= liste.ListCount() - 1) target = liste.ListCount() - 2;
        AddressSelect(target, false);
    });
}
