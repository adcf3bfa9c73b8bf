/*
 * Fills the main window's table of replaceable functions with the program's real ones, so that the
 * window code calls through the table and not into menus, records or the program end directly. One
 * table serves the whole program: mainHooks() fills it at its first use and returns the same
 * object afterwards, and MainHooksReset() puts the defaults back after a hook has been exchanged.
 */
#include "mainwindow/MainHooks.h"
#include "env/RegionalSettings.h"
#include "records/AddressFile.h"
#include "records/AddressNavigation.h"
#include "records/RecordDisplay.h"

#include "banking/BankCaptions.h"
#include "banking/DirectDebits.h"
#include "common/EnvironmentChecks.h"
#include "env/DebugLog.h"
#include "env/Statistics.h"
#include "env/SystemInfo.h"
#include "env/Titel.h"
#include "env/UserIdentity.h"
#include "env/multiuser/NetWatch.h"
#include "env/multiuser/SingleInstance.h"
#include "mainwindow/Links.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainHooks.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/Photo.h"
#include "mainwindow/Tips.h"
#include "mainwindow/Tray.h"
#include "records/FileSettings.h"
#include "records/ProgramEndCommands.h"
#include "records/RecentFiles.h"
#include "records/RecordLine.h"
#include "search/QuickSearch.h"
#include "services/MailSignature.h"

namespace {

// Asked for at every call and not stored, so hooks may be filled before a menu exists. The menu
// hooks have to allow for null.
MainMenu* menu() {
    return MainMenu::current();
}

void fillDefaults(MainHooks& h) {
    h.debugLog = [](const QString& text) { DebugLog(text); };
    h.menuCaption = [](const QString& name) {
        MainMenu* m = menu();
        // No menu or an unknown name gives an empty text, which a caller cannot tell from an empty
        // caption.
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
        // Without a menu the call does nothing, and the caller is not told.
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
    h.mailSignatureInit = [] { MailSignatureInit(); };
    h.startupStatistics = [] { StartupStatistics(); };
    h.recentMenuUpdate = [](const QString& entry, const QString& kind) { RecentMenuUpdate(entry, kind); };
    h.linkButtonsBuild = [] {
        // The data file path is read when the hook runs, so the buttons follow the file open at
        // that moment.
        if (MainMenu* m = menu()) LinkButtonsBuild(*m, DataFilePath);
    };
    h.bankCaptionsApply = [] { BankCaptionsApply(); };
    h.fileInfoLog = [](const QString& label, const QString& path) { FileInfoText(label, path, true); };
    h.addressListTabsSet = [] { AddressListTabsSet(); };
    h.openCommand = [] {
        // Goes through the shared table so that an exchanged menuTrigger is used here too.
        // Capturing h would not do: at the first filling it is a local object that is gone
        // afterwards.
        MainHooks& self = mainHooks();
        self.menuTrigger(QStringLiteral("PulÖffnen"));
    };
    h.dataOpen = [] { Daten_Öffnen(); };
    h.directDebitsConvert = [] { DirectDebitsConvert(); };
    h.titleUnload = [] { TitelUnload(); };
    h.fileSettingRead = [](const QString& key) { return FileSettingRead(key); };
    h.tipsShow = [] { mnuTips_Click(); };
    h.restartForWriteAccess = [] { RestartForWriteAccess(); };
    h.trayStart = [] { TrayStart(); };
    h.trayStop = [] { TrayStop(); };
    h.photoShow = [] { PhotoShow(); };
    h.recordShow = [] { Satz_Zerlegen(); };
    h.browse = [](int direction, int mode) { Blättern(direction, mode); };
    // Both arguments are ignored; the text comes from the window's search box.
    h.quickSearch = [](const QString&, bool) { AddressTextSearch(Main::instance().searchBox()); };
    h.idleEnd = [](bool save) {
        if (save)
            ProgramEndSaving(true);
        else
            PulAbbruch_Click();
    };
    // Differs from idleEnd only in the saving case; without saving, both take the same way out.
    h.programEnd = [](bool save) {
        if (save)
            PulEnde_Click();
        else
            PulAbbruch_Click();
    };
}

} // namespace

MainHooks& mainHooks() {
    // The defaults go into a local object first, because calling mainHooks() during its own
    // initialisation would enter it again.
    static MainHooks hooks = [] {
        MainHooks h;
        fillDefaults(h);
        return h;
    }();
    return hooks;
}

// Overwrites the entries in place, so references to the table stay valid. A hook that fillDefaults
// does not set keeps its present value.
void MainHooksReset() {
    fillDefaults(mainHooks());
}
