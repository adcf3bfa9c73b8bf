/*
 * Writes, finds and removes reminder files for the customer whose address is on display. The
 * customer's index, padded to six digits, links the commands: creating puts it into the file name,
 * and editing and removing search for the same digits. Nothing is remembered between calls; each
 * command reads the boxes and the folder afresh. Creating, removing and viewing first pass through
 * a common folder check that shows its own message, so an empty result from it just ends the
 * command.
 */
#include "office/PaymentReminders.h"

#include "common/FilePaths.h"
#include "env/FilesRemove.h"
#include "env/ProgramOpeners.h"
#include "office/OfficeFolder.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/TextBox.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "services/EMailCheck.h"
#include "templates/MaskApply.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kTitle = QStringLiteral("Zahlungserinnerung per Auto-eMail");
const QString kRemoveTitle = QStringLiteral("Zahlungserinnerung per Auto-eMail entfernen");

// The format gives a minimum width: "42" becomes "000042", and a longer number keeps all its
// digits. File names and search patterns both use this function, so they agree on the padding.
QString sixDigits(const QString& index) {
    return Format(Val(index), QStringLiteral("000000"));
}

// Returns the text of the box as it stands at the moment of the call, unpadded; the messages and
// the subject show it in this form.
QString currentIndex() {
    return addressWindow().Feld(23).Text();
}

// The reminder folder, or "" after a message when the back office has none.
QString folderOrMessage(const QString& title) {
    // The setting is checked before the reminder folder, which lies inside the back-office folder,
    // so that a missing setting gets a message of its own.
    if (officedesk::backOfficeFolder().isEmpty()) {
        MsgBox(QStringLiteral("Es ist kein Vertriebs-Ordner eingestellt (VertriebOrdner in [Allgemein])."),
               vbExclamation, title);
        return {};
    }
    const QString folder = officedesk::reminderFolder();
    // Also true when a plain file has that name. The folder is not created here; the user gets its
    // path in the message.
    if (!QFileInfo(folder).isDir()) {
        MsgBox(QStringLiteral("Der Ordner der Zahlungserinnerungen '") + folder + QStringLiteral("' fehlt."),
               vbExclamation, title);
        return {};
    }
    return folder;
}

} // namespace

// The pattern of the remove command and the filter of the edit command repeat this prefix and
// extension, so a change here has to be made there too.
QString PaymentReminderFileName(const QString& index) {
    return QStringLiteral("Zahlungserinnerung_") + sixDigits(index) + QStringLiteral(".etx");
}

// The index stands in the subject as given, without the zeros of the file name. The sections and
// keys are read by the outside sender, so their spelling and order are part of the file format.
QStringList PaymentReminderLines(const QString& email, const QString& index, const QString& body,
                                 const QDateTime& written) {
    QStringList lines{QStringLiteral("[eMail]"), QStringLiteral("eMail=") + email,
                      QStringLiteral("Subject=Zadaziz-Ezovaduda - Zahlungserinnerung - #") + index, QString(),
                      QStringLiteral("[Body]")};
    QStringList bodyLines = textfile::splitLines(body);
    // An empty body still gets one empty line, so [Body] is followed by at least one line of its
    // own before the blank line and [Ende].
    if (bodyLines.isEmpty()) bodyLines.push_back(QString());
    lines += bodyLines;
    // Only "Seit" depends on the call; the other three values are the same in every new file. In
    // this format style "nn" stands for the minutes, as "mm" is the month.
    lines += {QString(),
              QStringLiteral("[Ende]"),
              QString(),
              QStringLiteral("[Statistik]"),
              QStringLiteral("Seit=") + Format(written, QStringLiteral("dd.mm.yyyy hh:nn")),
              QStringLiteral("Zuletzt=01.01.1970"),
              QStringLiteral("Intervall=5"),
              QStringLiteral("Anzahl=0")};
    return lines;
}

