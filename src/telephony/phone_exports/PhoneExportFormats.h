#pragma once
// The phone exports of the export menu: one small class per target format,
// each registered by its menu entry in one table.
#include <QString>

#include <memory>
#include <vector>

class PhoneExportFormat {
public:
    virtual ~PhoneExportFormat() = default;
    // The menu entry whose click runs the export.
    virtual QString menuEntry() const = 0;
    // One whole run: prompts, file, keys and messages.
    virtual void run() = 0;
};

using PhoneExportFormatList = std::vector<std::unique_ptr<PhoneExportFormat>>;
const PhoneExportFormatList& phoneExportFormats();
// Runs the export of a menu entry; false when no format has that entry.
bool PhoneExportRun(const QString& menuEntry);

// The formats, each in its own file.
std::unique_ptr<PhoneExportFormat> CallMonitorExportMake();
std::unique_ptr<PhoneExportFormat> CardServerExportMake();
std::unique_ptr<PhoneExportFormat> ExplorerS25ExportMake();
std::unique_ptr<PhoneExportFormat> ExplorerS35ExportMake();
std::unique_ptr<PhoneExportFormat> PhoneBookEditorExportMake();
std::unique_ptr<PhoneExportFormat> PhoneRegisterExportMake();
std::unique_ptr<PhoneExportFormat> SpeedDialExportMake();
