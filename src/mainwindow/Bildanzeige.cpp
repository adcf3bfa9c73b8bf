#include "mainwindow/Bildanzeige.h"

#include "env/WindowPositions.h"
#include "mainwindow/PhotoRules.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {
constexpr int kInfoLineHeight = 24; // 360 twips
}

Bildanzeige::Bildanzeige(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Bildanzeige"));
    resize(480, 400);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menuBar = new QMenuBar(this);
    QMenu* mnuBildX = menuBar->addMenu(QStringLiteral("&Bild"));
    QAction* mnuEnde = mnuBildX->addAction(QStringLiteral("&Zurück"));
    mnuEnde->setShortcut(QKeySequence(Qt::Key_F12));
    connect(mnuEnde, &QAction::triggered, this, &Bildanzeige::mnuEnde_Click);
    layout->setMenuBar(menuBar);
    m_inner = new QWidget(this);
    layout->addWidget(m_inner, 1);
    bezInfo = new QLabel(QStringLiteral("xxx"), m_inner);
    bezInfo->setGeometry(0, 0, m_inner->width(), kInfoLineHeight);
    bezInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Bild = new QLabel(m_inner);
    Bild->setScaledContents(true);
    Bild->move(0, kInfoLineHeight);
    Bild->hide();
    TimerInit.setInterval(333);
    connect(&TimerInit, &QTimer::timeout, this, &Bildanzeige::TimerInit_Timer);
    TimerInit.start();
    Form_Load();
}

void Bildanzeige::Form_Load() {
    if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    WindowPosLoad(this, QStringLiteral("Bildanzeige"));
}

void Bildanzeige::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void Bildanzeige::Form_Resize() {
    bezInfo->resize(m_inner->width(), kInfoLineHeight);
    TimerInit.start();
}

void Bildanzeige::TimerInit_Timer() {
    TimerInit.stop();
    if (bezInfo->text() == u"xxx") bezInfo->clear();
    const int top = bezInfo->text().isEmpty() ? 0 : kInfoLineHeight;
    Bild->setVisible(true);
    Bild->setPixmap(QPixmap::fromImage(ImageContainer));
    const QRectF r = ViewerFit(QSizeF(ImageContainer.size()), m_inner->width(), m_inner->height(), top);
    if (!r.isNull()) Bild->setGeometry(r.toRect());
}

void Bildanzeige::mnuEnde_Click() {
    WindowPosSave(this, QStringLiteral("Bildanzeige"));
    hide();
}

void Bildanzeige::closeEvent(QCloseEvent* event) {
    // The caller unloads the viewer; the close box only closes the display.
    event->ignore();
    mnuEnde_Click();
}

void Bildanzeige::reject() {
    mnuEnde_Click();
}
