/*
 * Supplies the screens' colour roles and type sizes through one shared object, whose state is the
 * dark flag and the font scale. The dark flag starts from the application palette and changes only
 * through setDark or setDesktopPrefersDark. Every colour getter reads it through pick, so one
 * changed signal refreshes all colour bindings at once. The font scale is recomputed by
 * updateFontScale, either from a pinned override or from the application font when the installed
 * event filter sees a font change, and fontScaleChanged then refreshes every type size.
 */
#include "theme.h"

#include "callers/relationshipstyle.h"

#include <QEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace {

// Below this lightness the desktop's window colour counts as a dark scheme.
constexpr int darkWindowLightness = 128;
// The desktop text size the design's type sizes are meant for, and the largest growth.
constexpr double referencePointSize = 10.0;
// Caps the growth: a 40 pt desktop font would give 4.0 and is held at 3.0.
constexpr double largestFontScale = 3.0;

} // namespace

Theme::Theme()
    : m_dark(paletteIsDark())
{
    // A plain QCoreApplication, as in a test, has no GUI font events to watch, so no filter is
    // installed; updateFontScale still runs once so m_fontScale is set either way.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // The application learns of a new desktop font through a FontChange event.
        QCoreApplication::instance()->installEventFilter(this);
    }
    updateFontScale();
}

bool Theme::paletteIsDark()
{
    // Without a GUI application there is no palette to read, so the scheme counts as light.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        return false;
    }
    // For example, a window colour of lightness 40 is below 128 and counts as dark.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < darkWindowLightness;
}

void Theme::setDesktopPrefersDark(std::optional<bool> prefersDark)
{
    // An empty optional falls back to the palette's answer; setDark emits changed only if the
    // result differs from the current scheme.
    setDark(prefersDark.value_or(paletteIsDark()));
}

bool Theme::eventFilter(QObject *watched, QEvent *event)
{
    // Only font changes sent to the application object matter here.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationFontChange) {
        updateFontScale();
    }
    // Returns the base class's result so the event still reaches its target.
    return QObject::eventFilter(watched, event);
}

void Theme::updateFontScale()
{
    // A positive override wins; zero or a negative value means follow the application font.
    double scale = m_fontScaleOverride;
    if (scale <= 0.0) {
        scale = 1.0;
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            const double points = QFontInfo(QGuiApplication::font()).pointSizeF();
            // A non-positive size leaves the scale at 1.0.
            if (points > 0.0) {
                // For example, a 12 pt font gives 1.2, while 8 pt gives 0.8 and is raised to 1.0.
                scale = std::clamp(points / referencePointSize, 1.0, largestFontScale);
            }
        }
    }
    // Skips the signal when the scale is effectively unchanged, so font events that keep the size
    // do not re-evaluate every type-size binding.
    if (qFuzzyCompare(scale, m_fontScale)) {
        return;
    }
    m_fontScale = scale;
    Q_EMIT fontScaleChanged();
}

void Theme::setFontScaleOverride(double scale)
{
    // Stored before the update so updateFontScale sees it; setting 0 returns to the font-derived
    // scale at once.
    m_fontScaleOverride = scale;
    updateFontScale();
}

int Theme::scaled(int designSize) const
{
    // Rounds to the nearest pixel: body 17 at scale 1.2 is 20.4, giving 20; at 1.5 it is 25.5,
    // giving 26.
    return static_cast<int>(std::lround(designSize * m_fontScale));
}

Theme &Theme::instance()
{
    // Created on first use and never deleted, so the same object serves QML and C++ for the whole
    // run.
    static Theme *theme = new Theme;
    return *theme;
}

Theme *Theme::create(QQmlEngine *, QJSEngine *)
{
    Theme *theme = &instance();
    // Keeps the QML engine from deleting the shared instance that C++ callers also reach through
    // instance().
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
    return theme;
}

