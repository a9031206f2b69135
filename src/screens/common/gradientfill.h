#pragma once

#include "screens/common/paintedimageitem.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

#include <optional>

// A rounded shape filled with a two-colour gradient (diagonal from top-leading to
// bottom-trailing, or left to right), optionally outlined with its own gradient and lifted by a
// soft shadow. The shadow and the outline's glow reach `pad` beyond the item on every side.
class GradientFill : public PaintedImageItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY startColorChanged)
    // Follows startColor until set.
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY endColorChanged)
    Q_PROPERTY(bool diagonal READ diagonal WRITE setDiagonal NOTIFY diagonalChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor strokeStart READ strokeStart WRITE setStrokeStart NOTIFY strokeStartChanged)
    // Follows strokeStart until set.
    Q_PROPERTY(QColor strokeEnd READ strokeEnd WRITE setStrokeEnd NOTIFY strokeEndChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY strokeWidthChanged)
    Q_PROPERTY(qreal strokeBlur READ strokeBlur WRITE setStrokeBlur NOTIFY strokeBlurChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY shadowColorChanged)
    Q_PROPERTY(
        qreal shadowRadius READ shadowRadius WRITE setShadowRadius NOTIFY shadowRadiusChanged)
    Q_PROPERTY(qreal shadowY READ shadowY WRITE setShadowY NOTIFY shadowYChanged)
    Q_PROPERTY(qreal pad READ pad NOTIFY padChanged)

public:
    explicit GradientFill(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor startColor() const { return m_startColor; }
    [[nodiscard]] QColor endColor() const { return m_endColor.value_or(m_startColor); }
    [[nodiscard]] bool diagonal() const { return m_diagonal; }
    [[nodiscard]] qreal radius() const { return m_radius; }
    [[nodiscard]] QColor strokeStart() const { return m_strokeStart; }
    [[nodiscard]] QColor strokeEnd() const { return m_strokeEnd.value_or(m_strokeStart); }
    [[nodiscard]] qreal strokeWidth() const { return m_strokeWidth; }
    [[nodiscard]] qreal strokeBlur() const { return m_strokeBlur; }
    [[nodiscard]] QColor shadowColor() const { return m_shadowColor; }
    [[nodiscard]] qreal shadowRadius() const { return m_shadowRadius; }
    [[nodiscard]] qreal shadowY() const { return m_shadowY; }
    // How far the shadow and the glow may reach beyond the item.
    [[nodiscard]] qreal pad() const;

    void setStartColor(const QColor &color);
    void setEndColor(const QColor &color);
    void setDiagonal(bool diagonal);
    void setRadius(qreal radius);
    void setStrokeStart(const QColor &color);
    void setStrokeEnd(const QColor &color);
    void setStrokeWidth(qreal width);
    void setStrokeBlur(qreal blur);
    void setShadowColor(const QColor &color);
    void setShadowRadius(qreal radius);
    void setShadowY(qreal y);

Q_SIGNALS:
    void startColorChanged();
    void endColorChanged();
    void diagonalChanged();
    void radiusChanged();
    void strokeStartChanged();
    void strokeEndChanged();
    void strokeWidthChanged();
    void strokeBlurChanged();
    void shadowColorChanged();
    void shadowRadiusChanged();
    void shadowYChanged();
    void padChanged();

protected:
    [[nodiscard]] QRectF paintArea() const override;
    void paint(QPainter &painter) override;

private:
    // Sets `field`, announces it and paints again; `padMayChange` also announces the pad.
    template<typename T>
    void assign(T &field, const T &value, void (GradientFill::*changed)(),
                bool padMayChange = false);

    QColor m_startColor = Qt::transparent;
    std::optional<QColor> m_endColor;
    bool m_diagonal = true;
    qreal m_radius = 0;
    QColor m_strokeStart = Qt::transparent;
    std::optional<QColor> m_strokeEnd;
    qreal m_strokeWidth = 0;
    qreal m_strokeBlur = 0;
    QColor m_shadowColor = Qt::transparent;
    qreal m_shadowRadius = 0;
    qreal m_shadowY = 0;
};
