#include "DirectDebits.h"

#include "env/DebugLog.h"

int DirectDebitsConvert() {
    DebugLog(QStringLiteral("Sammellastschriften: keine gesammelten Lastschriften"));
    return 0;
}
