#include "documents/CompanionPrograms.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/DebugLog.h"
#include "env/Folders.h"
#include "env/SupportContacts.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/VbError.h"
#include "records/AddressWindow.h"
#include "records/WindowMenu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kPrograms = 4;

// The family's defaults: the planner's section is the one its date export uses.
const char* const kDefaultEntries[kPrograms] = {"Verzalen;", "Notizen;korvins-notizen",
                                                "Dornik;korvins-planer", "Tagebuch;korvins-tagebuch"};
const char* const kDefaultNames[kPrograms] = {"Verzalen", "Korvins-Notizen", "Korvins-Planer",
                                              "Korvins-Tagebuch"};

QString ownFile() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// Programm1..Programm3 of [Allgemein], split into its three parts; empty
// parts keep the defaults.
QStringList configured(int index) {
    if (index < 1 || index >= kPrograms) return {};
    return IniRead(QString(), QStringLiteral("Allgemein"),
                   QStringLiteral("Programm") + QString::number(index), QString())
        .split(u';');
}

} // namespace

QString CompanionProgramEntry(int index) {
    if (index < 0 || index >= kPrograms) return {};
    if (index == 0) return QStringLiteral("Verzalen;") + ownFile();
    const QStringList own = configured(index);
    if (own.size() >= 2 && !own[0].trimmed().isEmpty() && !own[1].trimmed().isEmpty())
        return own[0].trimmed() + u';' + own[1].trimmed();
    return QString::fromUtf8(kDefaultEntries[index]);
}

QString CompanionProgramDisplayName(int index) {
    if (index < 0 || index >= kPrograms) return {};
    const QStringList own = configured(index);
    if (own.size() >= 3 && !own[2].trimmed().isEmpty()) return own[2].trimmed();
    return QString::fromUtf8(kDefaultNames[index]);
}

QString CompanionProgramFile(int index) {
    const QString entry = CompanionProgramEntry(index);
    return entry.mid(entry.indexOf(u';') + 1);
}

QString CompanionProgramPathGet(int index) {
    QString result;
    StepRunner run(QStringLiteral("CompanionProgramPathGet"), StepRunner::Mode::Quiet);
    const QString entry = CompanionProgramEntry(index);
    DebugLog(QStringLiteral("Prg.Extern.#1 Exe=") + entry);
    const int cut = entry.indexOf(u';');
    const QString section = entry.left(cut);
    const QString file = cut < 0 ? QString() : entry.mid(cut + 1);
    QString folder;
    run.step(1, [&] { folder = ProgramFolderLookup(section, QStringLiteral("Prg")); });
    DebugLog(QStringLiteral("Prg.Extern.#2 Ini=") + folder);
    run.step(2, [&] {
        // Only a file name: a recorded entry cannot point outside its folder.
        if (!folder.isEmpty() && !file.isEmpty() && !file.contains(u'/') && FileExists(folder + u'/' + file))
            result = folder + u'/' + file;
    });
    DebugLog(QStringLiteral("Prg.Extern.#3 Run=") + result);
    return result;
}

void CompanionProgramsMenuUpdate() {
    WaitCursor wait;
    const QString own = QFileInfo(ownFile()).completeBaseName().toLower();
    WindowMenu* menu = addressWindow().menu();
    for (int n = 0; n < kPrograms; ++n) {
        const QString path = CompanionProgramPathGet(n);
        if (!own.isEmpty() && !path.isEmpty() && path.toLower().contains(own) && menu)
            menu->setVisible(QStringLiteral("mnuPrg"), n, false);
    }
}

void CompanionProgramStart(int index) {
    StepRunner run(QStringLiteral("Es ist ein Fehler beim Starten des Korvins-Programms aufgetreten."));
    QString path;
    {
        WaitCursor wait;
        path = CompanionProgramPathGet(index);
        if (!path.isEmpty()) {
            // Started in its own folder; our own current folder stays as it is.
            run.step(1, [&] {
                if (!shell::startDetached(path, {}, PathPart(path, -1)))
                    throw VbError(75, QStringLiteral("Das Programm ") + path +
                                          QStringLiteral(" konnte nicht gestartet werden."));
            });
            return;
        }
    }
    const QString name = CompanionProgramDisplayName(index);
    MsgBox(MsgTextFormat(QStringLiteral("Das Programm ´") + name +
                         QStringLiteral("´ ist auf diesem System nicht installiert.~~Sie können die aktuelle "
                                        "Version kostenlos aus dem Internet unter der URL ") +
                         WebSiteAddress() + QStringLiteral(" laden.~~Starten Sie ") + name +
                         QStringLiteral(" bitte nach der Installation einmal manuell, damit ") +
                         QStringLiteral("Verzalen") + QStringLiteral(" es auf Ihrem System finden kann.")),
           vbExclamation, name + QStringLiteral(" nicht installiert."));
}

QString CompanionProgramCaption(int index) {
    switch (index) {
    case 0:
        return QStringLiteral("Korvins-&Verzalen (Adressen)");
    case 1:
        return QStringLiteral("Korvins-&Notizen");
    case 2:
        return QStringLiteral("Korvins-&Planer");
    case 3:
        return QStringLiteral("Korvins-&Tagebuch");
    default:
        return {};
    }
}
