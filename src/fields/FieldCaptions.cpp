/*
 * Lets the user rename a field's caption or change a field box's tooltip, and stores the result in
 * the program's ini file. Both commands work on the box named by PopupFieldIndex and do nothing if
 * that is out of range. A new caption takes effect at once; after a further question the
 * placeholders in the mask files are rewritten to match. That pass collects its results in a
 * report, which is then turned into the closing message.
 */
#include "fields/FieldCaptions.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/TextFiles.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/Help.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/DataFilePath.h"
#include "records/RecordsState.h"

#include <QDir>
#include <QLabel>

namespace {

// Completes "Maske": 1 gives "Maske", while 0 and 3 give "Masken".
QString plural(int count) {
    return count == 1 ? QString() : QStringLiteral("n");
}

// Both boxes and the question share the help page on field captions.
DialogHelp captionHelp() {
    return {HelpFile(), 4008};
}

QString threeDigits(int n) {
    return Format(double(n), QStringLiteral("000"));
}

} // namespace

// Goes on after a file that fails, so one locked mask does not keep the others from being adapted.
// A missing folder gives an empty listing and a report full of zeros.
MaskRenameReport MasksCaptionRename(const QString& folder, const QString& oldCaption,
                                    const QString& newCaption,
                                    const std::function<void(const QString&)>& reading) {
    MaskRenameReport report;
    // The names first: writing the masks must not disturb the listing.
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.msk")},
                                                     QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString& name : names) {
        if (reading) reading(name);
        const QString path = folder + u'/' + name;
        QString text;
        try {
            text = TextFileRead(path);
        } catch (const VbError&) {
            report.failedNames << name;
            continue;
        }
        // The braces are part of the search text, so renaming "Ort" to "Stadt" turns "{Ort}" into
        // "{Stadt}" but leaves "{Ortsteil}" alone.
        QString result = ReplaceAll(text, u'{' + oldCaption + u'}', u'{' + newCaption + u'}');
        // A second pass is needed because the tilde stands between brace and caption, so the first
        // pass does not match this form.
        result = ReplaceAll(result, QStringLiteral("{~") + oldCaption + u'}',
                            QStringLiteral("{~") + newCaption + u'}');
        // Counted after reading and before writing: an unreadable mask is missing from this
        // number, one that cannot be written is included.
        ++report.found;
        if (result == text) continue;
        try {
            TextFileWrite(path, result);
        } catch (const VbError&) {
            report.failedNames << name;
            continue;
        }
        // After renaming "ort" to "Ort" the masks may be rewritten, yet the message can report 0
        // adapted ones.
        if (LCase(result) != LCase(text)) {
            ++report.changed;
            report.changedNames << name;
        }
    }
    return report;
}

// The tildes are line marks for MsgTextFormat, so the text has to pass through it before it is
// shown. With 2 changed of 5 found it starts "Er wurden 2 Masken von 5 vorhandenen Masken
// angepasst."
QString MaskRenameReportText(const MaskRenameReport& r) {
    QString text = QStringLiteral("Er wurden ") + Format(double(r.changed), QStringLiteral("#,##0")) +
                   QStringLiteral(" Maske") + plural(r.changed) + QStringLiteral(" von ") +
                   Format(double(r.found), QStringLiteral("#,##0")) + QStringLiteral(" vorhandenen Maske") +
                   plural(r.found) + QStringLiteral(" angepasst.");
    if (r.changed > 0) {
        text += QStringLiteral("~~Die angepassten Masken sind:~");
        for (const QString& name : r.changedNames)
            text += name + u'~';
    }
    if (!r.failedNames.isEmpty()) {
        text += QStringLiteral("~~Nicht angepasst werden konnten:~");
        for (const QString& name : r.failedNames)
            text += name + u'~';
    }
    return text;
}

void mnuPopFeldBeschriftungÄndern_Click() {
    const int n = PopupFieldIndex;
    if (n < 0 || n >= FieldCount) return;
    AddressWindow& w = addressWindow();
    const QString old = w.Bezeichnung1(n).text();
    const QString answer =
        InputBox(MsgTextFormat(QStringLiteral("Geben Sie bitte eine neue Beschriftung für das Feld~´") + old +
                               QStringLiteral("´ ein.~~Beachten Sie bitte auch die Hinweise in der Hilfe.")),
                 QStringLiteral("Feld-Beschriftung ändern #") + threeDigits(n), old, captionHelp());
    const QString renamed = Trim(answer);
    // An empty answer, which Cancel also gives, changes nothing, so a caption cannot be blanked
    // here. The comparison heeds letter case, so "ort" can become "Ort".
    if (renamed.isEmpty() || renamed == old) return;
    // Caption and setting are changed before the question about the masks: answering No keeps the
    // new caption while the masks still carry the old one.
    w.Bezeichnung1(n).setText(renamed);
    // The field number is written with two digits, so field 7 is stored as "Bez_07".
    IniWrite(ProgramIniPath, QStringLiteral("Beschriftung"),
             QStringLiteral("Bez_") + Format(double(n), QStringLiteral("00")), renamed);

    const QString question =
        QStringLiteral("Das Feld ´") + old + QStringLiteral("´ wurde in ´") + renamed +
        QStringLiteral(
            "´ umbenannt.~~Bereits vorhandene Masken, welche dieses Feld enthalten, müssen angepasst "
            "werden.~~Sollen die Masken jetzt angepasst werden?");
    if (MsgBox(MsgTextFormat(question), vbYesNo | vbQuestion,
               QStringLiteral("Feld-Beschriftung ändern, Masken anpassen?"), captionHelp()) != vbYes)
        return;

    MaskRenameReport report;
    {
        // The hourglass lasts as long as this block, so it is gone before the closing message
        // appears.
        WaitCursor hourglass;
        DoEvents();
        report = MasksCaptionRename(DataFolder(), old, renamed, [&w](const QString& name) {
            w.status(QStringLiteral("Lese Maske ") + name + QStringLiteral("..."));
        });
        w.status(QStringLiteral("Bereit"));
    }
    MsgBox(MsgTextFormat(MaskRenameReportText(report)), vbInformation,
           QStringLiteral("Feld-Beschriftung ändern, Masken angepasst"));
}

// An empty answer is valid here, unlike for the caption: it removes the tooltip.
void mnuPopFeldToolTippÄndern_Click() {
    const int n = PopupFieldIndex;
    if (n < 0 || n >= FieldCount) return;
    AddressWindow& w = addressWindow();
    const QString old = w.Feld(n).ToolTipText();
    const QString caption = w.Bezeichnung1(n).text();
    const QString answer = InputBox(
        QStringLiteral("Geben Sie bitte eine neue Tooltipp Beschriftung für das Feld »") + caption +
            QStringLiteral("« ein. Abbrechen löscht den Tooltipp.\r\n\r\nBeachten Sie bitte auch die "
                           "Hinweise in der Hilfe."),
        QStringLiteral("Feld-Tooltipp ändern #") + threeDigits(n), old, captionHelp());
    const QString tip = Trim(answer);
    if (tip == old) return;
    // The section name comes from the path of the open address file, so the tooltip belongs to
    // that file, while captions share one fixed section.
    IniWrite(ProgramIniPath, PathPart(DataFilePath, 3),
             QStringLiteral("Tipp_") + Format(double(n), QStringLiteral("00")), tip);
    w.Feld(n).setToolTipText(tip);
}
