#include "DirectDebits.h"

#include "shell/DebugLog.h"

int DirectDebitsConvert() {
    DebugLog(QStringLiteral("Sammellastschriften: keine gesammelten Lastschriften"));
    return 0;
}
