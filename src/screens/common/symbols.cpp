/*
 * Maps the symbol names QML uses to glyphs of an icon font, and gives QML the font family to draw
 * them with. The constructor registers the font file at fontPath. instance keeps one object for
 * the whole run, and create hands that same object to each QML engine. glyph looks names up in a
 * fixed table; an unknown name gets one neutral glyph, and each unknown name is logged only once.
 */
#include "symbols.h"

#include "platform/log.h"

#include <QFontDatabase>
#include <QQmlEngine>

Symbols::Symbols()
{
    // addApplicationFont returns -1 when the file cannot be loaded, and the family list for -1 is
    // empty, so that failure also takes the branch below.
    const int id = QFontDatabase::addApplicationFont(fontPath);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        Log::line(QStringLiteral("⚠️ Symbol font not found: ") + fontPath);
        // Falls back to the family name, so a font of that name that is already installed can
        // still be used.
        m_fontFamily = QStringLiteral("Material Icons");
    } else {
        // A font file may hold several families; only the first is used.
        m_fontFamily = families.first();
    }
}

Symbols &Symbols::instance()
{
    // Created on first use and never deleted, so the reference stays valid until the process ends;
    // the language makes initialisation of a function-local static thread-safe.
    static Symbols *symbols = new Symbols;
    return *symbols;
}

Symbols *Symbols::create(QQmlEngine *, QJSEngine *)
{
    Symbols *symbols = &instance();
    // Stops the QML engine from deleting the shared object, since C++ code also holds it through
    // instance.
    QQmlEngine::setObjectOwnership(symbols, QQmlEngine::CppOwnership);
    return symbols;
}

