#pragma once
// Small helpers for the runtime tests: texts for readable failure output and
// the error number a call raises.
#include "platform/VbError.h"

#include <QDateTime>
#include <QString>

#include <gtest/gtest.h>

#include <string>

// The runtime error number f raises, 0 when it returns.
template <typename F> int errorOf(F f) {
    try {
        f();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

inline QDateTime dt(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, n, s));
}

// Compared as std::string so that a failure shows the texts.
inline std::string str(const QString& s) {
    return s.toStdString();
}
inline std::string str(const QDateTime& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")).toStdString()
                       : std::string("invalid");
}
inline std::string str(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy")).toStdString();
}
inline std::string str(const char* utf8) {
    return utf8;
}
