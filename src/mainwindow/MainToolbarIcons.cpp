// Our own small pictures for the toolbar buttons and the window.
#include "mainwindow/MainToolbarTable.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon ToolbarIcon(const QString& name, int size) {
    QPixmap pm(size * 2, size * 2);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const QColor ink(40, 40, 90);
    const QColor paper(255, 255, 250);
    p.setPen(QPen(ink, 1.4));
    auto page = [&](double x, double y, double w, double h) {
        p.setBrush(paper);
        QPainterPath path;
        path.moveTo(x, y);
        path.lineTo(x + w - 4, y);
        path.lineTo(x + w, y + 4);
        path.lineTo(x + w, y + h);
        path.lineTo(x, y + h);
        path.closeSubpath();
        p.drawPath(path);
    };
    auto triangle = [&](double x, double dir) {
        QPolygonF t;
        t << QPointF(x, s / 2) << QPointF(x + dir * 7, s / 2 - 6) << QPointF(x + dir * 7, s / 2 + 6);
        p.setBrush(QColor(30, 110, 60));
        p.drawPolygon(t);
    };
    if (name == QLatin1String("open")) {
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(QRectF(2, 6, s - 4, s - 9));
        p.drawLine(QPointF(2, 6), QPointF(7, 3));
        p.drawLine(QPointF(7, 3), QPointF(11, 6));
    } else if (name == QLatin1String("save")) {
        p.setBrush(QColor(70, 100, 170));
        p.drawRect(QRectF(3, 3, s - 6, s - 6));
        p.setBrush(paper);
        p.drawRect(QRectF(6, 3, s - 12, 6));
        p.drawRect(QRectF(6, s - 9, s - 12, 6));
    } else if (name == QLatin1String("print")) {
        page(6, 2, s - 12, 7);
        p.setBrush(QColor(150, 150, 160));
        p.drawRect(QRectF(2, 8, s - 4, 7));
        page(6, 12, s - 12, 6);
    } else if (name == QLatin1String("sheet") || name == QLatin1String("document")) {
        page(4, 2, s - 8, s - 4);
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(7, 7 + 3 * i), QPointF(s - 7, 7 + 3 * i));
        if (name == QLatin1String("document")) {
            p.setBrush(QColor(200, 60, 60));
            p.drawEllipse(QPointF(s - 5, s - 5), 3.5, 3.5);
        }
    } else if (name == QLatin1String("envelope")) {
        p.setBrush(paper);
        p.drawRect(QRectF(2, 5, s - 4, s - 10));
        p.drawLine(QPointF(2, 5), QPointF(s / 2, s / 2 + 1));
        p.drawLine(QPointF(s - 2, 5), QPointF(s / 2, s / 2 + 1));
    } else if (name == QLatin1String("sort")) {
        QFont f = QApplication::font();
        f.setPixelSize(int(s * 0.45));
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, s * 0.6, s / 2), Qt::AlignCenter, QStringLiteral("A"));
        p.drawText(QRectF(0, s / 2, s * 0.6, s / 2), Qt::AlignCenter, QStringLiteral("Z"));
        p.drawLine(QPointF(s * 0.78, 3), QPointF(s * 0.78, s - 3));
        p.drawLine(QPointF(s * 0.78, s - 3), QPointF(s * 0.65, s - 7));
        p.drawLine(QPointF(s * 0.78, s - 3), QPointF(s * 0.91, s - 7));
    } else if (name == QLatin1String("search") || name == QLatin1String("zoom")) {
        p.setBrush(QColor(210, 230, 250));
        p.drawEllipse(QPointF(s * 0.42, s * 0.42), s * 0.28, s * 0.28);
        p.setPen(QPen(ink, 2.6));
        p.drawLine(QPointF(s * 0.62, s * 0.62), QPointF(s - 2, s - 2));
        if (name == QLatin1String("zoom")) {
            p.setPen(QPen(ink, 1.4));
            p.drawLine(QPointF(s * 0.3, s * 0.42), QPointF(s * 0.54, s * 0.42));
            p.drawLine(QPointF(s * 0.42, s * 0.3), QPointF(s * 0.42, s * 0.54));
        }
    } else if (name == QLatin1String("links")) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 90, 170), 2));
        p.drawRoundedRect(QRectF(2, s * 0.35, s * 0.55, s * 0.3), 3, 3);
        p.drawRoundedRect(QRectF(s * 0.43, s * 0.35, s * 0.55, s * 0.3), 3, 3);
    } else if (name == QLatin1String("new") || name == QLatin1String("copy") ||
               name == QLatin1String("delete")) {
        if (name == QLatin1String("copy")) page(2, 2, s - 9, s - 7);
        page(name == QLatin1String("copy") ? 7 : 4, name == QLatin1String("copy") ? 5 : 2, s - 9, s - 6);
        if (name == QLatin1String("new")) {
            p.setPen(QPen(QColor(30, 130, 50), 2.4));
            p.drawLine(QPointF(s / 2, 6), QPointF(s / 2, s - 6));
            p.drawLine(QPointF(6.5, s / 2), QPointF(s - 5.5, s / 2));
        } else if (name == QLatin1String("delete")) {
            p.setPen(QPen(QColor(190, 30, 30), 2.4));
            p.drawLine(QPointF(6, 6), QPointF(s - 6, s - 6));
            p.drawLine(QPointF(s - 6, 6), QPointF(6, s - 6));
        }
    } else if (name == QLatin1String("first") || name == QLatin1String("last")) {
        const bool first = name == QLatin1String("first");
        p.setBrush(QColor(30, 110, 60));
        p.drawRect(first ? QRectF(3, s / 2 - 6, 2.5, 12) : QRectF(s - 5.5, s / 2 - 6, 2.5, 12));
        triangle(first ? 6 : s - 6, first ? 1 : -1);
        triangle(first ? 12 : s - 12, first ? 1 : -1);
    } else if (name == QLatin1String("back")) {
        triangle(5, 1);
        triangle(11, 1);
    } else if (name == QLatin1String("forward")) {
        triangle(s - 5, -1);
        triangle(s - 11, -1);
    } else if (name == QLatin1String("action")) {
        QPolygonF bolt;
        bolt << QPointF(s * 0.6, 1) << QPointF(s * 0.25, s * 0.55) << QPointF(s * 0.48, s * 0.55)
             << QPointF(s * 0.38, s - 1) << QPointF(s * 0.78, s * 0.42) << QPointF(s * 0.55, s * 0.42);
        p.setBrush(QColor(245, 190, 30));
        p.drawPolygon(bolt);
    } else { // ende: a door with an arrow out
        p.setBrush(QColor(160, 100, 60));
        p.drawRect(QRectF(3, 2, s * 0.5, s - 4));
        p.setPen(QPen(QColor(190, 30, 30), 2.2));
        p.drawLine(QPointF(s * 0.45, s / 2), QPointF(s - 2, s / 2));
        p.drawLine(QPointF(s - 2, s / 2), QPointF(s - 6, s / 2 - 4));
        p.drawLine(QPointF(s - 2, s / 2), QPointF(s - 6, s / 2 + 4));
    }
    p.end();
    return QIcon(pm);
}
