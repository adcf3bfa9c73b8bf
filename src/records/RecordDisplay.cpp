// Showing the current record in the field boxes and storing it back.
#include "RecordDisplay.h"
#include "AddressFields.h"
#include "AddressNavigation.h"
#include "FileSettings.h"
#include "RecordAges.h"
#include "RecordLine.h"
#include "RecordList.h"
#include "env/IdleTime.h"
#include "platform/Clock.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFile.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/RecordsState.h"

#include <QLabel>

namespace {

constexpr int kHistoryLimit = 9999;

QString indexPanelText(const QString& field23) {
    const double value = Val(field23);
    const QString digits = Format(value, QStringLiteral("#"));
    return QStringLiteral(" #") + digits + QStringLiteral(" ");
}

} // namespace

void Satz_Zerlegen() {
    AddressWindow& w = addressWindow();
    // The boxes show the record again: nothing typed is pending.
    FieldBoxesEdited = 0;
    RecordList& liste = w.Liste();
    const int current = liste.ListIndex();
    if (current < 0) {
        for (int i = 0; i < FieldCount; ++i)
            w.Feld(i).setText(QString());
    } else {
        const RecordFieldArray fields = RecordLineSplit(liste.List(current));
        for (int i = 0; i < FieldCount; ++i)
            w.Feld(i).setText(fields[i]);

        const QString birthday = w.Feld(FieldBirthday).Text();
        if (IsDate(birthday)) {
            const LabelTexts t = BirthdayAgeTexts(CDate(birthday).date(), today());
            w.bezInfo2(FieldBirthday).setText(t.caption);
            w.bezInfo2(FieldBirthday).setToolTip(t.toolTip);
        } else {
            w.bezInfo2(FieldBirthday).clear();
            w.bezInfo2(FieldBirthday).setToolTip(QString());
        }
        for (int field : {int(FieldCreated), int(FieldChanged)}) {
            const LabelTexts t = DateAgeTexts(w.Feld(field).Text(), now());
            w.Bezeichnung2(field).setText(t.caption);
            w.Bezeichnung2(field).setToolTip(t.toolTip);
        }

        if (current != w.LastShownIndex) {
            const double mode = Val(FileSettingRead(QStringLiteral("PosBemAtChoose")));
            TextBox& remarks = w.Feld(FieldRemarks);
            if (mode == 0)
                remarks.setSelStart(0);
            else if (mode == 1)
                remarks.setSelStart(int(remarks.Text().size()));
        }

        w.LastShownIndex = current;
        if (!ShownHistoryOff) ShownHistoryAdd();
    }

    StatusBarPanels& bar = w.StatusBar();
    bar.panel(QStringLiteral("Position"))
        .setText(QStringLiteral(" Pos. ") + Format(double(liste.ListIndex() + 1), QStringLiteral("###0")) +
                 QStringLiteral(" von ") + Format(double(liste.ListCount()), QStringLiteral("###0")) +
                 QStringLiteral(" "));
    bar.panel(QStringLiteral("Sel"))
        .setText(liste.SelCount() > 1
                     ? QStringLiteral(" Sel ") + QString::number(liste.SelCount()) + QStringLiteral(" ")
                     : QStringLiteral(" Sel - "));
    bar.panel(QStringLiteral("Index")).setText(indexPanelText(w.Feld(FieldIndex).Text()));
    bar.panel(QStringLiteral("Status")).setText(QStringLiteral("Bereit"));
    IdleReset();
}

void ShownHistoryAdd() {
    AddressWindow& w = addressWindow();
    RecordList& history = w.ListeLast();
    history.AddItem(w.Feld(FieldIndex).Text());
    if (history.ListCount() > kHistoryLimit) history.RemoveItem(0);
    history.setListIndex(history.ListCount() - 1);
}

void Satz_Zusammenfügen(int dateMode) {
    AddressWindow& w = addressWindow();
    DataModified = -1;
    if (dateMode == 0) w.Feld(FieldChanged).setText(Format(today(), QStringLiteral("dd.mm.yyyy")));

    RecordFieldArray fields;
    for (int i = 0; i < FieldCount; ++i)
        fields[i] = w.Feld(i).Text();

    // The remarks take what the other fields leave of a line of 1024.
    int used = 0;
    for (int i = 0; i < FieldCount; ++i)
        if (i != FieldRemarks) used += int(fields[i].size()) + int(FieldSeparator.size());
    const int bound = 1023 - used;
    TextBox& remarks = w.Feld(FieldRemarks);
    remarks.setMaxLength(bound > 0 ? bound : TextBox::NoMoreInput);
    if (fields[FieldRemarks].size() == bound || bound <= 0) AddressFullSay();

    const QString line = RecordLineJoin(fields);
    RecordList& liste = w.Liste();
    const int current = liste.ListIndex();
    if (current < 0) {
        liste.AddItem(line);
        AddressSelect(liste.ListCount() - 1, false);
    } else {
        if (liste.List(current) == line) return;
        liste.setList(current, line);
    }
    Satz_Zerlegen();
}

void FieldBoxesTakeOver() {
    // Only what the user typed: a record changed by a command while the boxes
    // still show it must not be written over with the boxes' older text.
    if (!FieldBoxesEdited || ReadOnlyMode != 0 || DataFileLoading) return;
    AddressWindow& w = addressWindow();
    RecordList& liste = w.Liste();
    const int current = liste.ListIndex();
    bool differs = false;
    if (current < 0) {
        for (int i = 0; i < FieldCount && !differs; ++i)
            differs = !w.Feld(i).Text().isEmpty();
    } else {
        const RecordFieldArray fields = RecordLineSplit(liste.List(current));
        for (int i = 0; i < FieldCount && !differs; ++i)
            differs = i != FieldChanged && w.Feld(i).Text() != fields[i];
    }
    FieldBoxesEdited = 0;
    if (differs) Satz_Zusammenfügen(0);
}
