#include "GermanQtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPair>
#include <QTranslator>

#include <clocale>

namespace {

const char* const kLocaleVariables[] = {"LC_ALL",     "LC_TIME",     "LC_NUMERIC",  "LC_CTYPE",
                                        "LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_MEASUREMENT"};

// The machine's own locale variables while the toolkit reads its German ones.
QList<QPair<const char*, QByteArray>>& machineVariables() {
    static QList<QPair<const char*, QByteArray>> saved;
    return saved;
}

// The toolkit has read the system's locale: the process and every program it
// starts get the machine's variables back, and the C library its locale
// (which failed as a whole where the German one is not installed).
void machineLocaleRestore() {
    QList<QPair<const char*, QByteArray>>& saved = machineVariables();
    if (saved.isEmpty()) return;
    QLocale::system();
    for (const auto& [name, value] : saved)
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    saved.clear();
    std::setlocale(LC_ALL, "");
}

} // namespace

bool installGermanQtTexts() {
    machineLocaleRestore();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The C library keeps its plain number format: what it writes and reads
    // for the printing system and the libraries must not get decimal commas.
    std::setlocale(LC_NUMERIC, "C");
    auto* app = QCoreApplication::instance();
    if (!app) return false;
    auto* translator = new QTranslator(app);
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void germanQtLocaleEnvironment() {
    QList<QPair<const char*, QByteArray>>& saved = machineVariables();
    saved.clear();
    for (const char* name : kLocaleVariables)
        saved.append({name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
    // LC_ALL would outrank the two parts set below; its value stays for the
    // other parts (messages, sorting, character set).
    const QByteArray all = qgetenv("LC_ALL");
    if (!all.isEmpty()) {
        qunsetenv("LC_ALL");
        for (const char* part : {"LC_CTYPE", "LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_MEASUREMENT"})
            qputenv(part, all);
    }
    qputenv("LC_TIME", "de_DE.UTF-8");
    qputenv("LC_NUMERIC", "de_DE.UTF-8");
}
