#include "banking/DirectDebits.h"

#include "banking/DirectDebitReport.h"
#include "banking/DtausRecords.h"
#include "common/CharacterSets.h"
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/NumberFormat.h"
#include "common/Programs.h"
#include "common/TextFiles.h"
#include "env/CommandLine.h"
#include "env/DebugLog.h"
#include "env/FilesRemove.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/PrinterPdfFile.h"
#include "platform/SafeFile.h"
#include "platform/StepRunner.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

const QString kTitle = QStringLiteral("Sammellast in DTA-Datei konvertieren");

// Started by makro=sammellast2dta: no one is there to answer a dialog.
bool unattended() {
    return commandLine().text.contains(QStringLiteral("makro=sammellast2dta"), Qt::CaseInsensitive);
}

// One converted collection: its DTAUS file and its part of the report.
struct Converted {
    QString path;
    QString outPath;
    QString report;
    qint64 debits = 0;
    qint64 cents = 0;
    QString tempCopy; // its copy in the temp folder once the move began
};

struct RunTotals {
    QList<Converted> converted;
    // What went wrong with single collections, one sentence each.
    QStringList failures;

    qint64 debits() const {
        qint64 n = 0;
        for (const Converted& c : converted)
            n += c.debits;
        return n;
    }
    qint64 cents() const {
        qint64 n = 0;
        for (const Converted& c : converted)
            n += c.cents;
        return n;
    }
    QString report() const {
        QString text;
        for (const Converted& c : converted)
            text += c.report;
        for (const QString& failure : failures)
            text += QStringLiteral("!!! ") + failure + QStringLiteral("~~");
        return text;
    }
};

QString padCut(const QString& text, int width) {
    return text.leftJustified(width, u' ', true);
}

// Asks for a creditor value the collection lacks; Cancel gives the empty text.
QString askMissing(const QString& value, const QString& what, const QString& titleWord,
                   const QString& fileTitle) {
    if (!value.isEmpty()) return value;
    return InputBox(
        MsgTextFormat(QStringLiteral("Bitte %1 des Auftraggebers für die Sammellastschriften~'%2'~angeben.")
                          .arg(what, fileTitle)),
        kTitle + QStringLiteral(", ") + titleWord + QStringLiteral(" fehlt"), value);
}

void writeDtaus(const QString& path, const QByteArray& bytes) {
    SafeFile file(path);
    if (!file.open()) throw VbError(VbError::kPathFileAccess, path);
    file.write(bytes);
    if (!file.commit()) throw VbError(VbError::kDeviceIoError, path);
}

// One collection: its DTAUS file written and its part of the report; false
// when it was refused (the user has been told) or failed.
bool convertOne(const QString& name, const QDateTime& runTime, RunTotals& run) {
    const QString path = DataFolder() + u'/' + name;
    const QString outPath = DataFolder() + u'/' + DtausFileName(name);
    const QString fileTitle = QFileInfo(name).completeBaseName();
    DirectDebitCollection c = DirectDebitCollectionRead(path);
    DtausCreditor& creditor = c.creditor;
    creditor.name = askMissing(creditor.name, QStringLiteral("den Namen"), QStringLiteral("Name"), fileTitle);
    creditor.account = askMissing(creditor.account, QStringLiteral("die Kontonummer"),
                                  QStringLiteral("Kontonummer"), fileTitle);
    creditor.bankCode = askMissing(creditor.bankCode, QStringLiteral("die Bankleitzahl"),
                                   QStringLiteral("Bankleitzahl"), fileTitle);
    QString lines;
    for (qsizetype j = 0; j < c.debits.size(); ++j) {
        const DtausDebit& d = c.debits[j];
        const qint64 cents = DtausAmountCents(d.amount, nullptr);
        lines += u'#' + Format(double(j + 1), QStringLiteral("000")) + u' ' +
                 NumberFormatPadded(double(cents) / 100.0, QStringLiteral("00000.00")) +
                 QStringLiteral(" EUR  ") + padCut(d.name, 27) + QStringLiteral("  ") +
                 padCut(d.bankCode, 10) + padCut(d.account, 12) + c.dates[j] + QStringLiteral("  ") +
                 d.purpose1.trimmed() + u' ' + d.purpose2.trimmed() + u'~';
    }
    const QList<DtausDebit>& debits = c.debits;
    const DtausResult built = DtausBuild(creditor, debits, runTime.date());
    if (!built.error.isEmpty()) {
        // A stale file of an earlier run must not be taken for this collection.
        QFile::remove(outPath);
        MsgBox(MsgTextFormat(
                   QStringLiteral("Die Sammellastschrift ´%1´ wird nicht in eine DTA-Datei konvertiert:~%2.~~"
                                  "Sie bleibt im Datenordner.")
                       .arg(name, built.error)),
               vbExclamation, kTitle);
        return false;
    }
    writeDtaus(outPath, built.bytes);

    Converted done;
    done.path = path;
    done.outPath = outPath;
    done.report = QStringLiteral("DTA-Sammellastschriften ") + outPath + QStringLiteral(" vom ") +
                  Format(runTime, QStringLiteral("Ddd ")) +
                  Format(runTime, QStringLiteral("dd.mm.yyyy hh:nn")) + QStringLiteral("~~") + lines;
    done.report += QStringLiteral("~x") + Format(double(built.count), QStringLiteral("000")) + u' ' +
                   NumberFormatPadded(double(built.cents) / 100.0, QStringLiteral("00000.00")) +
                   QStringLiteral(" EUR  ") + padCut(creditor.name, 27) + QStringLiteral("  ") +
                   padCut(creditor.bankCode, 10) + padCut(creditor.account, 12) + QStringLiteral("~~") +
                   QString(250, u'-') + QStringLiteral("~~");
    done.debits = built.count;
    done.cents = built.cents;
    run.converted << done;
    return true;
}

