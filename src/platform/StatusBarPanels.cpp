#include "StatusBarPanels.h"

#include "VbError.h"

#include <QEvent>
#include <QLabel>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kErrorElementNotFound = 35601;
constexpr int kErrorKeyNotUnique = 35602;

} // namespace

StatusPanel::StatusPanel(StatusBarPanels* bar, const QString& key, QLabel* label)
    : m_bar(bar), m_key(key), m_label(label) {}

QString StatusPanel::text() const {
    return m_label->text();
}

void StatusPanel::setText(const QString& text) {
    m_label->setText(text);
}

QString StatusPanel::toolTipText() const {
    return m_label->toolTip();
}

void StatusPanel::setToolTipText(const QString& tip) {
    m_label->setToolTip(tip);
}

void StatusPanel::setWidth(int twips) {
    m_widthTwips = qMax(0, twips);
    applyWidth();
}

void StatusPanel::applyWidth() {
    const int px = (m_widthTwips + kTwipsPerPixel / 2) / kTwipsPerPixel;
    if (m_autoSize == PanelAutoSize::None) {
        m_label->setFixedWidth(px);
    } else {
        m_label->setMinimumWidth(px);
        m_label->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void StatusPanel::setVisible(bool visible) {
    m_visible = visible;
    m_label->setVisible(visible);
}

void StatusPanel::setAutoSize(PanelAutoSize mode) {
    if (mode == m_autoSize) return;
    m_autoSize = mode;
    // The stretch is fixed when a widget joins the bar: put it back in place.
    const int index = m_bar->indexOf(*this);
    m_bar->removeWidget(m_label);
    m_bar->insertWidget(index, m_label, mode == PanelAutoSize::Spring ? 1 : 0);
    applyWidth();
    // Qt 6.4's removeWidget may hide the panel after the removed one.
    for (const auto& p : m_bar->m_panels)
        p->m_label->setVisible(p->m_visible);
}

StatusBarPanels::StatusBarPanels(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
}

StatusBarPanels::~StatusBarPanels() = default;

StatusPanel& StatusBarPanels::addPanel(const QString& key, const QString& text, const QString& toolTip,
                                       PanelAutoSize autoSize, int widthTwips) {
    if (findPanel(key))
        throw VbError(kErrorKeyNotUnique, QStringLiteral("Schlüssel »%1« ist schon vergeben").arg(key));
    auto* label = new QLabel(text, this);
    label->setObjectName(key);
    label->setToolTip(toolTip);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->installEventFilter(this);
    m_panels.push_back(std::unique_ptr<StatusPanel>(new StatusPanel(this, key, label)));
    StatusPanel& panel = *m_panels.back();
    panel.m_autoSize = autoSize;
    addWidget(label, autoSize == PanelAutoSize::Spring ? 1 : 0);
    panel.setWidth(widthTwips);
    return panel;
}

StatusPanel* StatusBarPanels::findPanel(const QString& key) const {
    for (const auto& p : m_panels)
        if (p->key().compare(key, Qt::CaseInsensitive) == 0) return p.get();
    return nullptr;
}

StatusPanel& StatusBarPanels::panel(const QString& key) {
    StatusPanel* p = findPanel(key);
    if (!p)
        throw VbError(kErrorElementNotFound,
                      QStringLiteral("Statusleisten-Feld »%1« nicht gefunden").arg(key));
    return *p;
}

QStringList StatusBarPanels::keys() const {
    QStringList out;
    for (const auto& p : m_panels)
        out << p->key();
    return out;
}

int StatusBarPanels::indexOf(const StatusPanel& panel) const {
    for (size_t i = 0; i < m_panels.size(); ++i)
        if (m_panels[i].get() == &panel) return int(i);
    return -1;
}

void StatusBarPanels::refresh() {
    repaint();
}

bool StatusBarPanels::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        for (const auto& p : m_panels)
            if (p->label() == watched) emit panelClicked(p->key());
    return QStatusBar::eventFilter(watched, event);
}
