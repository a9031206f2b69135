#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QPainter;

// An item that paints itself with QPainter once into an image, at the window's device pixel
// ratio, and shows that image as a texture until something it depends on changes. Drawing it
// again each frame (an animated scale or opacity, a sheet sliding over it) costs nothing more
// than the texture, unlike a Canvas, whose JavaScript and blur run on every repaint.
class PaintedImageItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PaintedImageItem(QQuickItem *parent = nullptr);

    // Paints a soft shadow of what `shape` paints: its alpha, blurred by a box blur run three
    // times (a close match for a Gaussian) whose size follows `blur` as a Canvas's shadowBlur
    // does, tinted with `color` and moved down by `offsetY`. Draws nothing for a transparent
    // colour, or with neither a blur nor an offset.
    static void paintShadow(QPainter &painter, const std::function<void(QPainter &)> &shape,
                            qreal blur, qreal offsetY, const QColor &color);
    // Blurs an 8-bit channel in place: three passes of a separable box of 2*radius+1 pixels.
    static void boxBlur(uchar *pixels, int width, int height, int stride, int radius);

protected:
    // The area the item paints, in its own coordinates; it may reach outside the item.
    [[nodiscard]] virtual QRectF paintArea() const;
    // Paints in item coordinates; called only after repaint() or a change of size or window.
    virtual void paint(QPainter &painter) = 0;
    // The look changed: paint again before the next frame.
    void repaint();

    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    bool m_dirty = true;
};