// A collection that could not leave the data folder: its DTAUS file goes
// again, so that it is not handed to the home banking now and converted a
// second time by the next run. False when even that failed.
bool takeBack(const Converted& c, RunTotals& run, const QString& why) {
    if (!c.tempCopy.isEmpty()) QFile::remove(c.tempCopy);
    const bool removed = !QFileInfo::exists(c.outPath) || QFile::remove(c.outPath);
    run.failures << QStringLiteral("Die Sammellastschrift ´%1´ konnte nicht %2. ").arg(c.path, why) +
                        (removed ? QStringLiteral(
                                       "Ihre DTA-Datei wurde wieder gelöscht; die Sammellastschrift "
                                       "bleibt im Datenordner und wird beim nächsten Lauf konvertiert.")
                                 : QStringLiteral("Ihre DTA-Datei ´%1´ ließ sich nicht löschen: Bitte nicht "
                                                  "einreichen, sie wird beim nächsten Lauf neu erstellt.")
                                       .arg(c.outPath));
    return removed;
}

// Keeps the collections whose move step succeeds; each other one is taken
// back and leaves the run. False when a DTAUS file that must not be
// submitted is left in the data folder.
bool keepMoved(RunTotals& run, const QString& failedStep, const std::function<bool(Converted&)>& step) {
    bool clean = true;
    QList<Converted> kept;
    for (Converted& c : run.converted) {
        if (step(c))
            kept << c;
        else
            clean = takeBack(c, run, failedStep) && clean;
    }
    run.converted = kept;
    return clean;
}

// The first half of the move, before anything is printed: each collection's
// whole copy in the temp folder.
bool movesBegin(RunTotals& run) {
    return keepMoved(run, QStringLiteral("in den Temp-Ordner kopiert werden"), [](Converted& c) {
        c.tempCopy = FileToTempCopy(c.path);
        return !c.tempCopy.isEmpty();
    });
}

// The copies made for a run that ends before its collections left.
void movesUndo(const RunTotals& run) {
    for (const Converted& c : run.converted)
        if (!c.tempCopy.isEmpty()) QFile::remove(c.tempCopy);
}

// The second half: each collection leaves the data folder.
bool movesFinish(RunTotals& run) {
    return keepMoved(run, QStringLiteral("aus dem Datenordner gelöscht werden"),
                     [](Converted& c) { return QFile::remove(c.path); });
}

// What went wrong with single collections, where the run tells it.
void failuresTell(const RunTotals& run) {
    if (run.failures.isEmpty()) return;
    const QString text = run.failures.join(QStringLiteral("~~"));
    if (unattended()) {
        UnattendedMessage(text);
        return;
    }
    MsgBox(MsgTextFormat(text), vbExclamation, kTitle);
}

// Euros as a plain number: decimal comma, no grouping, no trailing zeros.
QString plainEuros(qint64 cents) {
    QString text = QString::number(cents / 100);
    const qint64 rest = cents % 100;
    if (rest != 0) {
        QString decimals = QString::number(rest).rightJustified(2, u'0');
        if (decimals.endsWith(u'0')) decimals.chop(1);
        text += u',' + decimals;
    }
    return text;
}

void programStart(const QString& key) {
    const QString program = IniRead(QString(), QStringLiteral("Verknüpfung"), key);
    if (FileExists(program)) ProgramStart(QStringList{program}, QString());
}

} // namespace

DirectDebitCollection DirectDebitCollectionRead(const QString& path) {
    DirectDebitCollection c;
    const QString section = QStringLiteral("Auftraggeber");
    c.creditor.name = TextToAscii(IniRead(path, section, QStringLiteral("Nam")).trimmed()).left(26);
    c.creditor.account = IniRead(path, section, QStringLiteral("KNr"));
    c.creditor.bankCode = IniRead(path, section, QStringLiteral("BLZ"));
    const qint64 n =
        static_cast<qint64>(IniCounterAdd(path, QStringLiteral("Allgemein"), QStringLiteral("Nummer"), 0));
    for (qint64 j = 1; j <= n; ++j) {
        const QString s = QStringLiteral("Last_") + QString::number(j);
        c.debits.push_back({IniRead(path, s, QStringLiteral("Nam")), IniRead(path, s, QStringLiteral("Blz")),
                            IniRead(path, s, QStringLiteral("KNr")), IniRead(path, s, QStringLiteral("Bet")),
                            IniRead(path, s, QStringLiteral("Tx1")),
                            IniRead(path, s, QStringLiteral("Tx2"))});
        c.dates << IniRead(path, s, QStringLiteral("Dat"));
    }
    return c;
}

