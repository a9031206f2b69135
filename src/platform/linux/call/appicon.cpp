/*
 * Paints the icon with QPainter into a transparent square image. It draws a rounded tile filled
 * with a diagonal gradient, then a white handset made of two pads and a curved grip. Every size is
 * a fraction of the edge, so the icon scales to any size. png() encodes that image into a byte
 * array.
 */
#include "appicon.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QImage AppIcon::render(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;

    QLinearGradient tile(0, 0, s, s);
    tile.setColorAt(0, QColor(0x5E, 0x5C, 0xE6));
    tile.setColorAt(1, QColor(0xAF, 0x52, 0xDE));
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    // The corner radius is 22% of the edge, for example about 28 pixels on a 128-pixel icon.
    painter.drawRoundedRect(QRectF(0, 0, s, s), s * 0.22, s * 0.22);

    // A handset tilted like the usual call glyph: two ear/mouth pads joined by a curved grip.
    painter.translate(s / 2, s / 2);
    // Ear at the top left, mouth at the bottom right, the grip bowing towards the bottom left.
    painter.rotate(45);
    // The y flip mirrors the rotated drawing, which decides the side the grip bows towards.
    painter.scale(1, -1);
    const qreal length = s * 0.56;
    const qreal pad = s * 0.15;
    QPainterPath handset;
    handset.addRoundedRect(QRectF(-length / 2, -pad * 0.55, pad * 0.95, pad * 1.5), pad * 0.4,
                           pad * 0.4);
    handset.addRoundedRect(QRectF(length / 2 - pad * 0.95, -pad * 0.55, pad * 0.95, pad * 1.5),
                           pad * 0.4, pad * 0.4);
    QPainterPath grip;
    grip.moveTo(-length / 2 + pad * 0.3, -pad * 0.45);
    grip.quadTo(0, -pad * 1.6, length / 2 - pad * 0.3, -pad * 0.45);
    grip.lineTo(length / 2 - pad * 0.3, pad * 0.35);
    grip.quadTo(0, -pad * 0.6, -length / 2 + pad * 0.3, pad * 0.35);
    grip.closeSubpath();
    // Uniting merges the pads and grip into one outline. Under the path's default odd-even fill,
    // overlapping subpaths would otherwise leave holes where they cross.
    handset = handset.united(grip);
    painter.setBrush(Qt::white);
    painter.drawPath(handset);
    painter.end();
    return image;
}

QByteArray AppIcon::png(int size)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    render(size).save(&buffer, "PNG");
    return data;
}
