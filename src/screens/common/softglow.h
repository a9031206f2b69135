#pragma once

#include "screens/common/paintedimageitem.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

// A soft round glow: a disc of `radius` that fades from `color` at its centre to nothing at its
// edge. Its implicit size is the disc's; it paints centred in its bounds.
class SoftGlow : public PaintedImageItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit SoftGlow(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] qreal radius() const { return m_radius; }
    void setColor(const QColor &color);
    void setRadius(qreal radius);

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();

protected:
    void paint(QPainter &painter) override;

private:
    QColor m_color = Qt::transparent;
    qreal m_radius = 0;
};
