#include "records/ListPosition.h"

#include "platform/VbRuntime.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

QString ListPositionKey(const QString& userName, const QString& dataFilePath) {
    QString path = dataFilePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QStringLiteral("User_") + userName + QLatin1Char('_') + QFileInfo(path).completeBaseName() +
           QStringLiteral("_Pos");
}

int ListPositionClamp(const QString& storedValue, int count) {
    double v = Val(storedValue);
    if (!std::isfinite(v)) v = 0;
    qint64 p = qint64(Round(std::clamp(v, -2147483648.0, 2147483647.0)));
    if (p < 0 && count >= 1) p = 0;
    if (p > count - 1) p = count - 1;
    return int(p);
}
