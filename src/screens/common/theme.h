#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

// The screens' colours by role, in a light and a dark variant, and their sizes. Screens name a
// role ("indigo", "systemGray6Color") and never a colour value, so both variants and the stealth
// look stay consistent. Starts in the desktop's scheme and can be switched (the renderer does).
//
// Sizes are tokens too: `spacing*` and `radius*` in pixels, and type sizes (`font*`) that grow
// with the desktop's text size: they are the design's sizes times `fontScale`, which is the
// application font's size over the usual 10 pt (never below 1), and follows it when it changes.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ isDark WRITE setDark NOTIFY changed)
    Q_PROPERTY(QColor indigo READ indigo NOTIFY changed)
    Q_PROPERTY(QColor purple READ purple NOTIFY changed)
    Q_PROPERTY(QColor mint READ mint NOTIFY changed)
    Q_PROPERTY(QColor green READ green NOTIFY changed)
    Q_PROPERTY(QColor red READ red NOTIFY changed)
    Q_PROPERTY(QColor blue READ blue NOTIFY changed)
    Q_PROPERTY(QColor teal READ teal NOTIFY changed)
    Q_PROPERTY(QColor gray READ gray NOTIFY changed)
    Q_PROPERTY(QColor orange READ orange NOTIFY changed)
    Q_PROPERTY(QColor pink READ pink NOTIFY changed)
    Q_PROPERTY(QColor yellow READ yellow NOTIFY changed)
    Q_PROPERTY(QColor systemGray4Color READ systemGray4Color NOTIFY changed)
    Q_PROPERTY(QColor systemGray5Color READ systemGray5Color NOTIFY changed)
    Q_PROPERTY(QColor systemGray6Color READ systemGray6Color NOTIFY changed)
    Q_PROPERTY(QColor systemBackgroundColor READ systemBackgroundColor NOTIFY changed)
    Q_PROPERTY(
        QColor secondarySystemBackgroundColor READ secondarySystemBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed)
    Q_PROPERTY(QColor focusRing READ focusRing NOTIFY changed)
    Q_PROPERTY(QColor separator READ separator NOTIFY changed)

    Q_PROPERTY(int spacingXS MEMBER spacingXS CONSTANT)
    Q_PROPERTY(int spacingS MEMBER spacingS CONSTANT)
    Q_PROPERTY(int spacingM MEMBER spacingM CONSTANT)
    Q_PROPERTY(int spacingL MEMBER spacingL CONSTANT)
    Q_PROPERTY(int spacingXL MEMBER spacingXL CONSTANT)
    Q_PROPERTY(int spacingXXL MEMBER spacingXXL CONSTANT)
    Q_PROPERTY(int radiusS MEMBER radiusS CONSTANT)
    Q_PROPERTY(int radiusM MEMBER radiusM CONSTANT)
    Q_PROPERTY(int radiusL MEMBER radiusL CONSTANT)
    Q_PROPERTY(int focusRingWidth MEMBER focusRingWidth CONSTANT)
    Q_PROPERTY(int minimumTarget MEMBER minimumTarget CONSTANT)
    Q_PROPERTY(int buttonHeight MEMBER buttonHeight CONSTANT)
    Q_PROPERTY(int rowHeight MEMBER rowHeight CONSTANT)
    Q_PROPERTY(int maximumContentWidth MEMBER maximumContentWidth CONSTANT)

    Q_PROPERTY(double fontScale READ fontScale NOTIFY fontScaleChanged)
    Q_PROPERTY(int fontCaption2 READ fontCaption2 NOTIFY fontScaleChanged)
    Q_PROPERTY(int fontCaption READ fontCaption NOTIFY fontScaleChanged)
    Q_PROPERTY(int fontFootnote READ fontFootnote NOTIFY fontScaleChanged)
    Q_PROPERTY(int fontSubheadline READ fontSubheadline NOTIFY fontScaleChanged)
    Q_PROPERTY(int fontBody READ fontBody NOTIFY fontScaleChanged)
    Q_PROPERTY(int fontTitle3 READ fontTitle3 NOTIFY fontScaleChanged)
    Q_PROPERTY(int fontTitle2 READ fontTitle2 NOTIFY fontScaleChanged)
    Q_PROPERTY(int fontTitle READ fontTitle NOTIFY fontScaleChanged)
    Q_PROPERTY(int fontLargeTitle READ fontLargeTitle NOTIFY fontScaleChanged)

