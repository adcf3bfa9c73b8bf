#include "records/AddressClipboard.h"
#include "records/RecordDisplay.h"

#include "common/MessageText.h"
#include "env/Folders.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"
#include "records/AddressCommands.h"
#include "records/AddressIndex.h"
#include "records/AddressListUndo.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/FileSettings.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString countText(int count) {
    return Format(double(count), QStringLiteral("#,##0")) + QStringLiteral(" Adresse") +
           (count > 1 ? QStringLiteral("n") : QString());
}

// The marked rows as clipboard text; true once the clipboard holds it.
bool copyMarked(int& count) {
    const RecordList& liste = addressWindow().Liste();
    QString text = AddressClipboardHeader();
    count = 0;
    for (int i = 0; i < liste.ListCount(); ++i) {
        if (liste.Selected(i)) {
            ++count;
            text += liste.List(i) + kCrLf;
        }
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    return clipboard->text() == text;
}

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

} // namespace

QString AddressClipboardHeader() {
    return QStringLiteral("Korvins-Verzalen") + QStringLiteral(" / Kopie für Zwischenablage") + kCrLf;
}

void mnuAdrKopieren_Click() {
    StepRunner run(QStringLiteral("Adresse(n) kopieren"), StepRunner::Mode::Quiet);
    run.step(1, [] { AddressListUndo(0); });
    int count = 0;
    run.step(4, [&] { copyMarked(count); });
    run.step(
        5, [&] { addressWindow().status(countText(count) + QStringLiteral(" in Zwischenablage kopiert")); });
}

void mnuAdrAusschneiden_Click() {
    StepRunner run(QStringLiteral("Adresse(n) ausschneiden"), StepRunner::Mode::Quiet);
    const int marked = addressWindow().Liste().SelCount();
    run.step(2, [] { AddressListUndo(0); });
    bool copied = false;
    int count = 0;
    run.step(3, [&] { copied = copyMarked(count); });
    if (!copied) {
        // Nothing is deleted that the clipboard does not hold.
        MsgBox(
            QStringLiteral("Die Adressen konnten nicht in die Zwischenablage kopiert werden; es wurde nichts "
                           "gelöscht."),
            vbExclamation + vbOKOnly, QStringLiteral("Adresse(n) ausschneiden"));
        return;
    }
    run.step(4, [] {
        DeleteWithoutQuestion = -1;
        mnuAdrLöschen_Click();
    });
    run.step(5, [&] {
        addressWindow().status(countText(marked) + QStringLiteral(" gelöscht und in Zwischenablage kopiert"));
    });
}

void mnuAdrEinfügen_Click() {
    AddressWindow& m = addressWindow();
    RecordList& liste = m.Liste();
    StepRunner run(QStringLiteral("Adresse(n) einfügen"), StepRunner::Mode::Quiet);
    run.step(1, [] { AddressListUndo(0); });
    QString text;
    run.step(2, [&] {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        const QString header = AddressClipboardHeader();
        const QString held = clipboard->text();
        if (held.startsWith(header)) text = held.mid(header.size());
    });
    if (text.isEmpty()) {
        MsgBox(QStringLiteral("Bitte vor dem Einfügen eine Adresse kopieren oder ausschneiden."),
               vbExclamation + vbOKOnly, QStringLiteral("Adresse(n) einfügen"));
        return;
    }
    while (!text.isEmpty() && text.contains(kCrLf)) {
        const qsizetype end = text.indexOf(kCrLf);
        const QString line = text.left(end);
        text = text.mid(end + 2);
        if (liste.ListCount() >= AddressListLimit) {
            MsgBox(QStringLiteral("Kein Platz mehr in der aktuellen Adressenliste.\r\n\r\n"
                                  "Die Adresse kann nicht mehr eingefügt werden!"),
                   vbCritical + vbOKOnly, QStringLiteral("Verzalen meldet Speicherproblem"));
            break;
        }
        run.step(43, [&] {
            liste.AddItem(line);
            AddressSelect(liste.ListCount() - 1, false);
            // The boxes must show the new item before they are joined back.
            Satz_Zerlegen();
        });
        run.step(44, [&] { m.Feld(FieldFirstName).setFocus(); });
        run.step(45, [&] {
            m.Feld(FieldChanged).setText(Format(today(), QStringLiteral("dd.mm.yyyy")));
            m.Feld(FieldIndex).setText(QString::number(AddressIndexNext(1)));
        });
        run.step(46, [&] { Satz_Zusammenfügen(0); });
    }
    DataModified = -1;
    run.step(5, [] { QGuiApplication::clipboard()->clear(); });
}

void mnuAdrKopierenNach_Click() {
    const RecordList& liste = addressWindow().Liste();
    StepRunner run(QStringLiteral("Adresse kopieren nach"), StepRunner::Mode::Quiet);
    run.step(1, [] { AddressListUndo(0); });
    const QString target = FileSettingRead(QStringLiteral("LöschenNach"));
    if (target.isEmpty()) {
        MsgBox(QStringLiteral("Keine externe Datei angegeben, um die aktuelle Adresse zu kopieren."),
               vbCritical + vbOKOnly, QStringLiteral("Adresse kopieren nach"));
        return;
    }
    const bool written = run.step(
        3, [&] { textfile::appendLine(DataFolder() + u'/' + target, liste.List(liste.ListIndex())); });
    if (!written) {
        MsgBox(QStringLiteral("Die aktuelle Adresse konnte nicht nach »") + target +
                   QStringLiteral("« kopiert werden."),
               vbExclamation + vbOKOnly, QStringLiteral("Adresse kopieren nach"));
        return;
    }
    MsgBox(QStringLiteral("Aktuelle Adresse wurde in »") + target + QStringLiteral("« kopiert."),
           vbInformation + vbOKOnly, QStringLiteral("Adresse kopieren nach"));
}

void mnuAdrLink_Click(int index) {
    // Quoted, so that a path with blanks stays one argument.
    QString text;
    if (index == 0 || index == 1)
        text = quoted(QCoreApplication::applicationFilePath()) + u' ' +
               quoted(QStringLiteral("Datei=") + DataFilePath);
    if (index == 1)
        text += u' ' + quoted(QStringLiteral("Suche=i:") + addressWindow().Feld(FieldIndex).Text());
    if (text.isEmpty()) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    MsgBox(MsgTextFormat(QStringLiteral("Folgender Text wurde in die Zwischenablage kopiert:~~") + text),
           vbInformation + vbOKOnly);
}
