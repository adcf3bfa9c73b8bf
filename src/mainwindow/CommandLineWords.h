#pragma once
// The words of the program's command line that the main window acts on: the
// address file (Datei=), a search text (Suche=) and the job words of makro=
// arguments. Each argument of argv is one token, so a path may hold blanks.
#include "env/CommandLine.h"

#include <QString>
#include <QStringList>

#include <functional>

// The rest of the last argument that begins with `prefix` (any case), with
// surrounding double quotes removed; "" when none does.
QString CommandLineValue(const QStringList& arguments, const QString& prefix);
bool CommandLineHasWord(const QStringList& arguments, const QString& prefix);

// The Datei= value made into a path: ".dat" appended when missing, and the
// data folder put in front when only that name exists. `exists` tells whether a
// file exists (tests pass their own).
QString DataFileNameResolve(const QString& name, const QString& dataFolder,
                            const std::function<bool(const QString&)>& exists);

// The Suche= value with "_" standing for a blank.
QString SearchTextFromArgument(const QString& value);

// The jobs a command line names. A job word counts only as (the beginning of)
// the value of a makro= argument, matched without regard to case, so a file or
// search text can never start a job.
struct MacroJobs {
    bool clearClipboard = false;        // makro=ClrZA
    bool newAddress = false;            // makro=NeueAdresse
    bool envelopeFromClipboard = false; // makro=UmschlagsfensterZA (also .Warensendung)
    bool envelopeGoods = false;         // makro=UmschlagsfensterZA.Warensendung
    bool tradePurchase = false;         // makro=eBayNeuerAnkaufZA
    bool tradeSale = false;             // makro=eBayNeuerVerkaufZA
    bool autoUpdate = false;            // makro=AutoUpdate
    bool orderFromClipboard = false;    // makro=NeuerAuftragPerZA
    bool directDebits = false;          // makro=sammellast2dta (run by the start-up)
    bool anyMacro = false;              // any makro= argument at all
    bool autoEnd = false;               // AutoEnde=1 together with a makro= argument
};
MacroJobs MacroJobsFind(const QStringList& arguments);
