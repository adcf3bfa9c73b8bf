#include "banking/BankCodeConversion.h"

#include "banking/BankCodeLines.h"
#include "common/EnvironmentChecks.h"
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/ProgramOpeners.h"
#include "env/ProgramVersion.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "services/CatalogFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <optional>

namespace {

const QString kTarget = QStringLiteral("Kontenprüfung.txt");

// The general date form: the time left out at midnight.
QString generalDate(const QDateTime& t) {
    const QString date = t.toString(QStringLiteral("dd.MM.yyyy"));
    return t.time() == QTime(0, 0) ? date : date + u' ' + t.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

QString BankCodesConvert(const QString& inputPath) {
    WaitCursor busy;
    // Of the central bank's 2.6 MB only each bank's first line is used: the
    // file is read a piece at a time and only those lines are kept.
    std::optional<BankCodeLines> lines;
    try {
        lines.emplace(inputPath);
    } catch (const VbError& e) {
        return QStringLiteral("Die Bankleitzahlen-Datei ´%1´ kann nicht gelesen werden:~%2")
            .arg(inputPath, e.description());
    }
    const QFileInfo info(inputPath);
    const QStringList head = {
        QStringLiteral("[Bankleitzahlen und Kennziffern für Kontoprüfungen]"),
        QStringLiteral("Auszug aus ") + info.fileName() + QStringLiteral(" von ") +
            IniRead(QString(), QString(), QStringLiteral("BlzQuelle"),
                    QStringLiteral("https://www.bundesbank.de")),
        QStringLiteral("Stand=") + generalDate(info.lastModified()),
        QStringLiteral("Version=") + QString::number(ProgramVersionMajor()) + u'.' +
            QString::number(ProgramVersionMinor()).rightJustified(2, u'0'),
        QStringLiteral("ReVersion=") + QString::number(ProgramRevision()).rightJustified(4, u'0'),
        QString(),
        QStringLiteral("Bankleitzahl                    Stellen 01-08"),
        QStringLiteral("Prüfziffernberechnungsmethode   Stellen 10-11"),
        QString(),
    };
    QByteArray out = cp1252::encode(head.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    out.append(lines->entries());

    const QString target = DataFolder() + u'/' + kTarget;
    if (QFileInfo::exists(target)) {
        const QString backup = DataFolder() + QStringLiteral("/x-DS-Kontenprüfung_") +
                               now().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + QStringLiteral(".txt");
        QFile::remove(backup);
        if (!QFile::copy(target, backup))
            return QStringLiteral("Die Sicherung ´%1´ der bisherigen ´%2´ kann nicht angelegt werden; "
                                  "es wurde nichts geändert.")
                .arg(backup, kTarget);
    }
    const auto notWritten = [&](const VbError& e) {
        return QStringLiteral(
                   "´%1´ kann nicht geschrieben werden:~%2~Die bisherige Datei bleibt, wie sie war.")
            .arg(target, e.description());
    };
    // The new file is on its way to the disk while the catalogue's names are
    // gathered; the catalogue is put in place only once the file is.
    std::optional<textfile::BytesFile> written;
    try {
        written.emplace(target, out);
    } catch (const VbError& e) {
        return notWritten(e);
    }

    // The catalogue is rewritten once, not once per bank code.
    BankCatalogBatch catalogue;
    // What this run stored, for a code that comes again further down.
    QHash<QString, QString> stored;
    const bool ascending = lines->ascending();
    for (const auto& [code, name] : lines->banks()) {
        const auto known = ascending ? stored.cend() : stored.constFind(code);
        const QString value = known != stored.cend() ? *known : catalogue.read(code);
        // An empty value holds only an empty name; no need to lower either.
        if (value.isEmpty() ? name.isEmpty() : value.toLower().contains(name.toLower())) continue;
        // The name is trimmed and not empty here: without a stored value the
        // separator would be cut off again, so it is not added.
        QString joined = value.isEmpty() ? name : name + QStringLiteral(", ") + value;
        QString inCatalogue = catalogue.write(code, joined);
        if (!ascending) stored.insert(code, std::move(inCatalogue));
    }
    // The new file is put in place while the catalogue's new bytes are on
    // their way to the disk, and before they are put in place themselves.
    std::optional<QString> failure;
    bool placed = false;
    const auto place = [&] {
        placed = true;
        try {
            written->commit();
            return true;
        } catch (const VbError& e) {
            failure = notWritten(e);
            return false;
        }
    };
    const bool namesStored = catalogue.commit(place);
    // A catalogue that could not be written did not get that far.
    if (!placed) place();
    if (failure) return *failure;
    if (!namesStored)
        return QStringLiteral(
                   "Die Banknamen können nicht in den Bankleitzahlen-Katalog ´%1´ geschrieben werden.")
            .arg(BankCatalogFile());
    return {};
}

void mnuVertriebKonvertKontenprüf_Click() {
    FileDialogRequest request;
    request.title = QStringLiteral("Bankleitzahlen-Dateien der Deutschen Bundesbank");
    request.filter = QStringLiteral("Bankleitzahlen-Dateien|blz*.txt|Alles|*.*|");
    request.initialDir = ProgramFolder() + QStringLiteral("/KontenPrüfung/");
    const std::optional<QString> chosen = dialogs().openFile(request);
    QCoreApplication::processEvents();
    CurDirSet();
    if (!chosen || chosen->isEmpty()) return;
    const QString failure = BankCodesConvert(*chosen);
    if (!failure.isEmpty()) {
        MsgBox(MsgTextFormat(failure), vbExclamation, QStringLiteral("Konvertierung der Bankleitzahlen"));
        return;
    }
    TextEditorOpen(DataFolder() + u'/' + kTarget, 0);
}
