/*
 * Paints a subclass's QPainter drawing into an image at the window's device pixel ratio and shows
 * it as a texture node, which is rebuilt only while m_dirty is set. repaint, resizes and changes
 * of ratio or window set that flag and schedule an update; updatePaintNode then paints paintArea
 * into a new image and replaces the node. paintShadow and boxBlur build shadows from the alpha of
 * what a subclass draws.
 */
#include "screens/common/paintedimageitem.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One box pass along a line of `count` samples `step` apart; outside the line counts as zero.
void boxLine(uchar *line, int count, int step, int radius, std::vector<uchar> &scratch)
{
    // Copied because results are written back into the line while the window still needs the
    // original samples.
    scratch.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        scratch[static_cast<size_t>(i)] = line[i * step];
    }
    const int size = 2 * radius + 1;
    int sum = 0;
    // Primes the window with samples 0 to radius-1; each step then adds the sample radius ahead
    // and drops the one radius+1 behind, so at i the sum spans i-radius to i+radius.
    for (int i = 0; i < std::min(radius, count); ++i) {
        sum += scratch[static_cast<size_t>(i)];
    }
    for (int i = 0; i < count; ++i) {
        if (i + radius < count) {
            sum += scratch[static_cast<size_t>(i + radius)];
        }
        if (i - radius - 1 >= 0) {
            sum -= scratch[static_cast<size_t>(i - radius - 1)];
        }
        // Divides by the full box even at the ends, so edges fade toward zero: radius 1 on [0,
        // 255, 0] gives [85, 85, 85].
        line[i * step] = static_cast<uchar>((sum + size / 2) / size);
    }
}

} // namespace

PaintedImageItem::PaintedImageItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents);
}

QRectF PaintedImageItem::paintArea() const
{
    return {0, 0, width(), height()};
}

void PaintedImageItem::repaint()
{
    m_dirty = true;
    update();
}

void PaintedImageItem::boxBlur(uchar *pixels, int width, int height, int stride, int radius)
{
    if (radius < 1 || width <= 0 || height <= 0) {
        return;
    }
    std::vector<uchar> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) {
            // Rows first, then columns stepped by stride; the same scratch buffer is reused for
            // every line.
            boxLine(pixels + static_cast<ptrdiff_t>(y) * stride, width, 1, radius, scratch);
        }
        for (int x = 0; x < width; ++x) {
            boxLine(pixels + x, height, stride, radius, scratch);
        }
    }
}

void PaintedImageItem::paintShadow(QPainter &painter, const std::function<void(QPainter &)> &shape,
                                   qreal blur, qreal offsetY, const QColor &color)
{
    // The mask must match the target image, so a painter on any other device draws no shadow.
    auto *target = dynamic_cast<QImage *>(painter.device());
    if (!target || color.alpha() == 0 || (blur <= 0 && offsetY == 0.0)) {
        return;
    }
    const qreal ratio = target->devicePixelRatio();
    QImage mask(target->size(), QImage::Format_ARGB32_Premultiplied);
    mask.setDevicePixelRatio(ratio);
    mask.fill(Qt::transparent);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHints(painter.renderHints());
        // The caller's transform places the shape where it will be drawn; offsetY is applied after
        // it, in the caller's coordinates.
        maskPainter.setTransform(painter.transform());
        maskPainter.translate(0, offsetY);
        shape(maskPainter);
    }

    // Only the alpha matters: the shadow takes its colour from `color`.
    const int width = mask.width();
    const int height = mask.height();
    std::vector<uchar> alpha(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                static_cast<uchar>(qAlpha(row[x]));
        }
    }
    // A Canvas blurs by a box of half its shadowBlur, three times; in device pixels here.
    if (blur > 0) {
        // Example: blur 10 at ratio 2 gives a box radius of 10 device pixels; the radius is never
        // below 1.
        boxBlur(alpha.data(), width, height, width,
                std::max(1, static_cast<int>(std::lround(blur / 2 * ratio))));
    }
    const QRgb tint = QColor(color).rgba();
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(mask.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int a =
                alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            // Scales the tint's alpha by coverage, rounded: tint alpha 128 at full coverage stays
            // 128. The pixel is then premultiplied to match the mask's format.
            const int shadowAlpha = (qAlpha(tint) * a + 127) / 255;
            row[x] = qPremultiply(qRgba(qRed(tint), qGreen(tint), qBlue(tint), shadowAlpha));
        }
    }
    painter.save();
    // The mask already covers the target pixel for pixel, so it is drawn with no transform;
    // restore gives the caller back its own.
    painter.resetTransform();
    painter.drawImage(QPointF(0, 0), mask);
    painter.restore();
}

QSGNode *PaintedImageItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const QRectF area = paintArea();
    // Stays dirty so the image is painted once both a window and a non-empty area exist.
    if (!window() || area.width() <= 0 || area.height() <= 0) {
        delete oldNode;
        m_dirty = true;
        return nullptr;
    }
    if (oldNode && !m_dirty) {
        return oldNode;
    }
    // A new node for each new image: the node owns its texture and frees it with itself.
    delete oldNode;
    m_dirty = false;

    const qreal ratio = window()->effectiveDevicePixelRatio();
    // Rounded up so the image covers the whole area: 100.5 by 40 at ratio 1.5 gives 151 by 60
    // pixels.
    QImage image(static_cast<int>(std::ceil(area.width() * ratio)),
                 static_cast<int>(std::ceil(area.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(-area.topLeft());
        paint(painter);
    }
    QSGImageNode *node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image));
    // Deleting a replaced node then frees its texture as well.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setRect(QRectF(area.topLeft(), QSizeF(image.width() / ratio, image.height() / ratio)));
    return node;
}

void PaintedImageItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move needs no new image, since the node sits in item coordinates.
    if (newGeometry.size() != oldGeometry.size()) {
        repaint();
    }
}

void PaintedImageItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) {
        repaint();
    }
}
