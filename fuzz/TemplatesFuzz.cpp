// The two template engines: the first line is a template, the rest a record
// line (its fields TAB-separated). Both engines alone and the template fill of
// an address, where no stand-in for a masked character may survive and no
// question may be asked.
#include "FuzzSupport.h"
#include "NoDialogs.h"

#include "platform/Dialogs.h"
#include "templates/AddressPlaceholders.h"
#include "templates/AddressTemplates.h"
#include "templates/Variables.h"

#include <QTemporaryDir>

#include <memory>

using fuzz::invariant;

namespace {

bool holdsStandIn(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() >= 0xE000 && c.unicode() <= 0xE0FF) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Counters and stored variables go into a folder of the run's own.
    static QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("USER", "Fuzz");
    setDialogs(std::make_unique<fuzz::NoDialogs>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const auto [templateText, record] = fuzz::firstLineAndRest(fuzz::utf8(data, size));
    (void)AddressPlaceholdersExpand(templateText, record);
    (void)VariablesExpand(templateText);
    if (!holdsStandIn(templateText) && !holdsStandIn(record))
        invariant(!holdsStandIn(AddressTemplateExpand(templateText, record)),
                  "the values of an address come out as they were typed");
    return 0;
}
