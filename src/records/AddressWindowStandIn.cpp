#include "records/AddressWindowStandIn.h"

AddressWindowStandIn::AddressWindowStandIn()
    : m_widget(std::make_unique<QWidget>()), m_menu(std::make_unique<WindowMenuStandIn>()) {
    m_controls.create(m_widget.get());
}

AddressWindowStandIn::~AddressWindowStandIn() = default;

QString WindowMenuStandIn::keyOf(const QString& name, int index) {
    return index < 0 ? name.toLower() : name.toLower() + u'(' + QString::number(index) + u')';
}

const WindowMenuStandIn::Entry* WindowMenuStandIn::find(const QString& name, int index) const {
    auto it = m_entries.constFind(keyOf(name, index));
    return it == m_entries.constEnd() ? nullptr : &*it;
}

bool WindowMenuStandIn::exists(const QString& name, int index) const {
    return find(name, index) != nullptr;
}
QString WindowMenuStandIn::caption(const QString& name, int index) const {
    const Entry* e = find(name, index);
    return e ? e->caption : QString();
}
void WindowMenuStandIn::setCaption(const QString& name, int index, const QString& caption) {
    m_entries[keyOf(name, index)].caption = caption;
}
bool WindowMenuStandIn::visible(const QString& name, int index) const {
    const Entry* e = find(name, index);
    return !e || e->visible;
}
void WindowMenuStandIn::setVisible(const QString& name, int index, bool visible) {
    m_entries[keyOf(name, index)].visible = visible;
}
bool WindowMenuStandIn::enabled(const QString& name, int index) const {
    const Entry* e = find(name, index);
    return !e || e->enabled;
}
void WindowMenuStandIn::setEnabled(const QString& name, int index, bool enabled) {
    m_entries[keyOf(name, index)].enabled = enabled;
}
bool WindowMenuStandIn::checked(const QString& name, int index) const {
    const Entry* e = find(name, index);
    return e && e->checked;
}
void WindowMenuStandIn::setChecked(const QString& name, int index, bool checked) {
    m_entries[keyOf(name, index)].checked = checked;
}
void WindowMenuStandIn::setHandler(const QString& name, Handler handler) {
    m_handlers[name.toLower()] = std::move(handler);
}
bool WindowMenuStandIn::hasHandler(const QString& name) const {
    return m_handlers.count(name.toLower()) != 0;
}
bool WindowMenuStandIn::trigger(const QString& name, int index) {
    auto it = m_handlers.find(name.toLower());
    if (it == m_handlers.end() || !it->second || !enabled(name, index)) return false;
    it->second(index);
    return true;
}
void WindowMenuStandIn::popup(const QString&, const QPoint&) {}

void WindowMenuStandIn::contextMenu(const QString& menuName, const QPoint&, const QString& boldEntry) {
    lastContextMenu = menuName;
    lastBoldEntry = boldEntry;
}
