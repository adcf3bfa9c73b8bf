/*
 * Replaces "%NAME%" pairs from left to right, searching the changed text anew in each round, so
 * that a value may itself contain further pairs. Each name is looked up in the process environment
 * first and among the Windows aliases last.
 */
#include "templates/EnvironmentVariables.h"

#include "common/MessageText.h"
#include "env/Folders.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QProcessEnvironment>

namespace {

// Bounds the rounds, as a variable whose value is its own "%NAME%" would otherwise be replaced
// forever.
constexpr int kRounds = 8;

QString configHome() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    return xdg.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : xdg;
}

QString windowsAlias(const QString& name) {
    if (name == u"TEMP" || name == u"TMP") {
        FoldersEnsure();
        return TempFolder();
    }
    if (name == u"USERNAME") return qEnvironmentVariable("USER");
    if (name == u"USERPROFILE") return qEnvironmentVariable("HOME");
    if (name == u"APPDATA") return configHome();
    return {};
}

QString environmentValue(const QString& name) {
    const QByteArray exact = name.toUtf8();
    // A variable that is set but empty counts as found: its "" is returned and no alias is tried.
    if (qEnvironmentVariableIsSet(exact.constData())) return qEnvironmentVariable(exact.constData());
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& key : env.keys())
        if (key.compare(name, Qt::CaseInsensitive) == 0) return env.value(key);
    return windowsAlias(name);
}

} // namespace

QString EnvironmentVariablesExpand(const QString& text) {
    QString result = text;
    for (int round = 0; round < kRounds; ++round) {
        const qsizetype p1 = result.indexOf(u'%');
        if (p1 < 0) break;
        const qsizetype p2 = result.indexOf(u'%', p1 + 1);
        if (p2 < 0) break;
        const QString name = UCase(Trim(result.mid(p1 + 1, p2 - p1 - 1)));
        // Stays empty for "%%", so that such a pair is removed from the text.
        QString value;
        if (name == u"ERRORLEVEL")
            value = QStringLiteral("%ERRORLEVEL%");
        else if (!name.isEmpty())
            value = environmentValue(name);
        result = ReplaceAll(result, u'%' + name + u'%', value);
    }
    return result;
}