// Built once, on the first call, and shared by every later lookup. Several names share one code
// point, so different symbol names can draw the same glyph.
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
        {QStringLiteral("person.2.fill"), 0xe7fb},                 // people
        {QStringLiteral("eye.fill"), 0xe8f4},                      // visibility
        {QStringLiteral("lock.shield.fill"), 0xe32a},              // security
        {QStringLiteral("checkmark.shield.fill"), 0xe8e8},         // verified_user
        {QStringLiteral("doc.text.fill"), 0xe873},                 // description
        {QStringLiteral("envelope.fill"), 0xe0be},                 // email
        {QStringLiteral("lifepreserver.fill"), 0xe0c6},            // live_help
        {QStringLiteral("accessibility"), 0xe84e},                 // accessibility
        {QStringLiteral("app.fill"), 0xe5c3},                      // apps
        {QStringLiteral("pencil.circle"), 0xe3c9},                 // edit
        {QStringLiteral("house.fill"), 0xe88a},                    // home
        {QStringLiteral("stethoscope"), 0xe548},                   // local_hospital
        {QStringLiteral("briefcase.fill"), 0xe8f9},                // work
        {QStringLiteral("exclamationmark.triangle.fill"), 0xe002}, // warning
        {QStringLiteral("magnifyingglass"), 0xe8b6},               // search
        {QStringLiteral("arrow.right.circle.fill"), 0xeaaa},       // arrow_circle_right
        {QStringLiteral("music.note"), 0xe405},                    // music_note
        {QStringLiteral("arrow.counterclockwise"), 0xe042},        // replay
        {QStringLiteral("chevron.right"), 0xe5cc},                 // chevron_right
        {QStringLiteral("chevron.left"), 0xe5cb},                  // chevron_left
        {QStringLiteral("arrow.up.right"), 0xe89e},                // open_in_new
        {QStringLiteral("phone.down.fill"), 0xe0b1},               // call_end
        {QStringLiteral("mic.fill"), 0xe029},                      // mic
        {QStringLiteral("mic.slash.fill"), 0xe02b},                // mic_off
        {QStringLiteral("message.fill"), 0xe0c9},                  // message
        {QStringLiteral("alarm.fill"), 0xe855},                    // alarm
        {QStringLiteral("circle.grid.3x3.fill"), 0xe0bc},          // dialpad
        // The help screens.
        {QStringLiteral("play.circle.fill"), 0xe038},             // play_circle_filled
        {QStringLiteral("theatermasks.fill"), 0xea66},            // theater_comedy
        {QStringLiteral("lightbulb.circle.fill"), 0xe0f0},        // lightbulb
        {QStringLiteral("hand.raised.fill"), 0xe925},             // pan_tool
        {QStringLiteral("location.fill"), 0xe0c8},                // location_on
        {QStringLiteral("clock.fill"), 0xe8b5},                   // schedule
        {QStringLiteral("chevron.down"), 0xe5cf},                 // expand_more
        {QStringLiteral("gear.badge.checkmark"), 0xf05e},         // settings_suggest
        {QStringLiteral("questionmark.circle.fill"), 0xe887},     // help
        {QStringLiteral("face.smiling"), 0xe813},                 // sentiment_satisfied
        {QStringLiteral("bubble.left.and.bubble.right"), 0xe0bf}, // forum
        {QStringLiteral("sparkles"), 0xe65f},                     // auto_awesome
        {QStringLiteral("figure.walk"), 0xe536},                  // directions_walk
        {QStringLiteral("ear.fill"), 0xe023},                     // hearing
        {QStringLiteral("face.smiling.inverse"), 0xe7f2},         // mood
        {QStringLiteral("figure.walk.motion"), 0xe566},           // directions_run
        {QStringLiteral("text.bubble.fill"), 0xe0d8},             // textsms
        {QStringLiteral("star.circle.fill"), 0xe8d0},             // stars
        {QStringLiteral("keyboard"), 0xe312},                     // keyboard
        {QStringLiteral("square.stack.3d.up.fill"), 0xe53b},      // layers
        {QStringLiteral("arrow.up.forward.app"), 0xe89e},         // open_in_new
        {QStringLiteral("plus.app.fill"), 0xe146},                // add_box
        {QStringLiteral("person.circle"), 0xe853},                // account_circle
        {QStringLiteral("phone.arrow.down.left"), 0xe0b5},        // call_received
        {QStringLiteral("graduationcap.fill"), 0xe80c},           // school
        {QStringLiteral("heart.fill"), 0xe87d},                   // favorite
        {QStringLiteral("video.fill"), 0xe04b},                   // videocam
        {QStringLiteral("speaker.wave.3.fill"), 0xe050},          // volume_up
        {QStringLiteral("textformat.size"), 0xe245},              // format_size
        {QStringLiteral("hand.tap.fill"), 0xe913},                // touch_app
        {QStringLiteral("square.grid.2x2.fill"), 0xe5c3},         // apps
        {QStringLiteral("terminal.fill"), 0xeb8e},                // terminal
        {QStringLiteral("link"), 0xe157},                         // link
        {QStringLiteral("lock.shield.fill"), 0xe32a},             // security
        {QStringLiteral("eye.fill"), 0xe8f4},                     // visibility
        {QStringLiteral("person.2.fill"), 0xe7fb},                // people
        {QStringLiteral("app.fill"), 0xe5c3},                     // apps
        {QStringLiteral("accessibility"), 0xe84e},                // accessibility
        {QStringLiteral("lifepreserver.fill"), 0xe0c6},           // live_help
        {QStringLiteral("envelope.fill"), 0xe0be},                // email
        {QStringLiteral("checkmark.shield.fill"), 0xe8e8},        // verified_user
        {QStringLiteral("doc.text.fill"), 0xe873},                // description
        {QStringLiteral("pencil.circle"), 0xe3c9},                // edit
    };
    // Returned by reference, so lookups do not copy the table.
    return glyphs;
}

char16_t Symbols::neutralGlyph()
{
    // Shown for names missing from the table, so a wrong name gives a visible placeholder instead
    // of empty text.
    return 0xe836; // radio_button_unchecked
}

QString Symbols::glyph(const QString &name)
{
    // An exact, case-sensitive match on the whole name; there is no matching by prefix or part of
    // a name.
    const auto it = table().constFind(name);
    if (it != table().constEnd()) {
        // Each code point fits in one UTF-16 unit, so the glyph is a one-character string.
        return QString(QChar(it.value()));
    }
    // Remembers the names already reported, so a binding that is evaluated again and again logs a
    // missing name only once.
    if (!m_unmapped.contains(name)) {
        m_unmapped.append(name);
        Log::line(QStringLiteral("⚠️ No glyph for symbol ") + name);
    }
    // Unknown names still get a glyph, so callers never need to check for an empty result.
    return QString(QChar(neutralGlyph()));
}
