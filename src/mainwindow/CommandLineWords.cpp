/*
 * Turns the argument tokens into values and job flags by comparing prefixes without regard to
 * case, after the double quotes around a token are stripped. Nothing is stored between calls, and
 * the disk is reached only through the exists callback. CommandLineValue takes the last match,
 * whereas MacroJobsFind collects flags over all arguments.
 */
#include "mainwindow/CommandLineWords.h"

#include "platform/VbRuntime.h"

namespace {

bool startsWithFolded(const QString& text, const QString& prefix) {
    return LCase(Left(text, int(prefix.size()))) == LCase(prefix);
}

// A pair of quotes is removed once; a lone leading quote is dropped too, so a single quote
// character yields an empty text.
QString unquoted(QString value) {
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    else if (value.startsWith(QLatin1Char('"')))
        value = value.mid(1);
    return value;
}

} // namespace

QString CommandLineValue(const QStringList& arguments, const QString& prefix) {
    for (qsizetype i = arguments.size() - 1; i >= 0; --i) {
        const QString arg = unquoted(arguments.at(i));
        // Quotes may enclose the whole token or just the value, as in "Datei=a b" and Datei="a b",
        // so they are stripped before the prefix test and again after it.
        if (startsWithFolded(arg, prefix)) return unquoted(arg.mid(prefix.size()));
    }
    return {};
}

bool CommandLineHasWord(const QStringList& arguments, const QString& prefix) {
    for (const QString& a : arguments)
        if (startsWithFolded(unquoted(a), prefix)) return true;
    return false;
}

QString DataFileNameResolve(const QString& name, const QString& dataFolder,
                            const std::function<bool(const QString&)>& exists) {
    QString path = name;
    if (path.isEmpty()) return path;
    if (LCase(Right(path, 4)) != QLatin1String(".dat")) path += QStringLiteral(".dat");
    // The name as given wins over the data folder. If neither file exists, the name comes back
    // without the folder, so the caller must still check it.
    if (!exists(path)) {
        const QString inData = dataFolder + QLatin1Char('/') + path;
        if (exists(inData)) path = inData;
    }
    return path;
}

QString SearchTextFromArgument(const QString& value) {
    QString text = value;
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    return text;
}

MacroJobs MacroJobsFind(const QStringList& arguments) {
    MacroJobs jobs;
    const QString makro = QStringLiteral("makro=");
    for (const QString& raw : arguments) {
        const QString arg = unquoted(raw);
        // Tested before the makro= filter, which would otherwise skip this word.
        if (LCase(Trim(arg)) == QLatin1String("autoende=1")) jobs.autoEnd = true;
        if (!startsWithFolded(arg, makro)) continue;
        jobs.anyMacro = true;
        const QString job = LCase(unquoted(arg.mid(makro.size())));
        // A prefix match: "UmschlagsfensterZA.Warensendung" sets both envelopeFromClipboard and
        // envelopeGoods.
        auto is = [&job](const char* word) { return job.startsWith(LCase(QString::fromUtf8(word))); };
        jobs.clearClipboard |= is("ClrZA");
        jobs.newAddress |= is("NeueAdresse");
        jobs.envelopeFromClipboard |= is("UmschlagsfensterZA");
        jobs.envelopeGoods |= is("UmschlagsfensterZA.Warensendung");
        jobs.tradePurchase |= is("eBayNeuerAnkaufZA");
        jobs.tradeSale |= is("eBayNeuerVerkaufZA");
        jobs.autoUpdate |= is("AutoUpdate");
        jobs.orderFromClipboard |= is("NeuerAuftragPerZA");
        jobs.directDebits |= is("sammellast2dta");
    }
    // Decided after the loop, so AutoEnde=1 may stand before or after the makro= argument.
    jobs.autoEnd = jobs.autoEnd && jobs.anyMacro;
    return jobs;
}