void Theme::setDark(bool dark)
{
    if (m_dark == dark) {
        return;
    }
    m_dark = dark;
    Q_EMIT changed();
}

QColor Theme::pick(QRgb light, QRgb dark) const
{
    // The top byte of each QRgb is alpha, and fromRgba keeps it, which the translucent secondary
    // and separator values rely on.
    return QColor::fromRgba(m_dark ? dark : light);
}

QColor Theme::indigo() const
{
    return pick(0xff5856d6, 0xff5e5ce6);
}

QColor Theme::purple() const
{
    return pick(0xffaf52de, 0xffbf5af2);
}

QColor Theme::mint() const
{
    return pick(0xff00c7be, 0xff63e6e2);
}

QColor Theme::green() const
{
    return pick(0xff34c759, 0xff30d158);
}

QColor Theme::red() const
{
    return pick(0xffff3b30, 0xffff453a);
}

QColor Theme::blue() const
{
    return pick(0xff007aff, 0xff0a84ff);
}

QColor Theme::orange() const
{
    return pick(0xffff9500, 0xffff9f0a);
}

QColor Theme::pink() const
{
    return pick(0xffff2d55, 0xffff375f);
}

QColor Theme::yellow() const
{
    return pick(0xffffcc00, 0xffffd60a);
}

QColor Theme::teal() const
{
    return pick(0xff30b0c7, 0xff40c8e0);
}

QColor Theme::gray() const
{
    return pick(0xff8e8e93, 0xff8e8e93);
}

QColor Theme::systemGray4Color() const
{
    return pick(0xffd1d1d6, 0xff3a3a3c);
}

QColor Theme::systemGray5Color() const
{
    return pick(0xffe5e5ea, 0xff2c2c2e);
}

QColor Theme::systemGray6Color() const
{
    return pick(0xfff2f2f7, 0xff1c1c1e);
}

QColor Theme::systemBackgroundColor() const
{
    return pick(0xffffffff, 0xff000000);
}

QColor Theme::secondarySystemBackgroundColor() const
{
    return pick(0xfff2f2f7, 0xff1c1c1e);
}

QColor Theme::primary() const
{
    return pick(0xff000000, 0xffffffff);
}

QColor Theme::secondary() const
{
    // 60 % of the label colour, as secondary labels are
    return pick(0x993c3c43, 0x99ebebf5);
}

QColor Theme::focusRing() const
{
    // Uses blue, so the ring changes with the scheme.
    return blue();
}

QColor Theme::separator() const
{
    return pick(0x4a3c3c43, 0x99545458);
}

QVariantList Theme::avatarGradient(const QString &relationship, bool stealth) const
{
    // Follows the current scheme held in m_dark, unlike relationshipStyle, which takes the scheme
    // as an argument.
    const RelationshipStyle style = RelationshipStyle::forRelationship(relationship, stealth);
    return {pick(style.avatarStart.light, style.avatarStart.dark),
            pick(style.avatarEnd.light, style.avatarEnd.dark)};
}

QVariantMap Theme::relationshipStyle(const QString &relationship, bool stealth, bool dark) const
{
    const RelationshipStyle style = RelationshipStyle::forRelationship(relationship, stealth);
    const auto colour = [dark](RelationshipStyle::Tint tint) {
        return QColor::fromRgba(tint.pick(dark));
    };
    return {
        {QStringLiteral("avatarStart"), colour(style.avatarStart)},
        {QStringLiteral("avatarEnd"), colour(style.avatarEnd)},
        {QStringLiteral("categorySymbol"), style.categorySymbol},
        {QStringLiteral("categoryColor"), colour(style.categoryColor)},
        {QStringLiteral("categorySymbolColor"), colour(style.categorySymbolColor(stealth))},
    };
}

QColor Theme::faded(const QColor &color, double opacity) const
{
    QColor result = color;
    // Multiplies the existing alpha rather than replacing it: a colour at 0.6 faded by 0.5 ends at
    // 0.3.
    result.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return result;
}
