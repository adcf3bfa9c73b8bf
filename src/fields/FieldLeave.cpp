#include "fields/FieldLeave.h"

#include "env/NameCapitalize.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"

bool FieldTidies(int index, bool multiLine, const QString& text) {
    return !multiLine && text.size() > 1 && index != FieldUser && index != FieldEmail && index != FieldWeb;
}

QString FieldTextTidy(int index, const QString& text, const FieldTidyRules& rules) {
    QString t = text;
    if (!rules.shift && !t.isEmpty()) {
        switch (rules.caseMode) {
        case 1:
            t = NameCapitalizeKeepCase(t);
            break;
        case 2:
            t = UCase(t.left(1)) + t.mid(1);
            break;
        case 3:
            t = UCase(t);
            break;
        case 4:
            t = LCase(t);
            break;
        default:
            break;
        }
        if ((rules.caseMode == 1 || rules.caseMode == 2) && index == FieldLastName) {
            if (t.startsWith(QStringLiteral("Von "))) t.replace(0, 4, QStringLiteral("von "));
            if (t.startsWith(QStringLiteral("Van "))) t.replace(0, 4, QStringLiteral("van "));
        }
    }
    if (rules.trim) t = Trim(t);
    return t;
}

QString BirthdayTidy(const QString& text) {
    const QString d = Trim(text);
    if (!IsDate(d)) return {};
    return Format(CDate(d), QStringLiteral("dd.mm.yyyy"));
}

int TownSelectionStart(const QString& town) {
    int p = InStr(town, QStringLiteral(","));
    if (p == 0) p = InStr(town, QStringLiteral("-"));
    return p > 5 ? p - 1 : -1;
}
