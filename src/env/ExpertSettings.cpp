#include "env/ExpertSettings.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/ProgramVersion.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <unistd.h>

namespace {

const QString kTitle = QStringLiteral("Einstellungen spezial");
const QString kProgramName = QStringLiteral("Korvins-Verzalen");

const QString kExplanation =
    QStringLiteral("Sie möchten spezialle Einstellungen vornehmen? Was bedeutet das?") +
    QStringLiteral(
        "~~Einige Einstellungen sind sehr exotisch und nur für den Einsatz nach Absprache gedacht. Diese "
        "Funktion ermöglicht die einfache Handhabung dieser Einstellungen.") +
    QStringLiteral("~~*** Wie werden diese speziellen Einstellungen vorgenommen?") +
    QStringLiteral(
        "~~Geben Sie die übermittelten Einstellungen in das Eingabefeld ein. Einige Funktionen werden erst "
        "wirksam, wenn Sie das Programm neu starten.") +
    QStringLiteral("~~*** Was ist noch zu beachten?") +
    QStringLiteral(
        "~~Die Einstellungen werden in der Regel lokal vorgenommen, d. h. wenn Sie das Programm innerhalb "
        "einer Netzwerk-Umgebung einsetzen, so müssen Sie die Einstellungen bei Bedarf für jede Station "
        "vornehmen.");

void info(const QString& text) {
    MsgBox(text, vbInformation, kTitle);
}

void collectOwnFiles(const QString& folder, const QStringList& nameFilters, QStringList& out,
                     QSet<QString>& seen) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return;
    QDirIterator it(folder, nameFilters, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        if (file.isSymLink() || file.ownerId() != ::getuid()) continue;
        const QString path = file.absoluteFilePath();
        if (!seen.contains(path)) {
            seen.insert(path);
            out << path;
        }
    }
}

void writeProtectionOff() {
    const QStringList files = writeProtectedOwnFiles();
    if (files.isEmpty()) {
        info(MsgTextFormat(
            QStringLiteral("Es wurden keine schreibgeschützten Dateien des Programms gefunden.")));
        return;
    }
    const int answer =
        MsgBox(MsgTextFormat(QStringLiteral("Für ") + QString::number(files.size()) +
                             QStringLiteral(" schreibgeschützte Dateien im Programm-, Daten- und "
                                            "Einstellungsordner wird die Schreibberechtigung gesetzt.~~"
                                            "Möchten Sie das?")),
               vbYesNo + vbQuestion + vbDefaultButton2, kTitle);
    if (answer != vbYes) return;
    {
        WaitCursor wait;
        for (const QString& path : files) {
            QFile file(path);
            file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
        }
    }
    info(MsgTextFormat(
        QStringLiteral("Es wurde versucht den Schreibschutz zu entfernen.~~Bitte beenden Sie jetzt das "
                       "Programm und starten Sie es neu.")));
}

void shoppingSet(bool on) {
    {
        WaitCursor wait;
        IniWrite(ProgramIniPath, PathPart(OpenAddressFilePath(), 3), QStringLiteral("Shopping"),
                 on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    info(MsgTextFormat(
        QStringLiteral("Die Adress-Datei ´") + OpenAddressFilePath() +
        QStringLiteral("´ wurde für den eBay-Handel ") +
        (on ? QStringLiteral("aktiviert") : QStringLiteral("deaktiviert")) +
        QStringLiteral(".~~Weitere Hinweise finden Sie in der Online-Hilfe unter dem Stichwort ´Import "
                       "und automatisierter Handel per eBay´.")));
}

void writeTest() {
    QString result;
    {
        WaitCursor wait;
        const QString value = Format(Timer(), QStringLiteral("0"));
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("Schreibtest"), value);
        const QString back =
            IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("Schreibtest"), QStringLiteral("?"));
        result = back == value ? QStringLiteral("in Ordnung.") : QStringLiteral("fehlerhaft!!!");
    }
    info(MsgTextFormat(QStringLiteral("Der Schreib-/Lesetest für Einstellungen in ~ ") + ConfigFolder() +
                       QStringLiteral("/Korvin.ini~ist ") + result));
}

void printChange(const QString& text) {
    try {
        Printer& p = printer();
        p.setFontSize(13);
        p.Print(QStringLiteral("Einstellung Spezial ") + kProgramName + QStringLiteral(" Version ") +
                VersionText);
        p.Print();
        p.Print(QStringLiteral("Datum ") + Format(now(), QStringLiteral("dd.mm.yyyy hh:nn")));
        p.Print();
        p.Print();
        p.Print(text);
        p.EndDoc();
    } catch (const VbError&) {
        // No printer: the change is made, only its print-out is missing.
    }
}

} // namespace

QStringList writeProtectedOwnFiles() {
    QStringList files;
    QSet<QString> seen;
    const FolderState& f = folders();
    for (const QString& folder : {f.ProgramFolder, f.DataFolder, f.DataFolderCopy})
        collectOwnFiles(folder, {}, files, seen);
    collectOwnFiles(f.ConfigFolder,
                    {QStringLiteral("korv*.ini"), QStringLiteral("Korv*.ini"), QStringLiteral("KORV*.INI")},
                    files, seen);
    QStringList protectedFiles;
    for (const QString& path : files) {
        if (!(QFileInfo(path).permissions() & QFileDevice::WriteOwner)) protectedFiles << path;
    }
    return protectedFiles;
}

bool SettingsSpecial() {
    info(MsgTextFormat(kExplanation));
    const ExpertInput in = ExpertInputParse(
        InputBox(MsgTextFormat(QStringLiteral(
                     "Geben Sie jetzt die Einstellungen ein. Achten Sie bitte auf das Semikolon.")),
                 kTitle, QString()));
    switch (in.kind) {
    case ExpertInput::Kind::Empty:
        return false;
    case ExpertInput::Kind::WriteProtectOff:
        writeProtectionOff();
        return false;
    case ExpertInput::Kind::ShoppingOn:
    case ExpertInput::Kind::ShoppingOff:
        shoppingSet(in.kind == ExpertInput::Kind::ShoppingOn);
        return false;
    case ExpertInput::Kind::DebugOn:
    case ExpertInput::Kind::DebugOff: {
        const bool on = in.kind == ExpertInput::Kind::DebugOn;
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("DebugMode"),
                 on ? QStringLiteral("1") : QStringLiteral("0"));
        info(on ? QStringLiteral("Der Debug-Modus wurde aktiviert.")
                : QStringLiteral("Der Debug-Modus wurde deaktiviert."));
        return false;
    }
    case ExpertInput::Kind::WriteTest:
        writeTest();
        return false;
    case ExpertInput::Kind::Rejected:
        MsgBox(QStringLiteral("Überprüfen Sie bitte noch einmal Ihre Eingabe »") + in.input +
                   QStringLiteral("«."),
               vbCritical, kTitle);
        return false;
    case ExpertInput::Kind::IniLine:
        break;
    }
    const QString old = IniRead(in.file, in.section, in.key, QString());
    const QString stored = IniWrite(in.file, in.section, in.key, in.value);
    const QString text =
        MsgTextFormat(QStringLiteral("Entsprechend Ihrer Eingabe~~»") + in.input +
                      QStringLiteral("«~~wurde der Wert von~~»") + old + QStringLiteral("«~~in~~»") + stored +
                      QStringLiteral("«~~geändert.~~"));
    if (MsgBox(text + QStringLiteral("Wünschen Sie einen Ausdruck?"),
               vbYesNo + vbDefaultButton2 + vbInformation, kTitle) == vbYes)
        printChange(text);
    return true;
}
