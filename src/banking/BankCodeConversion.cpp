#include "banking/BankCodeConversion.h"

#include "common/EnvironmentChecks.h"
#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/Ini.h"
#include "env/IniFile.h"
#include "env/ProgramOpeners.h"
#include "env/ProgramVersion.h"
#include "fields/CatalogFiles.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

const QString kTarget = QStringLiteral("Kontenprüfung.txt");

QString bankName(const QString& code, const QString& field) {
    if (code == u"30020900") return QStringLiteral("Citibank Privatkunden");
    if (code == u"20030000") return QStringLiteral("Vereins- und Westbank");
    return BankNameShorten(field);
}

// The general date form: the time left out at midnight.
QString generalDate(const QDateTime& t) {
    const QString date = t.toString(QStringLiteral("dd.MM.yyyy"));
    return t.time() == QTime(0, 0) ? date : date + u' ' + t.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

QString BankCodesConvert(const QString& inputPath) {
    QStringList input;
    try {
        input = textfile::readLines(inputPath);
    } catch (const VbError& e) {
        return QStringLiteral("Die Bankleitzahlen-Datei ´%1´ kann nicht gelesen werden:~%2")
            .arg(inputPath, e.description());
    }
    WaitCursor busy;
    const QFileInfo info(inputPath);
    QStringList out = {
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
    // Names are gathered first: the catalogue is written only once the new
    // file is in place.
    struct Entry {
        QString code, name;
    };
    QList<Entry> names;
    QString last;
    for (const QString& line : input) {
        if (line.trimmed().isEmpty()) continue;
        const QString code = line.left(8);
        // The bank's branches follow it under the same code.
        if (code == last) continue;
        last = code;
        out << code + u' ' + line.mid(150, 2);
        names.push_back({code, bankName(code, line.mid(9, 50))});
    }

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
    try {
        textfile::writeLines(target, out);
    } catch (const VbError& e) {
        return QStringLiteral(
                   "´%1´ kann nicht geschrieben werden:~%2~Die bisherige Datei bleibt, wie sie war.")
            .arg(target, e.description());
    }

    inifile::WriteBackScope scope;
    BankCatalogBatch catalogue;
    // What this run stored, for a code that comes again further down.
    QHash<QString, QString> stored;
    for (const Entry& e : names) {
        const auto known = stored.constFind(e.code);
        const QString value = known != stored.cend() ? *known : catalogue.read(e.code);
        if (value.toLower().contains(e.name.toLower())) continue;
        QString joined = e.name + QStringLiteral(", ") + value;
        stored.insert(e.code, catalogue.write(e.code, joined));
    }
    if (!scope.flush())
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
