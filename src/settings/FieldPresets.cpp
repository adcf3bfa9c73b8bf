/*
 * Stores the texts of the main window's field boxes as presets in the open file's settings, or
 * empties those presets, each time after a Yes/No question. Both commands pick the boxes with the
 * same test at the moment they run, so a preset whose box is now locked or hidden is neither
 * overwritten nor cleared.
 */
#include "settings/FieldPresets.h"

#include "common/MessageText.h"
#include "env/Help.h"
#include "platform/Dialogs.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/FileSettings.h"

#include <QLabel>

namespace {

QString presetKey(int field) {
    // Always at least two digits: field 7 gives "Vorgabe_07".
    return QStringLiteral("Vorgabe_") + Format(double(field), QStringLiteral("00"));
}

bool takesPart(const TextBox& box) {
    // Asks whether the box would show within the main window, so it does not depend on the window
    // itself being on screen.
    return !box.Locked() && box.isVisibleTo(addressWindow().widget());
}

DialogHelp presetHelp() {
    return DialogHelp{HelpFile(), 4007};
}

} // namespace

void FieldPresetsSave() {
    AddressWindow& main = addressWindow();
    QString listText;
    for (int i = 0; i < FieldCount; ++i) {
        const TextBox& box = main.Feld(i);
        // Empty boxes are left out of the question only; after Yes the second loop writes them as
        // empty texts.
        if (!takesPart(box) || Trim(box.Text()).isEmpty()) continue;
        listText += QStringLiteral("* ") + main.Bezeichnung1(i).text() + QStringLiteral(": ") +
                    QString(box.Text()).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) + u'~';
    }
    const QString question = MsgTextFormat(
        QStringLiteral(
            "Wenn Sie beim Anlegen einer neuen Adresse die Shift-Taste gedrückt halten, können die "
            "Eingabe-Felder bereits mit einem Text vorbelegt werden. Sie können so Tipparbeit "
            "sparen.~~Sollen die folgenden Felder als Vorgaben gesetzt werden?~~") +
        listText);
    if (MsgBox(question, vbYesNo | vbQuestion, QStringLiteral("Vorgaben setzen"), presetHelp()) != vbYes)
        return;
    for (int i = 0; i < FieldCount; ++i) {
        const TextBox& box = main.Feld(i);
        if (takesPart(box)) FileSettingWrite(presetKey(i), Trim(box.Text()));
    }
}

void FieldPresetsClear() {
    AddressWindow& main = addressWindow();
    if (MsgBox(MsgTextFormat(QStringLiteral("Sollen die Vorgaben gelöscht werden?")), vbYesNo | vbQuestion,
               QStringLiteral("Vorgaben löschen"), presetHelp()) != vbYes)
        return;
    for (int i = 0; i < FieldCount; ++i)
        if (takesPart(main.Feld(i))) FileSettingWrite(presetKey(i), QString());
}
