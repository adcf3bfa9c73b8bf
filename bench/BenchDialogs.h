#pragma once
// Dialogs for benchmarks: every message box answered by a rule of its style,
// every other dialog cancelled.
#include "platform/Dialogs.h"

#include <functional>
#include <utility>

namespace bench {

class AnsweringDialogs : public Dialogs {
public:
    explicit AnsweringDialogs(std::function<int(int style)> answer) : m_answer(std::move(answer)) {}
    int msgBox(const QString&, int style, const QString&) override { return m_answer(style); }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> openFile(const FileDialogRequest&) override { return {}; }
    std::optional<QStringList> openFiles(const FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return {}; }
    std::optional<QString> pickFolder(const QString&, const QString&) override { return {}; }
    std::optional<QFont> pickFont(const QFont&, const QString&) override { return {}; }
    std::optional<QColor> pickColor(const QColor&, const QString&) override { return {}; }
    std::optional<PrintSetupResult> printSetup(const QString&) override { return {}; }

private:
    std::function<int(int)> m_answer;
};

} // namespace bench
