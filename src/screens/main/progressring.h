#pragma once

#include "screens/common/paintedimageitem.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

// A track circle and, on top of it, an arc from 12 o'clock clockwise to `progress` (0 to 1),
// drawn with a gradient from `startColor` to `endColor`. Only the ring is painted again when
// the progress moves.
class ProgressRing : public PaintedImageItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY trackColorChanged)
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY startColorChanged)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY endColorChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth CONSTANT)

public:
    explicit ProgressRing(QQuickItem *parent = nullptr);

    [[nodiscard]] qreal progress() const { return m_progress; }
    [[nodiscard]] QColor trackColor() const { return m_trackColor; }
    [[nodiscard]] QColor startColor() const { return m_startColor; }
    [[nodiscard]] QColor endColor() const { return m_endColor; }
    [[nodiscard]] static qreal lineWidth() { return 8; }

    void setProgress(qreal progress);
    void setTrackColor(const QColor &color);
    void setStartColor(const QColor &color);
    void setEndColor(const QColor &color);

Q_SIGNALS:
    void progressChanged();
    void trackColorChanged();
    void startColorChanged();
    void endColorChanged();

protected:
    void paint(QPainter &painter) override;

private:
    template<typename T> void assign(T &field, const T &value, void (ProgressRing::*changed)());

    qreal m_progress = 0;
    QColor m_trackColor;
    QColor m_startColor;
    QColor m_endColor;
};
