/*
 * Tries a user's search pattern on the runtime's Like before it is used, and turns a refusal into
 * a message box and a false result.
 */
#include "services/WildcardCheck.h"

#include "platform/Dialogs.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

bool LikePatternValid(const QString& pattern) {
    try {
        // Only whether Like raises an error counts; whether the pattern matches the empty text is
        // ignored.
        Like(QString(), pattern);
        return true;
    } catch (const VbError&) {
        return false;
    }
}

QString LikePatternMessage(const QString& pattern) {
    return QStringLiteral("Das Suchmuster »%1« ist ungültig: eine eckige Klammer \"[\" wird nicht "
                          "geschlossen (oder ihr Bereich ist verkehrt herum).\r\n\r\n"
                          "Es wurde nichts ausgewählt oder geändert.")
        .arg(pattern);
}

bool LikePatternCheck(const QString& pattern, const QString& title) {
    if (LikePatternValid(pattern)) return true;
    MsgBox(LikePatternMessage(pattern), vbExclamation, title);
    return false;
}
