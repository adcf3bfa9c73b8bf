#pragma once
// An address window without a window: the shared controls on a hidden widget,
// an in-memory menu and one tab page count. Records and features run on it
// where no main window is made (the tests of everything below the window).
#include "records/AddressWindow.h"
#include "records/WindowControls.h"
#include "records/WindowMenu.h"

#include <QHash>
#include <QWidget>

#include <map>
#include <memory>

// Entries come into being when first named; all start visible and enabled.
class WindowMenuStandIn : public WindowMenu {
public:
    bool exists(const QString& name, int index = -1) const override;
    QString caption(const QString& name, int index = -1) const override;
    void setCaption(const QString& name, int index, const QString& caption) override;
    bool visible(const QString& name, int index = -1) const override;
    void setVisible(const QString& name, int index, bool visible) override;
    bool enabled(const QString& name, int index = -1) const override;
    void setEnabled(const QString& name, int index, bool enabled) override;
    bool checked(const QString& name, int index = -1) const override;
    void setChecked(const QString& name, int index, bool checked) override;
    void setHandler(const QString& name, Handler handler) override;
    bool hasHandler(const QString& name) const override;
    bool trigger(const QString& name, int index = -1) override;
    void popup(const QString& menuName, const QPoint& globalPos) override;
    // Notes the menu and its bold entry (tests read them) and shows nothing.
    void contextMenu(const QString& menuName, const QPoint& globalPos, const QString& boldEntry) override;
    QString lastContextMenu;
    QString lastBoldEntry;

private:
    struct Entry {
        QString caption;
        bool visible = true;
        bool enabled = true;
        bool checked = false;
    };
    static QString keyOf(const QString& name, int index);
    const Entry* find(const QString& name, int index) const;
    QHash<QString, Entry> m_entries;
    std::map<QString, Handler> m_handlers;
};

class AddressWindowStandIn : public ControlsWindow {
public:
    AddressWindowStandIn();
    ~AddressWindowStandIn() override;

    void progress(int percent) override { ProgressValue = percent; }
    void progressVisible(bool visible) override { ProgressShown = visible; }
    int tabPage() const override { return TabPage; }
    int tabCount() const override { return 4; }
    void setTabPage(int page) override { TabPage = page; }
    void tabPageShown(int) override {}
    WindowMenu* menu() const override { return m_menu.get(); }
    void photoShow() override {}
    void DisplaySettingsApply() override {}
    void DisplaySettingsSave() override {}
    QWidget* widget() const override { return m_widget.get(); }
    void setCaption(const QString& caption) override { Caption = caption; }
    void frameColourSet(qint32 colour) override { FrameColour = colour; }
    void fileStatesApply() override { ++FileStatesApplied; }
    void linkButtonsBuild() override {}

    // What the window would show, for the tests to read.
    int ProgressValue = 0;
    bool ProgressShown = false;
    int TabPage = 0;
    QString Caption;
    qint32 FrameColour = 0;
    int FileStatesApplied = 0;

private:
    std::unique_ptr<QWidget> m_widget;
    std::unique_ptr<WindowMenuStandIn> m_menu;
};
