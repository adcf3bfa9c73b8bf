#include "banking/BankCodeConversion.h"

#include "common/EnvironmentChecks.h"
#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "common/WaitCursor.h"
#include "env/Folders.h"
#include "env/Ini.h"
#include "env/ProgramOpeners.h"
#include "env/ProgramVersion.h"
#include "fields/CatalogFiles.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>

namespace {

const QString kTarget = QStringLiteral("Kontenprüfung.txt");
// The bank's name: columns 10 to 59.
constexpr qsizetype kNameColumns = 50;

QString bankName(QStringView code, QStringView field) {
    if (code == u"30020900") return QStringLiteral("Citibank Privatkunden");
    if (code == u"20030000") return QStringLiteral("Vereins- und Westbank");
    return BankNameShorten(field);
}

// The general date form: the time left out at midnight.
QString generalDate(const QDateTime& t) {
    const QString date = t.toString(QStringLiteral("dd.MM.yyyy"));
    return t.time() == QTime(0, 0) ? date : date + u' ' + t.toString(QStringLiteral("HH:mm:ss"));
}

// A line of the input that holds nothing but blanks, as a trimmed text would
// show it.
bool blankLine(QByteArrayView line) {
    return std::all_of(line.begin(), line.end(), [](char b) {
        const auto byte = static_cast<unsigned char>(b);
        // ASCII, as the first byte of nearly every line is, needs no table.
        if (byte < 0x80) return QChar::isSpace(byte);
        return cp1252::fromByte(byte).isSpace();
    });
}

// Characters `from` to `from` + `count` of a line; shorter or empty when the
// line ends before. Bytes and characters count alike in the code page.
QByteArrayView columns(QByteArrayView line, qsizetype from, qsizetype count) {
    if (from >= line.size()) return {};
    return line.sliced(from, std::min(count, line.size() - from));
}

// The line of the new file for a bank: its code, a blank and its method.
QString entryLine(QByteArrayView code, QByteArrayView method) {
    QString entry(code.size() + 1 + method.size(), Qt::Uninitialized);
    QChar* at = entry.data();
    cp1252::decodeInto(code.data(), code.size(), at);
    at[code.size()] = u' ';
    cp1252::decodeInto(method.data(), method.size(), at + code.size() + 1);
    return entry;
}

} // namespace

QString BankCodesConvert(const QString& inputPath) {
    // Of the central bank's 2.6 MB only the columns of each bank's first line
    // are used: the lines are found and compared as bytes, and only those
    // columns are decoded.
    QByteArray input;
    try {
        input = textfile::readBytes(inputPath);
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
    QByteArrayView last;
    for (qsizetype start = 0; start < input.size();) {
        const auto [end, length] = textfile::lineEndAt(QByteArrayView(input), start);
        const QByteArrayView line = QByteArrayView(input).sliced(start, end - start);
        start = end + (length == 0 ? 1 : length);
        if (blankLine(line)) continue;
        const QByteArrayView code = line.first(std::min<qsizetype>(8, line.size()));
        // The bank's branches follow it under the same code.
        if (code == last) continue;
        last = code;
        // The columns are decoded straight into the texts kept, the name
        // into a buffer of its own for shortening.
        out << entryLine(code, columns(line, 150, 2));
        const QStringView codeText = QStringView(out.constLast()).first(code.size());
        const QByteArrayView nameBytes = columns(line, 9, kNameColumns);
        std::array<QChar, kNameColumns> name;
        cp1252::decodeInto(nameBytes.data(), nameBytes.size(), name.data());
        names.push_back(
            {codeText.toString(), bankName(codeText, QStringView(name.data(), nameBytes.size()))});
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

    // The catalogue is rewritten once, not once per bank code.
    BankCatalogBatch catalogue;
    // What this run stored, for a code that comes again further down.
    QHash<QString, QString> stored;
    stored.reserve(names.size());
    for (const Entry& e : names) {
        const auto known = stored.constFind(e.code);
        const QString value = known != stored.cend() ? *known : catalogue.read(e.code);
        // An empty value holds only an empty name; no need to lower either.
        if (value.isEmpty() ? e.name.isEmpty() : value.toLower().contains(e.name.toLower())) continue;
        // The name is trimmed and not empty here: without a stored value the
        // separator would be cut off again, so it is not added.
        QString joined = value.isEmpty() ? e.name : e.name + QStringLiteral(", ") + value;
        stored.insert(e.code, catalogue.write(e.code, joined));
    }
    if (!catalogue.commit())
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
