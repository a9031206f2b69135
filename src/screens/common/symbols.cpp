#include "symbols.h"

#include "platform/log.h"

#include <QFontDatabase>
#include <QQmlEngine>

Symbols::Symbols()
{
    const int id = QFontDatabase::addApplicationFont(fontPath);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        Log::line(QStringLiteral("⚠️ Symbol font not found: ") + fontPath);
        m_fontFamily = QStringLiteral("Material Icons");
    } else {
        m_fontFamily = families.first();
    }
}

Symbols &Symbols::instance()
{
    static Symbols *symbols = new Symbols;
    return *symbols;
}

Symbols *Symbols::create(QQmlEngine *, QJSEngine *)
{
    Symbols *symbols = &instance();
    QQmlEngine::setObjectOwnership(symbols, QQmlEngine::CppOwnership);
    return symbols;
}

const QHash<QString, char16_t> &Symbols::table()
{
    // Material Icons code points.
    static const QHash<QString, char16_t> glyphs = {
        {QStringLiteral("phone.fill"), 0xe0cd},                    // phone
        {QStringLiteral("gearshape.fill"), 0xe8b8},                // settings
        {QStringLiteral("lightbulb.fill"), 0xe0f0},                // lightbulb
        {QStringLiteral("eye.slash.fill"), 0xe8f5},                // visibility_off
        {QStringLiteral("timer"), 0xe425},                         // timer
        {QStringLiteral("clock.badge.checkmark.fill"), 0xe858},    // alarm_on
        {QStringLiteral("slider.horizontal.3"), 0xe429},           // tune
        {QStringLiteral("person.crop.circle"), 0xe853},            // account_circle
        {QStringLiteral("waveform.circle.fill"), 0xe1b8},          // graphic_eq
        {QStringLiteral("waveform.circle"), 0xe1b8},               // graphic_eq
        {QStringLiteral("waveform"), 0xe1b8},                      // graphic_eq
        {QStringLiteral("xmark.circle.fill"), 0xe5c9},             // cancel
        {QStringLiteral("xmark"), 0xe5cd},                         // close
        {QStringLiteral("ellipsis"), 0xe5d3},                      // more_horiz
        {QStringLiteral("info.circle.fill"), 0xe88e},              // info
        {QStringLiteral("speaker.wave.2.fill"), 0xe050},           // volume_up
        {QStringLiteral("square.and.arrow.down"), 0xe2c4},         // file_download
        {QStringLiteral("checkmark.circle.fill"), 0xe86c},         // check_circle
        {QStringLiteral("person.text.rectangle.fill"), 0xe85e},    // assignment_ind
        {QStringLiteral("person.fill"), 0xe7fd},                   // person
        {QStringLiteral("house.fill"), 0xe88a},                    // home
        {QStringLiteral("stethoscope"), 0xe548},                   // local_hospital
        {QStringLiteral("briefcase.fill"), 0xe8f9},                // work
        {QStringLiteral("exclamationmark.triangle.fill"), 0xe002}, // warning
        {QStringLiteral("magnifyingglass"), 0xe8b6},               // search
        {QStringLiteral("arrow.right.circle.fill"), 0xeaaa},       // arrow_circle_right
        {QStringLiteral("music.note"), 0xe405},                    // music_note
        {QStringLiteral("arrow.counterclockwise"), 0xe042},        // replay
    };
    return glyphs;
}

char16_t Symbols::neutralGlyph()
{
    return 0xe836; // radio_button_unchecked
}

QString Symbols::glyph(const QString &name)
{
    const auto it = table().constFind(name);
    if (it != table().constEnd()) {
        return QString(QChar(it.value()));
    }
    if (!m_unmapped.contains(name)) {
        m_unmapped.append(name);
        Log::line(QStringLiteral("⚠️ No glyph for symbol ") + name);
    }
    return QString(QChar(neutralGlyph()));
}
