/*
 * Paints a circular progress ring: a full track circle, then a gradient arc that starts at 12
 * o'clock and sweeps clockwise by the progress fraction. Every property change repaints it.
 */
#include "screens/main/progressring.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

ProgressRing::ProgressRing(QQuickItem *parent)
    : PaintedImageItem(parent)
{
}

template<typename T>
void ProgressRing::assign(T &field, const T &value, void (ProgressRing::*changed)())
{
    // Equal values send no signal and cause no repaint.
    if (field == value) {
        return;
    }
    field = value;
    Q_EMIT(this->*changed)();
    repaint();
}

void ProgressRing::setProgress(qreal progress)
{
    assign(m_progress, progress, &ProgressRing::progressChanged);
}

void ProgressRing::setTrackColor(const QColor &color)
{
    assign(m_trackColor, color, &ProgressRing::trackColorChanged);
}

void ProgressRing::setStartColor(const QColor &color)
{
    assign(m_startColor, color, &ProgressRing::startColorChanged);
}

void ProgressRing::setEndColor(const QColor &color)
{
    assign(m_endColor, color, &ProgressRing::endColorChanged);
}

void ProgressRing::paint(QPainter &painter)
{
    const qreal w = width();
    const qreal h = height();
    // The stroke is centred on the circle, so half the line width is kept inside each edge: 100 by
    // 80 with width 8 gives radius 36.
    const qreal r = (std::min(w, h) - lineWidth()) / 2;
    if (r <= 0) {
        return;
    }
    const QRectF circle(w / 2 - r, h / 2 - r, 2 * r, 2 * r);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_trackColor, lineWidth(), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawEllipse(circle);
    if (m_progress <= 0) {
        return;
    }
    // The gradient runs diagonally across the whole item, from top-left to bottom-right.
    QLinearGradient gradient(0, 0, w, h);
    gradient.setColorAt(0, m_startColor);
    gradient.setColorAt(1, m_endColor);
    // Angles run counter-clockwise from 3 o'clock: start at 12 and sweep clockwise.
    QPainterPath arc;
    arc.arcMoveTo(circle, 90);
    // Progress above 1 draws a full circle; 0.25 sweeps -90 degrees, from 12 to 3 o'clock.
    arc.arcTo(circle, 90, -360 * std::min<qreal>(m_progress, 1));
    painter.strokePath(
        arc, QPen(QBrush(gradient), lineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
}