// E-mail address, index and folder are checked in turn, and each failure ends the command with a
// message before a text is composed or a file written.
void mnuVertriebZahlungsMemoAutoEmail_Click() {
    AddressWindow& w = addressWindow();
    const QString email = w.Feld(14).Text();
    if (!EMailCheck(email)) {
        MsgBox(QStringLiteral("Keine gültige eMail angegeben."), vbExclamation, kTitle);
        return;
    }
    const QString index = currentIndex();
    // Every customer's file is named after the index: without one, all
    // customers would share Zahlungserinnerung_000000.etx.
    if (CLng(Val(index)) == 0) {
        MsgBox(QStringLiteral("Ohne Index kann keine Zahlungserinnerung erstellt werden."), vbExclamation,
               kTitle);
        return;
    }
    const QString folder = folderOrMessage(kTitle);
    if (folder.isEmpty()) return;
    const RecordList& list = w.Liste();
    // ListIndex is negative when no entry is selected; the mask is then applied to an empty record
    // line. The e-mail address and the index come from the boxes, but the mask is filled from this
    // line.
    const QString line = list.ListIndex() >= 0 ? list.List(list.ListIndex()) : QString();
    const QString body = MaskApply(QStringLiteral("V_Zahlungserinnerung-per-eMail.Msk"), line);
    const QString path = folder + u'/' + PaymentReminderFileName(index);
    // A failed write is reported with its path and ends the command, so the editor below opens
    // only a file that has been written.
    try {
        textfile::writeLines(path, PaymentReminderLines(email, index, body, now()));
    } catch (const VbError& e) {
        MsgBox(QStringLiteral("Die Zahlungserinnerung '") + path +
                   QStringLiteral("' konnte nicht geschrieben werden:\n") + e.description(),
               vbExclamation, kTitle);
        return;
    }
    TextEditorOpen(path, 0);
}

// The filter offers three views, from narrow to wide: files with the customer's six digits
// anywhere in the name, all reminders, all .etx files. The folder is just the starting point of
// the dialog, so it is not checked as in the other commands.
void mnuVertriebZahlungsMemoAutoEmailEdit_Click() {
    FileDialogRequest request;
    request.title = QStringLiteral("Zahlungserinnerung bearbeiten");
    request.filter = QStringLiteral("Dateien zur Person|*") + sixDigits(currentIndex()) +
                     QStringLiteral("*.etx|Zahlungserinnerungen|Zahlungserinnerung_*.etx|Auto-eMails|*.etx|");
    request.initialDir = officedesk::reminderFolder();
    const std::optional<QString> chosen = dialogs().openFile(request);
    // A cancelled dialog and an empty choice both end the command without a message.
    if (!chosen || chosen->isEmpty()) return;
    try {
        TextEditorOpen(*chosen, 0);
    } catch (const VbError&) {
        // The edit runs with errors passed over.
    }
}

void mnuVertriebZahlungsMemoAutoEmailDel_Click() {
    const QString folder = folderOrMessage(kRemoveTitle);
    if (folder.isEmpty()) return;
    const QString index = currentIndex();
    // The asterisks around the name also find files with something added in front or behind, so
    // one customer can have several. This is why the question below gives their number.
    const QStringList names = QDir(folder).entryList(
        {QStringLiteral("*Zahlungserinnerung_") + sixDigits(index) + QStringLiteral("*.etx")}, QDir::Files,
        QDir::Name);
    if (names.isEmpty()) {
        MsgBox(QStringLiteral("Keine Zahlungserinnerung per Auto-eMail für Kunde #") + index +
                   QStringLiteral(" gefunden."),
               vbInformation, kRemoveTitle);
        return;
    }
    const int answer = MsgBox(QStringLiteral("Sollen jetzt ") + QString::number(names.size()) +
                                  QStringLiteral(" Zahlungserinnerungen per Auto-eMail für Kunde #") + index +
                                  QStringLiteral(" gelöscht werden?"),
                              vbYesNo | vbQuestion, kRemoveTitle);
    // Any answer but Yes leaves the files as they are.
    if (answer != vbYes) return;
    QString list;
    // Builds one string of full paths, each closed by a NUL character, the last one included: two
    // files give path, NUL, path, NUL.
    for (const QString& name : names)
        list += folder + u'/' + name + QChar(0);
    FilesToTempMove(list);
}

// A missing folder has already been reported by the check, so the message below concerns only the
// start of the file manager.
void mnuAutoCyclusEmailsOrdner_Click() {
    const QString folder = folderOrMessage(QStringLiteral("Zahlungserinnerung Ablage ansehen"));
    if (folder.isEmpty()) return;
    try {
        FileManagerOpen(folder);
    } catch (const VbError& e) {
        MsgBox(QStringLiteral("Der Dateimanager konnte nicht gestartet werden:\n") + e.description(),
               vbExclamation, QStringLiteral("Zahlungserinnerung Ablage ansehen"));
    }
}
