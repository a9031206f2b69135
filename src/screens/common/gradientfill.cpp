/*
 * Paints a rounded rectangle with a two-stop gradient, an optional shadow under it and an optional
 * outline with its own gradient and glow, into the image that PaintedImageItem caches. Setters go
 * through assign, which ignores equal values, emits the property's signal, emits padChanged when
 * the reach of the shadow or glow moves, and repaints. paintArea grows the image by pad on each
 * side so the shadow and glow are not clipped.
 */
#include "screens/common/gradientfill.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

GradientFill::GradientFill(QQuickItem *parent)
    : PaintedImageItem(parent)
{
}

qreal GradientFill::pad() const
{
    // Example: shadowRadius 8, shadowY -4, strokeBlur 3 and strokeWidth 2 give max(20, 8) = 20.
    return std::max(m_shadowRadius * 2 + std::abs(m_shadowY), m_strokeBlur * 2 + m_strokeWidth);
}

template<typename T>
void GradientFill::assign(T &field, const T &value, void (GradientFill::*changed)(),
                          bool padMayChange)
{
    if (field == value) {
        return;
    }
    // Read before the field changes, so padChanged fires only when the pad really moves.
    const qreal oldPad = pad();
    field = value;
    Q_EMIT(this->*changed)();
    if (padMayChange && pad() != oldPad) {
        Q_EMIT padChanged();
    }
    repaint();
}

void GradientFill::setStartColor(const QColor &color)
{
    // An unset end reads as the start, so a new start can move the effective end: with no end set,
    // changing the start from red to blue also emits endColorChanged.
    const QColor oldEnd = endColor();
    assign(m_startColor, color, &GradientFill::startColorChanged);
    if (endColor() != oldEnd) {
        Q_EMIT endColorChanged();
    }
}

void GradientFill::setEndColor(const QColor &color)
{
    if (m_endColor == color) {
        return;
    }
    const QColor old = endColor();
    m_endColor = color;
    // Setting the end to the colour it already shows pins it with no signal and no repaint; after
    // that, changes to the start no longer move it.
    if (color != old) {
        Q_EMIT endColorChanged();
        repaint();
    }
}

void GradientFill::setDiagonal(bool diagonal)
{
    assign(m_diagonal, diagonal, &GradientFill::diagonalChanged);
}

void GradientFill::setRadius(qreal radius)
{
    assign(m_radius, radius, &GradientFill::radiusChanged);
}

void GradientFill::setStrokeStart(const QColor &color)
{
    const QColor oldEnd = strokeEnd();
    assign(m_strokeStart, color, &GradientFill::strokeStartChanged);
    if (strokeEnd() != oldEnd) {
        Q_EMIT strokeEndChanged();
    }
}

void GradientFill::setStrokeEnd(const QColor &color)
{
    if (m_strokeEnd == color) {
        return;
    }
    const QColor old = strokeEnd();
    m_strokeEnd = color;
    if (color != old) {
        Q_EMIT strokeEndChanged();
        repaint();
    }
}

void GradientFill::setStrokeWidth(qreal width)
{
    assign(m_strokeWidth, width, &GradientFill::strokeWidthChanged, true);
}

void GradientFill::setStrokeBlur(qreal blur)
{
    assign(m_strokeBlur, blur, &GradientFill::strokeBlurChanged, true);
}

void GradientFill::setShadowColor(const QColor &color)
{
    assign(m_shadowColor, color, &GradientFill::shadowColorChanged);
}

void GradientFill::setShadowRadius(qreal radius)
{
    assign(m_shadowRadius, radius, &GradientFill::shadowRadiusChanged, true);
}

void GradientFill::setShadowY(qreal y)
{
    assign(m_shadowY, y, &GradientFill::shadowYChanged, true);
}

QRectF GradientFill::paintArea() const
{
    if (width() <= 0 || height() <= 0) {
        return {};
    }
    const qreal p = pad();
    return QRectF(0, 0, width(), height()).adjusted(-p, -p, p, p);
}

void GradientFill::paint(QPainter &painter)
{
    const qreal w = width();
    const qreal h = height();
    // Clamped to half the shorter side: w 100, h 40 and radius 30 give r 20.
    const qreal r = std::min({m_radius, w / 2, h / 2});
    const auto gradient = [&](const QColor &from, const QColor &to) {
        QLinearGradient g(0, 0, w, m_diagonal ? h : 0);
        g.setColorAt(0, from);
        g.setColorAt(1, to);
        return QBrush(g);
    };

    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, w, h), r, r);
    const QBrush fill = gradient(m_startColor, endColor());
    paintShadow(
        painter, [&](QPainter &p) { p.fillPath(shape, fill); }, m_shadowRadius, m_shadowY,
        m_shadowColor);
    painter.fillPath(shape, fill);

    if (m_strokeWidth <= 0) {
        return;
    }
    // The outline lies inside the shape, as the fill's edge does.
    const qreal inset = m_strokeWidth / 2;
    const qreal innerRadius = std::max<qreal>(0, r - inset);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(inset, inset, w - 2 * inset, h - 2 * inset), innerRadius,
                           innerRadius);
    QPen pen(gradient(m_strokeStart, strokeEnd()), m_strokeWidth, Qt::SolidLine, Qt::FlatCap,
             Qt::MiterJoin);
    pen.setMiterLimit(10);
    // The glow is an unshifted, blurred copy of the stroke tinted with strokeStart, drawn first so
    // the sharp stroke sits on top.
    if (m_strokeBlur > 0) {
        paintShadow(
            painter, [&](QPainter &p) { p.strokePath(outline, pen); }, m_strokeBlur, 0,
            m_strokeStart);
    }
    painter.strokePath(outline, pen);
}
