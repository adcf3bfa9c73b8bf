// The two outside files of banking: first byte "S" a direct-debit collection
// (an INI file written by another program), anything else a Bundesbank
// bank-code file. A collection that converts gives 128 + 256 x n + 128 bytes
// without a line end, with n in its E record; a bank-code file gives a
// "Kontenprüfung.txt" of its header and one line per bank code.
#include "FuzzDataFolder.h"
#include "FuzzSupport.h"
#include "NoDialogs.h"

#include "banking/BankCodeConversion.h"
#include "banking/DirectDebits.h"
#include "banking/DtausRecords.h"
#include "env/DisplayValues.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using fuzz::invariant;

namespace {

fuzz::NoDialogs* noAnswers = nullptr;

using fuzz::dataFolder;

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    invariant(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(),
              "the input can be written");
}

void collection(const QByteArray& bytes) {
    const QString path = dataFolder() + QStringLiteral("/Sammellast-0001_Fuzz.txt");
    put(path, bytes);
    inifile::cacheDrop();
    // A count beyond what any file holds only repeats empty debits. Read as
    // the reader reads it (German number format: "1.000.000" is a million).
    if (IniCounterAdd(path, QStringLiteral("Allgemein"), QStringLiteral("Nummer"), 0) > 2000) return;
    DirectDebitCollection c;
    try {
        c = DirectDebitCollectionRead(path);
    } catch (const VbError& e) {
        invariant(e.number() == 75 || e.number() == 6, "only a count that cannot be stored or read raises");
        return;
    }
    const DtausResult r = DtausBuild(c.creditor, c.debits, QDate(2026, 12, 17));
    if (!r.error.isEmpty()) return;
    const qsizetype n = c.debits.size();
    invariant(r.bytes.size() == 128 + 256 * n + 128, "A, C and E records of their lengths");
    invariant(!r.bytes.contains('\n') && !r.bytes.contains('\r'), "no line end");
    invariant(r.bytes.mid(128 + 256 * n + 10, 7) == QByteArray::number(n).rightJustified(7, '0'),
              "the E record counts the debits");
}

void bankCodes(const QByteArray& bytes) {
    const QString input = dataFolder() + QStringLiteral("/blz_fuzz_pc.txt");
    put(input, bytes);
    QFile::remove(dataFolder() + QStringLiteral("/Kataloge/Blz-D.txt"));
    QFile::remove(dataFolder() + QStringLiteral("/Kontenprüfung.txt"));
    inifile::cacheDrop();
    noAnswers->messages = 0;
    const QString failure = BankCodesConvert(input);
    invariant(failure.isEmpty(), "a readable file converts");
    invariant(noAnswers->messages == 0, "a readable file converts without an error message");
    const QStringList out = textfile::readLines(dataFolder() + QStringLiteral("/Kontenprüfung.txt"));
    invariant(out.size() >= 9, "the header is written");
    for (qsizetype i = 9; i < out.size(); ++i)
        invariant(out[i].size() <= 11, "a data line holds code, blank and method only");
    for (const QString& name : QDir(dataFolder()).entryList({QStringLiteral("x-DS-*")}, QDir::Files))
        QFile::remove(dataFolder() + u'/' + name);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The program section of the INI files is named after the program.
    QCoreApplication::setApplicationName(QStringLiteral("Verzalen"));
    auto noDialogs = std::make_unique<fuzz::NoDialogs>();
    noAnswers = noDialogs.get();
    setDialogs(std::move(noDialogs));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dataFolder();
    CatalogCountry = QStringLiteral("D-");
    if (size == 0) return 0;
    const QByteArray rest = fuzz::bytes(data + 1, size - 1);
    if (data[0] == 'S')
        collection(rest);
    else
        bankCodes(rest);
    return 0;
}
