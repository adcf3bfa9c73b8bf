/*
 * Builds the table of export formats on first use and runs the one whose menu entry equals the
 * entry asked for.
 */
#include "telephony/phone_exports/PhoneExportFormats.h"

const PhoneExportFormatList& phoneExportFormats() {
    static const PhoneExportFormatList formats = [] {
        PhoneExportFormatList list;
        list.push_back(CallMonitorExportMake());
        list.push_back(CardServerExportMake());
        list.push_back(ExplorerS25ExportMake());
        list.push_back(ExplorerS35ExportMake());
        list.push_back(PhoneBookEditorExportMake());
        list.push_back(PhoneRegisterExportMake());
        list.push_back(SpeedDialExportMake());
        return list;
    }();
    return formats;
}

// True means that a format was found, not that it exported: run() reports nothing back, so a
// cancelled prompt gives true as well.
bool PhoneExportRun(const QString& menuEntry) {
    for (const auto& format : phoneExportFormats()) {
        if (format->menuEntry() != menuEntry) continue;
        format->run();
        return true;
    }
    return false;
}
