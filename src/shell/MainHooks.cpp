#include "MainHooks.h"

#include "DebugLog.h"
#include "Links.h"
#include "Main.h"
#include "MainHooks.h"
#include "MainMenu.h"
#include "QuickSearch.h"
#include "SingleInstance.h"
#include "Statistics.h"
#include "SystemInfo.h"
#include "Titel.h"
#include "UserIdentity.h"
#include "common/EnvironmentChecks.h"
#include "common/Tray.h"

namespace {

MainMenu* menu() {
    return MainMenu::current();
}

void fillDefaults(MainHooks& h) {
    h.debugLog = [](const QString& text) { DebugLog(text); };
    h.menuCaption = [](const QString& name) {
        MainMenu* m = menu();
        return m && m->exists(name) ? m->caption(name) : QString();
    };
    h.menuCaptionSet = [](const QString& name, const QString& caption) {
        if (MainMenu* m = menu(); m && m->exists(name)) m->setCaption(name, caption);
    };
    h.menuCaptionSetIndexed = [](const QString& name, int index, const QString& caption) {
        if (MainMenu* m = menu(); m && m->exists(name, index)) m->setCaption(name, index, caption);
    };
    h.menuVisibleSet = [](const QString& name, bool visible) {
        if (MainMenu* m = menu(); m && m->exists(name)) m->setVisible(name, visible);
    };
    h.menuTrigger = [](const QString& name) {
        if (MainMenu* m = menu()) m->trigger(name);
    };
    h.menuTriggerIndexed = [](const QString& name, int index) {
        if (MainMenu* m = menu()) m->trigger(name, index);
    };
    h.menuPopup = [](const QString& name, const QPoint& pos) {
        if (MainMenu* m = menu()) m->popup(name, pos);
    };
    h.userName = [] { return UserNameGet(); };
    h.regionalSettingsCheck = [] { RegionalSettingsCheck(1); };
    h.instanceWatch = [] { InstanceWatch(); };
    h.mailSignatureInit = [] {};
    h.startupStatistics = [] { StartupStatistics(); };
    h.recentMenuUpdate = [](const QString&, const QString&) {};
    h.linkButtonsBuild = [] {
        if (MainMenu* m = menu()) LinkButtonsBuild(*m, DataFilePath);
    };
    h.bankCaptionsApply = [] {};
    h.fileInfoLog = [](const QString& label, const QString& path) { FileInfoText(label, path, true); };
    h.addressListTabsSet = [] {};
    h.openCommand = [] {
        MainHooks& self = mainHooks();
        self.menuTrigger(QStringLiteral("PulÖffnen"));
    };
    h.dataOpen = [] {};
    h.directDebitsConvert = [] {};
    h.titleUnload = [] { TitelUnload(); };
    h.fileSettingRead = [](const QString&) { return QString(); };
    h.tipsShow = [] { mainHooks().menuTrigger(QStringLiteral("mnuTips")); };
    h.envelopeFromClipboard = [] {};
    h.restartForWriteAccess = [] {};
    h.trayStart = [] { TrayStart(); };
    h.trayStop = [] { TrayStop(); };
    h.photoShow = [] {};
    h.recordShow = [] {};
    h.browse = [](int, int) {};
    h.quickSearch = [](const QString& text) { QuickSearchSelect(Main::instance().Liste(), text); };
    h.programEnd = [](bool save) {
        if (save)
            Main::instance().PulEnde_Click();
        else
            Main::instance().PulAbbruch_Click();
    };
}

} // namespace

MainHooks& mainHooks() {
    static MainHooks hooks = [] {
        MainHooks h;
        fillDefaults(h);
        return h;
    }();
    return hooks;
}

void MainHooksReset() {
    fillDefaults(mainHooks());
}
