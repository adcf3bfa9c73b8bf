// The command-line words: the arguments (the input cut at NUL bytes, as argv
// holds them) searched for Datei=, Suche=, makro= jobs and the window word.
// Val's overflow in the window word is error 6, an answer.
#include "FuzzSupport.h"

#include "env/CommandLine.h"
#include "env/WindowPositions.h"
#include "mainwindow/CommandLineWords.h"
#include "platform/VbError.h"

#include <cmath>

using fuzz::invariant;

namespace {

// Cuts the input into arguments, stores them as the program's command line and checks what the
// lookups make of them: jobs, prefixed values, the data file's path, the search text and the
// window's place. The stored line is shared state, set before anything reads it back, and its
// joined text goes to the window check at the end.
QStringList argumentsOf(const std::uint8_t* data, std::size_t size) {
    QStringList arguments;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= size; ++i) {
        // The loop runs up to size itself, so the last argument is closed without a NUL, and data
        // is not read there. The bytes a, NUL, NUL, b give "a", "" and "b"; an empty input gives
        // one empty argument.
        if (i == size || data[i] == 0) {
            arguments << fuzz::utf8(data + start, i - start);
            start = i + 1;
        }
    }
    return arguments;
}

// The flags are listed by hand: one added to MacroJobs has to be added here too, or a file or
// search text that sets it goes unnoticed.
bool noJob(const MacroJobs& jobs) {
    return !jobs.anyMacro && !jobs.autoEnd && !jobs.newAddress && !jobs.clearClipboard &&
           !jobs.envelopeFromClipboard && !jobs.envelopeGoods && !jobs.tradePurchase && !jobs.tradeSale &&
           !jobs.autoUpdate && !jobs.orderFromClipboard && !jobs.directDebits;
}

void checkWindowWord(const QString& text) {
    const ScreenTwips screen{1280 * 15, 1024 * 15, 15, 15};
    const WindowGeometry stored{6000, 9000, 300, 300, 0};
    try {
        const WindowGeometry g = WindowPosResolve(stored, text, screen, WindowTraits{});
        invariant(std::isfinite(g.left) && std::isfinite(g.top) && std::isfinite(g.width) &&
                      std::isfinite(g.height),
                  "the window's geometry is finite");
        // The right edge is held by left plus width, so a full-width window has to start at 0.
        // Downwards only top and height are held, each by itself.
        invariant(g.left >= 0 && g.top >= 0 && g.width <= screen.width && g.height <= screen.height &&
                      g.left + g.width <= screen.width,
                  "the window stays on the screen");
    } catch (const VbError& e) {
        // Any other error number aborts the run.
        invariant(e.number() == 6, "the window word fails by overflow only");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList arguments = argumentsOf(data, size);
    CommandLineSet(arguments);
    invariant(commandLine().arguments == arguments, "the arguments are kept as given");
    invariant(commandLine().text == arguments.join(u' '), "the text is the arguments joined by blanks");

    const MacroJobs jobs = MacroJobsFind(arguments);
    invariant(!jobs.autoEnd || jobs.anyMacro, "AutoEnde=1 counts only with a makro= argument");
    invariant(!jobs.envelopeGoods || jobs.envelopeFromClipboard, "the goods envelope is an envelope job");
    // A file or a search text never starts a job, whatever it holds.
    QStringList values;
    // An argument "makro=x" goes in as "Datei=makro=x" and "Suche=makro=x", so a job search that
    // matched inside an argument instead of at its start would be caught here.
    for (const QString& a : arguments)
        values << QStringLiteral("Datei=") + a << QStringLiteral("Suche=") + a;
    invariant(noJob(MacroJobsFind(values)), "a file or search text starts no job");

    for (const char* prefix : {"Datei=", "Suche=", "makro="}) {
        const QString value = CommandLineValue(arguments, QString::fromLatin1(prefix));
        // This holds one way only: a word with nothing after its "=" is there while its value is
        // empty.
        invariant(value.isEmpty() || CommandLineHasWord(arguments, QString::fromLatin1(prefix)),
                  "a value is found only where the word is");
        // Joined by line feeds, not blanks, so that a value "a b" put together from the arguments
        // "a" and "b" is not found.
        invariant(value.isEmpty() || arguments.join(u'\n').contains(value), "a value comes from an argument");
    }
    const QString file = CommandLineValue(arguments, QStringLiteral("Datei="));
    const QString path =
        DataFileNameResolve(file, QStringLiteral("/daten"), [](const QString&) { return false; });
    invariant(file.isEmpty() == path.isEmpty(), "a file name stays a file name");
    invariant(path.isEmpty() || path.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive),
              "it ends in .dat");
    const QString search = SearchTextFromArgument(CommandLineValue(arguments, QStringLiteral("Suche=")));
    invariant(!search.contains(u'_'), "no underscore is left in a search text");

    checkWindowWord(commandLine().text);
    return 0;
}
