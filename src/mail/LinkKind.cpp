#include "mail/LinkKind.h"

#include "platform/VbRuntime.h"

int LinkKindGet(const QString& text) {
    return IsDate(text) ? LinkKindDate : 0;
}