public:
    static Theme *create(QQmlEngine *, QJSEngine *);
    static Theme &instance();

    [[nodiscard]] bool isDark() const { return m_dark; }
    void setDark(bool dark);
    // The desktop's stated preference (the settings portal's); none: the palette decides.
    void setDesktopPrefersDark(std::optional<bool> prefersDark);
    // Whether the application palette's window colour is a dark one.
    [[nodiscard]] static bool paletteIsDark();

    [[nodiscard]] QColor indigo() const;
    [[nodiscard]] QColor purple() const;
    [[nodiscard]] QColor mint() const;
    [[nodiscard]] QColor green() const;
    [[nodiscard]] QColor red() const;
    [[nodiscard]] QColor blue() const;
    [[nodiscard]] QColor teal() const;
    [[nodiscard]] QColor gray() const;
    [[nodiscard]] QColor orange() const;
    [[nodiscard]] QColor pink() const;
    [[nodiscard]] QColor yellow() const;
    [[nodiscard]] QColor systemGray4Color() const;
    [[nodiscard]] QColor systemGray5Color() const;
    [[nodiscard]] QColor systemGray6Color() const;
    [[nodiscard]] QColor systemBackgroundColor() const;
    [[nodiscard]] QColor secondarySystemBackgroundColor() const;
    [[nodiscard]] QColor primary() const;
    [[nodiscard]] QColor secondary() const;
    [[nodiscard]] QColor focusRing() const;
    [[nodiscard]] QColor separator() const;

    static constexpr int spacingXS = 4;
    static constexpr int spacingS = 8;
    static constexpr int spacingM = 12;
    static constexpr int spacingL = 16;
    static constexpr int spacingXL = 20;
    static constexpr int spacingXXL = 24;
    static constexpr int radiusS = 8;
    static constexpr int radiusM = 12;
    static constexpr int radiusL = 16;
    static constexpr int focusRingWidth = 2;
    // The smallest side of anything a finger must hit.
    static constexpr int minimumTarget = 44;
    static constexpr int buttonHeight = 50;
    static constexpr int rowHeight = 48;
    // Wide windows show the screens as a centred column no wider than this.
    static constexpr int maximumContentWidth = 480;

    [[nodiscard]] double fontScale() const { return m_fontScale; }
    // Pins the text scale (the renderer and tests); 0 follows the application font again.
    void setFontScaleOverride(double scale);
    [[nodiscard]] int fontCaption2() const { return scaled(11); }
    [[nodiscard]] int fontCaption() const { return scaled(12); }
    [[nodiscard]] int fontFootnote() const { return scaled(13); }
    [[nodiscard]] int fontSubheadline() const { return scaled(15); }
    [[nodiscard]] int fontBody() const { return scaled(17); }
    [[nodiscard]] int fontTitle3() const { return scaled(20); }
    [[nodiscard]] int fontTitle2() const { return scaled(22); }
    [[nodiscard]] int fontTitle() const { return scaled(28); }
    [[nodiscard]] int fontLargeTitle() const { return scaled(32); }

    // Start and end of a caller's avatar gradient, from the relationship style table.
    Q_INVOKABLE QVariantList avatarGradient(const QString &relationship, bool stealth) const;
    // A caller's whole look by relationship, in the light or dark scheme (a binding passes
    // `Theme.dark`, so it is read again when the scheme changes): avatarStart, avatarEnd
    // (colours), categorySymbol (symbol name), categoryColor (the glow's, kept in stealth mode)
    // and categorySymbolColor (gray in stealth mode).
    Q_INVOKABLE QVariantMap relationshipStyle(const QString &relationship, bool stealth,
                                              bool dark) const;
    // `color` at `opacity` (0 to 1).
    Q_INVOKABLE QColor faded(const QColor &color, double opacity) const;

Q_SIGNALS:
    void changed();
    void fontScaleChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Theme();
    [[nodiscard]] QColor pick(QRgb light, QRgb dark) const;
    [[nodiscard]] int scaled(int designSize) const;
    void updateFontScale();

    bool m_dark = false;
    double m_fontScale = 1.0;
    double m_fontScaleOverride = 0.0;
};
