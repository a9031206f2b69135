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

// The screens' colours by role, in a light and a dark variant. Screens name a role ("indigo",
// "systemGray6Color") and never a colour value, so both variants and the stealth look stay
// consistent. Starts in the desktop's scheme and can be switched (the renderer does).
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
    Q_PROPERTY(QColor gray READ gray NOTIFY changed)
    Q_PROPERTY(QColor systemGray4Color READ systemGray4Color NOTIFY changed)
    Q_PROPERTY(QColor systemGray5Color READ systemGray5Color NOTIFY changed)
    Q_PROPERTY(QColor systemGray6Color READ systemGray6Color NOTIFY changed)
    Q_PROPERTY(QColor systemBackgroundColor READ systemBackgroundColor NOTIFY changed)
    Q_PROPERTY(
        QColor secondarySystemBackgroundColor READ secondarySystemBackgroundColor NOTIFY changed)
    Q_PROPERTY(QColor primary READ primary NOTIFY changed)
    Q_PROPERTY(QColor secondary READ secondary NOTIFY changed)

public:
    static Theme *create(QQmlEngine *, QJSEngine *);
    static Theme &instance();

    // Makes Calvento.Common known to QML; the module is linked statically, so nothing else
    // would pull it in.
    static void registerQmlModule();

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
    [[nodiscard]] QColor gray() const;
    [[nodiscard]] QColor systemGray4Color() const;
    [[nodiscard]] QColor systemGray5Color() const;
    [[nodiscard]] QColor systemGray6Color() const;
    [[nodiscard]] QColor systemBackgroundColor() const;
    [[nodiscard]] QColor secondarySystemBackgroundColor() const;
    [[nodiscard]] QColor primary() const;
    [[nodiscard]] QColor secondary() const;

    // Start and end of a caller's avatar gradient, from the relationship style table.
    Q_INVOKABLE QVariantList avatarGradient(const QString &relationship, bool stealth) const;
    // A caller's whole look by relationship, in this scheme: avatarStart, avatarEnd (colours),
    // categorySymbol (symbol name), categoryColor (the glow's, kept in stealth mode) and
    // categorySymbolColor (gray in stealth mode).
    Q_INVOKABLE QVariantMap relationshipStyle(const QString &relationship, bool stealth) const;
    // `color` at `opacity` (0 to 1).
    Q_INVOKABLE QColor faded(const QColor &color, double opacity) const;

Q_SIGNALS:
    void changed();

private:
    Theme();
    [[nodiscard]] QColor pick(QRgb light, QRgb dark) const;

    bool m_dark = false;
};
