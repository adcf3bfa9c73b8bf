#pragma once
#include "Dialogs.h"

// The real dialogs, on Qt widgets, with German button captions whatever the
// machine's language is.
class QtDialogs : public Dialogs {
public:
    int msgBox(const QString& prompt, int style, const QString& title) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QStringList> openFiles(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<QString> pickFolder(const QString& title, const QString& initialDir) override;
    std::optional<QFont> pickFont(const QFont& initial, const QString& title) override;
    std::optional<QColor> pickColor(const QColor& initial, const QString& title) override;
    std::optional<PrintSetupResult> printSetup(const QString& title) override;
};
