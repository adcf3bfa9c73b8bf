#include "env/UserIdentity.h"
#include "env/NameCapitalize.h"

#include "common/EnvironmentChecks.h"
#include "common/NameCase.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/Sounds.h"
#include "platform/VbRuntime.h"

#include <QRegularExpression>

namespace {

const QString kGeneral = QStringLiteral("Allgemein");
constexpr int kNameLength = 99;

// The environment names the program looked at on Windows, where their case
// does not matter.
QString environmentName() {
    for (const char* name : {"User", "USERID", "Station", "Username"}) {
        const QString exact = qEnvironmentVariable(name);
        if (!exact.isEmpty()) return exact;
        const QString upper = qEnvironmentVariable(QByteArray(name).toUpper().constData());
        if (!upper.isEmpty()) return upper;
    }
    return {};
}

} // namespace

QString UserNameGet() {
    const QString stored = IniRead({}, kGeneral, QStringLiteral("User"), QString());
    const bool loginWanted = LCase(stored) == QLatin1String("%user");
    const QString login = WindowsUserNameGet();
    if (loginWanted && !login.isEmpty()) return login;

    QString name;
    for (const QString& candidate : {loginWanted ? QString() : stored, login, environmentName()}) {
        if (!candidate.isEmpty()) {
            name = candidate;
            break;
        }
    }
    name = Left(Trim(name), kNameLength);
    if (!name.isEmpty()) name = NameCapitalize(name);

    while (name.isEmpty()) {
        sounds().play(QStringLiteral("#SystemQuestion"));
        const auto answer = dialogs().inputBox(QStringLiteral("Wählen Sie bitte einen Benutzernamen aus."),
                                               QStringLiteral("Benutzername"), QString());
        if (!answer) {
            // Cancelled: rather the login name than a question without end.
            name = login.isEmpty() ? QStringLiteral("Benutzer") : login;
            break;
        }
        name = Left(Trim(*answer), kNameLength);
    }
    if (stored.isEmpty()) IniWrite({}, kGeneral, QStringLiteral("User"), name);
    return name;
}

QString GuidNew() {
    return NewGuid();
}

QString UserGuidGet() {
    QString guid = IniRead({}, kGeneral, QStringLiteral("UserGUID"), QString());
    if (guid.size() < 12) {
        guid = GuidNew();
        IniWrite({}, kGeneral, QStringLiteral("UserGUID"), guid);
    }
    return guid;
}

bool IsMakerMachine() {
    const QString guid = UserGuidGet();
    const QString list = IniRead({}, kGeneral, QStringLiteral("HerstellerGUIDs"), QString());
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    const QStringList known = list.split(separators, Qt::SkipEmptyParts);
    return known.contains(guid, Qt::CaseSensitive);
}
