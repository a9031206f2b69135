/*
 * Paints a radial glow into the image that PaintedImageItem caches; each setter repaints only when
 * its value changes, and setRadius also sets the implicit size to the disc's diameter.
 */
#include "screens/common/softglow.h"

#include <QPainter>
#include <QRadialGradient>

SoftGlow::SoftGlow(QQuickItem *parent)
    : PaintedImageItem(parent)
{
}

void SoftGlow::setColor(const QColor &color)
{
    if (m_color == color) {
        return;
    }
    m_color = color;
    Q_EMIT colorChanged();
    repaint();
}

void SoftGlow::setRadius(qreal radius)
{
    if (m_radius == radius) {
        return;
    }
    m_radius = radius;
    setImplicitSize(2 * radius, 2 * radius);
    Q_EMIT radiusChanged();
    repaint();
}

void SoftGlow::paint(QPainter &painter)
{
    // A zero or negative radius leaves the image transparent.
    if (m_radius <= 0) {
        return;
    }
    const QPointF centre(width() / 2, height() / 2);
    QRadialGradient gradient(centre, m_radius);
    gradient.setColorAt(0, m_color);
    gradient.setColorAt(1, Qt::transparent);
    // Only the disc's bounding square is filled, centred in the item.
    painter.fillRect(
        QRectF(centre.x() - m_radius, centre.y() - m_radius, 2 * m_radius, 2 * m_radius), gradient);
}
