#pragma once
// Whether a text is one usable e-mail address: at least 3 characters, exactly
// one "@" with a "." after it, no "@." and no "." at the end, no web or ftp
// scheme, and only the characters addresses may hold (no blank, "/", ":",
// ",", ";", "*" or "&"). The domain itself is not checked.
#include <QString>

bool EMailCheck(const QString& address);
