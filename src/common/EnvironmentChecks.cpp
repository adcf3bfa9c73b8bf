#include "common/EnvironmentChecks.h"

#include "platform/Clock.h"
#include "platform/Keys.h"
#include "platform/VbRuntime.h"

#include <QLocale>

#include <pwd.h>
#include <unistd.h>

namespace {

QDate buildDate() {
#ifdef VERZALEN_VERSION_DATE
    const QDate stamped = QDate::fromString(QStringLiteral(VERZALEN_VERSION_DATE) + QStringLiteral("-01"),
                                            QStringLiteral("yyyy-MM-dd"));
    if (stamped.isValid()) return stamped;
#endif
    // __DATE__ is "Mmm dd yyyy" in English whatever the machine's language.
    const QDate built =
        QLocale::c().toDate(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
    return built.isValid() ? QDate(built.year(), built.month(), 1) : QDate(2026, 1, 1);
}

} // namespace

bool IsInDevelopmentEnvironment() {
#ifdef VERZALEN_DEVELOPMENT_RUN
    static const bool development = true;
#else
    static const bool development = false;
#endif
    return development;
}

QDate ProgramVersionDate() {
    static const QDate date = buildDate();
    return date;
}

int ProgramVersionMajor() {
    return ProgramVersionDate().year();
}
int ProgramVersionMinor() {
    return ProgramVersionDate().month();
}

float ProgramAge(const QDate& versionDate, const QDate& today) {
    if (!versionDate.isValid() || !today.isValid()) return 0;
    const int months = (today.year() - versionDate.year()) * 12 + (today.month() - versionDate.month());
    return months <= 0 ? 0.0f : float(months / 12.0);
}

float ProgramAge() {
    return ProgramAge(ProgramVersionDate(), today());
}

QString WindowsUserNameGet() {
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name)
        return Trim(QString::fromLocal8Bit(entry->pw_name));
    for (const char* variable : {"USER", "LOGNAME"}) {
        const QString name = Trim(qEnvironmentVariable(variable));
        if (!name.isEmpty()) return name;
    }
    return {};
}

QString UmlautsToOem(QString& text) {
    static const struct {
        char16_t from, to;
    } table[] = {{0x201E, u'ä'}, {0x201D, u'ö'}, {0x0081, u'ü'}, {0x00E1, u'ß'},
                 {0x017D, u'Ä'}, {0x2122, u'Ö'}, {0x0161, u'Ü'}};
    for (const auto& entry : table)
        text.replace(QChar(entry.from), QChar(entry.to));
    return text;
}

bool IsAltDown() {
    return AltKey();
}
