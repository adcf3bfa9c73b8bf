#pragma once
// A stand-in for the dialogs: answers come from a queue, every call is
// recorded, and a dialog nobody expected fails the test instead of blocking.
#include "platform/Dialogs.h"

#include <QVariant>

#include <deque>
#include <vector>

struct DialogCall {
    QString
        kind; // "MsgBox", "InputBox", "OpenFile", "OpenFiles", "SaveFile", "Folder", "Font", "Color", "Print"
    QString title;
    QString text;            // prompt, or the file dialog's initial folder and name
    int style = 0;           // message-box style value
    int helpTopic = 0;       // the topic of the box's help button, 0 for none
    bool askReplace = false; // a save dialog that asks before an existing file
};

class ScriptedDialogs : public Dialogs {
public:
    // Queue answers in the order the dialogs will come. A null QVariant is
    // "cancelled" for dialogs that can be cancelled.
    void answer(int msgBoxResult) { m_answers.push_back(msgBoxResult); }
    void answerText(const QString& text) { m_answers.push_back(text); }
    void answerList(const QStringList& list) { m_answers.push_back(list); }
    void answerFont(const QFont& f) { m_answers.push_back(f); }
    void answerColor(const QColor& c) { m_answers.push_back(c); }
    void cancel() { m_answers.push_back(QVariant()); }

    const std::vector<DialogCall>& calls() const { return m_calls; }
    const DialogCall& last() const { return m_calls.back(); }
    int pending() const { return int(m_answers.size()); }
    void clear() {
        m_calls.clear();
        m_answers.clear();
    }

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

private:
    QVariant next(const DialogCall& call);
    std::deque<QVariant> m_answers;
    std::vector<DialogCall> m_calls;
};

// The instance the test main installed.
ScriptedDialogs& scriptedDialogs();
