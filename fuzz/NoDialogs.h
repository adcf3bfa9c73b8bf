#pragma once
// No one answers a fuzz run: every question answers as if cancelled, and the
// message boxes are counted for targets that expect none.
#include "platform/Dialogs.h"

namespace fuzz {

class NoDialogs : public Dialogs {
public:
    int messages = 0;

    int msgBox(const QString&, int, const QString&) override {
        ++messages;
        return vbCancel;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> openFile(const FileDialogRequest&) override { return {}; }
    std::optional<QStringList> openFiles(const FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return {}; }
    std::optional<QString> pickFolder(const QString&, const QString&) override { return {}; }
    std::optional<QFont> pickFont(const QFont&, const QString&) override { return {}; }
    std::optional<QColor> pickColor(const QColor&, const QString&) override { return {}; }
    std::optional<PrintSetupResult> printSetup(const QString&) override { return {}; }
};

} // namespace fuzz