QString DtausFileName(const QString& collectionName) {
    return ReplaceAll(collectionName, QStringLiteral("Sammellast-"), QStringLiteral("DTAus-"));
}

QStringList DirectDebitCollections(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("Sammellast-????_*.txt")}, QDir::Files, QDir::Unsorted);
}

int DirectDebitsConvert() {
    StepRunner steps(QStringLiteral(
        "Es ist ein Fehler beim Konvertieren der Sammellastschrift-Dateien in DTA-Dateien aufgetreten."));
    const QDateTime runTime = now();
    RunTotals run;
    QStringList names;
    steps.step(1, [&] { names = DirectDebitCollections(DataFolder()); });
    for (const QString& name : names) {
        steps.step(2, [&] { convertOne(name, runTime, run); });
        if (steps.left()) return int(run.debits());
    }
    if (run.debits() == 0) {
        steps.step(13, [&] {
            programStart(QStringLiteral("HomeBankNix"));
            WaitSeconds(2);
        });
        return 0;
    }
    // A collection is converted once: it leaves the data folder in the run
    // whose DTAUS file the home banking gets, or that file goes again. Its
    // copy in the temp folder is made before the report is printed, so that
    // the report names only what is handed on.
    bool clean = true;
    steps.step(15, [&] { clean = movesBegin(run); });
    if (steps.left()) {
        movesUndo(run);
        return 0;
    }
    if (run.debits() == 0) {
        // Nothing left to hand on.
        movesUndo(run);
        failuresTell(run);
        return 0;
    }
    steps.step(14, [&] {
        const QString title = QStringLiteral("DTA-Sammellastschriften vom ") +
                              Format(runTime, QStringLiteral("Ddd ")) +
                              Format(runTime, QStringLiteral("dd.mm.yyyy hh:nn"));
        const QString instructions = DataFolder() + QStringLiteral("/Lastschrift_Anleitung.txt");
        const QString text = FileExists(instructions) ? TextFileRead(instructions) : QString();
        const QString report = MsgTextFormat(run.report());
        Printer& p = printer();
        // Nobody answers the PDF printer's save dialog in the unattended run:
        // the report goes into a PDF beside the submission log instead.
        if (!unattended() || p.DeviceName() != kPdfFilePrinterName || p.backend()) {
            DirectDebitReportPrint(p, title, report, text);
            return;
        }
        p.printToPdf(DataFolder() + QStringLiteral("/DTA-Sammellastschriften_") +
                     runTime.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral(".pdf"));
        struct DeviceBack {
            Printer& p;
            ~DeviceBack() { p.setBackend(nullptr); }
        } back{p};
        DirectDebitReportPrint(p, title, report, text);
    });
    if (steps.left()) {
        // Nothing left the data folder: the next run converts it all again.
        movesUndo(run);
        return int(run.debits());
    }
    steps.step(15, [&] { clean = movesFinish(run) && clean; });
    steps.step(16, [&] {
        textfile::appendLine(DataFolder() + QStringLiteral("/Log_Lastschriften_eingereicht_") +
                                 Format(runTime, QStringLiteral("yyyy")) + QStringLiteral(".txt"),
                             MsgTextFormat(run.report()));
    });
    steps.step(17, [&] {
        const qsizetype files = run.converted.size();
        const QString message =
            QString::number(run.debits()) + QStringLiteral(" Lastschriften über ") + plainEuros(run.cents()) +
            QStringLiteral(" €~in ") + QString::number(files) + QStringLiteral(" DTA-") +
            (files == 1 ? QStringLiteral("Datei (=Konto)") : QStringLiteral("Dateien (=Konten)")) +
            QStringLiteral(" abgelegt.");
        if (unattended()) {
            failuresTell(run);
            return;
        }
        const QString failures = run.failures.join(QStringLiteral("~~"));
        MsgBox(MsgTextFormat(failures.isEmpty() ? message : message + QStringLiteral("~~") + failures),
               failures.isEmpty() ? vbOKOnly : vbOKOnly | vbExclamation);
    });
    steps.step(18, [&] {
        WaitSeconds(0.5);
        // A DTAUS file that could not be taken back must not be submitted
        // with the others.
        if (clean && run.debits() > 0) programStart(QStringLiteral("HomeBanking"));
        WaitSeconds(2);
    });
    steps.step(19, [&] {
        IniWrite(QString(), QString(), QStringLiteral("LastSammellast2DTA"),
                 Format(now(), QStringLiteral("dd.mm.yyyy hh:nn:ss")));
    });
    return int(run.debits());
}
