#pragma once
// The commands of other subsystems that the main window's start-up, clock,
// toolbar and events run. Each has its real form here once its subsystem
// exists, and a least form until then; tests replace single ones to watch
// what the window does.
#include <QPoint>
#include <QString>

#include <functional>

struct MainHooks {
    // A line of the debug log.
    std::function<void(const QString& text)> debugLog;
    // Menu entries of the main window, by name (and array index).
    std::function<QString(const QString& name)> menuCaption;
    std::function<void(const QString& name, const QString& caption)> menuCaptionSet;
    std::function<void(const QString& name, int index, const QString& caption)> menuCaptionSetIndexed;
    std::function<void(const QString& name, bool visible)> menuVisibleSet;
    // Runs an entry's command as choosing it does.
    std::function<void(const QString& name)> menuTrigger;
    std::function<void(const QString& name, int index)> menuTriggerIndexed;
    std::function<void(const QString& name, const QPoint& globalPos)> menuPopup;

    // The user part of per-user keys.
    std::function<QString()> userName;
    std::function<void()> regionalSettingsCheck;
    std::function<void()> instanceWatch;
    std::function<void()> mailSignatureInit;
    std::function<void()> startupStatistics;
    std::function<void(const QString& entry, const QString& kind)> recentMenuUpdate;
    std::function<void()> linkButtonsBuild;
    std::function<void()> bankCaptionsApply;
    std::function<void(const QString& label, const QString& path)> fileInfoLog;
    std::function<void()> addressListTabsSet;
    std::function<void()> openCommand; // File > Open
    std::function<void()> dataOpen;    // opens DataFilePath
    std::function<void()> directDebitsConvert;
    std::function<void()> titleUnload;
    std::function<QString(const QString& key)> fileSettingRead;
    std::function<void()> tipsShow;
    std::function<void()> restartForWriteAccess;
    std::function<void()> trayStart;
    std::function<void()> trayStop;
    std::function<void()> photoShow;
    // Shows the current record in the field boxes; moves through the list.
    std::function<void()> recordShow;
    std::function<void(int direction, int mode)> browse;
    // The end commands: save and end (PulEnde_Click), or end without saving.
    std::function<void(bool save)> programEnd;
    // The idle time-out's end: nobody is there to answer, so a failed save
    // does not end the program.
    std::function<void(bool save)> idleEnd;
    // The delayed search of the search box.
    std::function<void(const QString& text, bool lettersOnly)> quickSearch;
};

MainHooks& mainHooks();
inline void MainLog(const QString& text) {
    mainHooks().debugLog(text);
}
// Back to the real forms (tests call it after replacing some).
void MainHooksReset();
