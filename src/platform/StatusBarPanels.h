#pragma once
// A status bar whose panels are found by key ("Status", "Position", "Sel",
// ...), as the forms address them, never by position. Widths are in twips
// (15 twips = 1 pixel at 96 dpi) like every stored position of the program.
#include <QStatusBar>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QLabel;
class StatusBarPanels;

// How a panel takes its width: fixed, the room the others leave, or its text.
enum class PanelAutoSize { None = 0, Spring = 1, Contents = 2 };

class StatusPanel {
public:
    QString key() const { return m_key; }
    QString text() const;
    void setText(const QString& text);
    QString toolTipText() const;
    void setToolTipText(const QString& tip);
    // Fixed width (None), or the least width (Spring, Contents), in twips.
    int width() const { return m_widthTwips; }
    void setWidth(int twips);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    PanelAutoSize autoSize() const { return m_autoSize; }
    void setAutoSize(PanelAutoSize mode);
    QLabel* label() const { return m_label; }

private:
    friend class StatusBarPanels;
    StatusPanel(StatusBarPanels* bar, const QString& key, QLabel* label);
    void applyWidth();

    StatusBarPanels* m_bar;
    QString m_key;
    QLabel* m_label;
    int m_widthTwips = 0;
    bool m_visible = true;
    PanelAutoSize m_autoSize = PanelAutoSize::Contents;
};

class StatusBarPanels : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBarPanels(QWidget* parent = nullptr);
    ~StatusBarPanels() override;

    // Appends a panel; a key already present (any case) is error 35602.
    StatusPanel& addPanel(const QString& key, const QString& text = {}, const QString& toolTip = {},
                          PanelAutoSize autoSize = PanelAutoSize::Contents, int widthTwips = 0);
    // The panel of that key, any case; an unknown key is error 35601.
    StatusPanel& panel(const QString& key);
    StatusPanel* findPanel(const QString& key) const;
    QStringList keys() const;
    int count() const { return int(m_panels.size()); }
    // Redraws at once, for progress texts written inside a long loop.
    void refresh();

signals:
    void panelClicked(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class StatusPanel;
    int indexOf(const StatusPanel& panel) const;

    std::vector<std::unique_ptr<StatusPanel>> m_panels;
};
