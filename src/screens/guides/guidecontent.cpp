/*
 * Holds the guide screens' fixed text as static tables of untranslated source strings and turns
 * them into lists of maps for QML. Each table is built once on first call. The matching Rows or
 * Texts method walks its table, translating titles, descriptions and steps under the
 * "GuideContent" context and passing symbol names, emoji and colour roles through unchanged.
 * Translation happens each time a row method runs, not when a table is built, so a translator
 * installed after the tables exist still takes effect on the next call. One shared instance serves
 * both QML and C++.
 */
#include "guidecontent.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QVariantMap>

namespace {

// Looks up under the same "GuideContent" context that the tables' QT_TRANSLATE_NOOP marks use;
// with no matching translation, the source text comes back unchanged.
QString translated(GuideContent::Text text)
{
    return QCoreApplication::translate("GuideContent", text);
}

// Keeps order and count, one translated string per entry, for flat lists and for a technique's
// steps.
QStringList translated(const QList<GuideContent::Text> &texts)
{
    QStringList list;
    list.reserve(texts.size());
    for (GuideContent::Text text : texts) {
        list.append(translated(text));
    }
    return list;
}

// Symbol names, emoji and colour roles are not translated.
QString plain(GuideContent::Text text)
{
    // Read as UTF-8 because the emoji are multi-byte characters in the source.
    return QString::fromUtf8(text);
}

// Shared by useCaseRows and accessibilityFeatureRows; each row gets the keys icon, title and
// description.
QVariantList infoRows(const QList<GuideContent::InfoRow> &rows)
{
    QVariantList list;
    for (const auto &row : rows) {
        list.append(QVariantMap{{QStringLiteral("icon"), plain(row.icon)},
                                {QStringLiteral("title"), translated(row.title)},
                                {QStringLiteral("description"), translated(row.description)}});
    }
    return list;
}

} // namespace

GuideContent &GuideContent::instance()
{
    // Created on first use and never deleted.
    static auto *content = new GuideContent;
    return *content;
}

GuideContent *GuideContent::create(QQmlEngine *, QJSEngine *)
{
    GuideContent *content = &instance();
    // Keeps the QML engine from deleting the instance that C++ callers also reach through
    // instance().
    QQmlEngine::setObjectOwnership(content, QQmlEngine::CppOwnership);
    return content;
}

const QList<GuideContent::QuickTip> &GuideContent::quickTips()
{
    // Entries are symbol name, title, subtitle, detail and colour role, in the QuickTip field
    // order; QT_TRANSLATE_NOOP only marks strings for extraction, and quickTipRows translates them
    // later.
    static const QList<QuickTip> tips = {
        {"hand.raised.fill", QT_TRANSLATE_NOOP("GuideContent", "Set the stage"),
         QT_TRANSLATE_NOOP("GuideContent", "Subtle anticipation"),
         QT_TRANSLATE_NOOP("GuideContent",
                           "Mention you're expecting an important call 10 minutes beforehand. "
                           "Check your phone occasionally. Create anticipation naturally."),
         "blue"},
        {"location.fill", QT_TRANSLATE_NOOP("GuideContent", "Find your spot"),
         QT_TRANSLATE_NOOP("GuideContent", "Strategic position"),
         QT_TRANSLATE_NOOP("GuideContent",
                           "Position yourself near an exit. Avoid dead-end corners. Keep your "
                           "belongings within reach for a quick departure."),
         "green"},
        // There is no earpiece on a computer: the call plays on the desktop's sound output.
        {"speaker.wave.2.fill", QT_TRANSLATE_NOOP("GuideContent", "Perfect volume"),
         QT_TRANSLATE_NOOP("GuideContent", "Realistic audio"),
         QT_TRANSLATE_NOOP("GuideContent",
                           "The call plays on your sound output. Wear headphones, or hold your "
                           "Linux phone firmly to your ear, and keep the volume low. No one will "
                           "hear except you."),
         "orange"},
        {"clock.fill", QT_TRANSLATE_NOOP("GuideContent", "Crucial timing"),
         QT_TRANSLATE_NOOP("GuideContent", "Perfect moment"),
         QT_TRANSLATE_NOOP("GuideContent",
                           "Use 15 seconds for emergencies, 5 minutes for a planned exit. Natural "
                           "timing avoids suspicion."),
         "purple"},
    };
    return tips;
}

const QList<GuideContent::Scenario> &GuideContent::scenarios()
{
    // Emoji stay as raw UTF-8 and are never translated.
    static const QList<Scenario> list = {
        {"🍷", QT_TRANSLATE_NOOP("GuideContent", "Parties"),
         QT_TRANSLATE_NOOP("GuideContent", "The perfect excuse to leave")},
        {"💼", QT_TRANSLATE_NOOP("GuideContent", "Meetings"),
         QT_TRANSLATE_NOOP("GuideContent", "Credible professional emergency")},
        {"💔", QT_TRANSLATE_NOOP("GuideContent", "Dates"),
         QT_TRANSLATE_NOOP("GuideContent", "Elegant and polite exit")},
        {"🗣", QT_TRANSLATE_NOOP("GuideContent", "Discussions"),
         QT_TRANSLATE_NOOP("GuideContent", "Avoid delicate topics")},
    };
    return list;
}

// Linux desktops have no sound recognition; what they do have is a key combination, the
// launcher's menu, the command and the calvento:// link, all of which ring without the window.
const QList<GuideContent::Trigger> &GuideContent::triggers()
{
    // The command and link descriptions are plain literals, not marked; triggerRows still passes
    // them through translate, which finds no entry for them and returns them unchanged.
    static const QList<Trigger> list = {
        {"keyboard", QT_TRANSLATE_NOOP("GuideContent", "Key combination"),
         QT_TRANSLATE_NOOP("GuideContent", "Discreet trigger")},
        {"square.grid.2x2.fill", QT_TRANSLATE_NOOP("GuideContent", "App menu"),
         QT_TRANSLATE_NOOP("GuideContent", "Right-click Calvento's icon")},
        {"terminal.fill", QT_TRANSLATE_NOOP("GuideContent", "Command"), "calvento emergency"},
        {"link", QT_TRANSLATE_NOOP("GuideContent", "Link"), "calvento://emergency"},
    };
    return list;
}

const QList<GuideContent::Text> &GuideContent::howItWorks()
{
    // These steps carry no number; howItWorksRows numbers them from 1 in list order, so reordering
    // them renumbers them.
    static const QList<Text> steps = {
        QT_TRANSLATE_NOOP("GuideContent", "Open your desktop's keyboard settings"),
        QT_TRANSLATE_NOOP("GuideContent", "Create a shortcut with Calvento"),
        QT_TRANSLATE_NOOP("GuideContent", "Choose your key combination"),
        QT_TRANSLATE_NOOP("GuideContent", "Press your keys to trigger!"),
    };
    return steps;
}

const QList<GuideContent::ActingTechnique> &GuideContent::actingTechniques()
{
    // Each technique carries its own list of steps, which actingTechniqueRows translates through
    // the list overload.
    static const QList<ActingTechnique> list = {
        {"face.smiling",
         QT_TRANSLATE_NOOP("GuideContent", "Emotional Transition"),
         QT_TRANSLATE_NOOP("GuideContent", "Gradually shift from engaged to concerned"),
         {QT_TRANSLATE_NOOP("GuideContent", "Start by smiling normally"),
          QT_TRANSLATE_NOOP("GuideContent", "Look at the screen with surprise"),
          QT_TRANSLATE_NOOP("GuideContent", "Slightly furrow your brows"),
          QT_TRANSLATE_NOOP("GuideContent", "Answer with a worried tone")}},
        {"bubble.left.and.bubble.right",
         QT_TRANSLATE_NOOP("GuideContent", "Credible Dialogue"),
         QT_TRANSLATE_NOOP("GuideContent", "Create a realistic one-sided conversation"),
         {QT_TRANSLATE_NOOP("GuideContent", "Pause naturally between phrases"),
          QT_TRANSLATE_NOOP("GuideContent", "Vary your intonation"),
          QT_TRANSLATE_NOOP("GuideContent", "Include 'Yes', 'Okay', 'I understand'"),
          QT_TRANSLATE_NOOP("GuideContent", "End with a clear confirmation")}},
        {"sparkles",
         QT_TRANSLATE_NOOP("GuideContent", "The Strasberg Method"),
         QT_TRANSLATE_NOOP("GuideContent", "Professional acting technique - Affective memory"),
         {QT_TRANSLATE_NOOP("GuideContent", "Recall a real past emergency"),
          QT_TRANSLATE_NOOP("GuideContent", "Feel the authentic emotion"),
          QT_TRANSLATE_NOOP("GuideContent", "Let your body react naturally"),
          QT_TRANSLATE_NOOP("GuideContent", "Your stress will be 100% authentic")}},
    };
    return list;
}

const QList<GuideContent::BodyLanguageTip> &GuideContent::bodyLanguageTips()
{
    // Entries are only a symbol name and a text.
    static const QList<BodyLanguageTip> list = {
        {"hand.raised.fill",
         QT_TRANSLATE_NOOP("GuideContent", "Step away naturally from the group")},
        {"ear.fill", QT_TRANSLATE_NOOP("GuideContent", "Press phone firmly against your ear")},
        {"face.smiling.inverse", QT_TRANSLATE_NOOP("GuideContent", "Frown = serious call")},
        {"figure.walk.motion",
         QT_TRANSLATE_NOOP("GuideContent", "Walk while talking for more realism")},
    };
    return list;
}

const QList<GuideContent::Text> &GuideContent::emergencyLines()
{
    // Returned to QML as a flat list of strings by emergencyLineTexts, not as maps.
    static const QList<Text> lines = {
        QT_TRANSLATE_NOOP("GuideContent", "Yes mom, I'm coming right away!"),
        QT_TRANSLATE_NOOP("GuideContent", "What?! Now? I'm coming..."),
        QT_TRANSLATE_NOOP("GuideContent", "Okay doctor, I'm coming immediately"),
        QT_TRANSLATE_NOOP("GuideContent", "Don't worry, I'll handle it. Coming."),
    };
    return lines;
}

const QList<GuideContent::TutorialStep> &GuideContent::tutorialSteps()
{
    // These steps state their number explicitly, so the numbers and the list order have to be kept
    // in step when an entry is added or moved.
    static const QList<TutorialStep> list = {
        {1, QT_TRANSLATE_NOOP("GuideContent", "Choose a delay"),
         QT_TRANSLATE_NOOP("GuideContent", "Select the time before triggering the simulation"),
         "timer"},
        {2, QT_TRANSLATE_NOOP("GuideContent", "Select a contact"),
         QT_TRANSLATE_NOOP("GuideContent", "Choose who will \"call\" you in the simulation"),
         "person.circle"},
        {3, QT_TRANSLATE_NOOP("GuideContent", "Start the simulation"),
         QT_TRANSLATE_NOOP("GuideContent", "Press the button to schedule the call"), "phone.fill"},
        {4, QT_TRANSLATE_NOOP("GuideContent", "Answer the call"),
         QT_TRANSLATE_NOOP("GuideContent", "When the call arrives, pick up like a real call"),
         "phone.arrow.down.left"},
    };
    return list;
}

const QList<GuideContent::Text> &GuideContent::stealthBenefits()
{
    // Exposed as plain strings through stealthBenefitTexts.
    static const QList<Text> lines = {
        QT_TRANSLATE_NOOP("GuideContent", "Neutral and professional interface"),
        QT_TRANSLATE_NOOP("GuideContent", "Discreet gray colors"),
        QT_TRANSLATE_NOOP("GuideContent", "A ringing screen that names no app"),
    };
    return lines;
}

const QList<GuideContent::InfoRow> &GuideContent::useCases()
{
    // Uses the shared InfoRow shape, so infoRows builds its maps.
    static const QList<InfoRow> list = {
        {"briefcase.fill", QT_TRANSLATE_NOOP("GuideContent", "Professional training"),
         QT_TRANSLATE_NOOP("GuideContent", "Practice responding to customer calls")},
        {"graduationcap.fill", QT_TRANSLATE_NOOP("GuideContent", "Education"),
         QT_TRANSLATE_NOOP("GuideContent", "Simulations for learning communications")},
        {"heart.fill", QT_TRANSLATE_NOOP("GuideContent", "Accessibility"),
         QT_TRANSLATE_NOOP("GuideContent", "Support tool for social anxiety")},
        {"video.fill", QT_TRANSLATE_NOOP("GuideContent", "Creative production"),
         QT_TRANSLATE_NOOP("GuideContent", "Create realistic call scenes for your videos")},
        {"theatermasks.fill", QT_TRANSLATE_NOOP("GuideContent", "Theater and film"),
         QT_TRANSLATE_NOOP("GuideContent", "Digital props for performances")},
    };
    return list;
}

// Said as Linux offers it: the Orca screen reader over AT-SPI, the desktop's font size and
// whatever sound output the desktop's sound settings choose.
const QList<GuideContent::InfoRow> &GuideContent::accessibilityFeatures()
{
    // Same InfoRow shape as the use cases.
    static const QList<InfoRow> list = {
        {"speaker.wave.3.fill", QT_TRANSLATE_NOOP("GuideContent", "Screen reader compatible"),
         QT_TRANSLATE_NOOP("GuideContent", "The app works with the Orca screen reader")},
        {"textformat.size", QT_TRANSLATE_NOOP("GuideContent", "Dynamic text"),
         QT_TRANSLATE_NOOP("GuideContent", "Full support for system text sizes")},
        {"hand.tap.fill", QT_TRANSLATE_NOOP("GuideContent", "Large touch areas"),
         QT_TRANSLATE_NOOP("GuideContent", "Buttons and controls easy to use")},
        {"ear.fill", QT_TRANSLATE_NOOP("GuideContent", "Hearing aid support"),
         QT_TRANSLATE_NOOP("GuideContent",
                           "Calls play on the sound output chosen in your desktop's settings, "
                           "hearing devices included")},
    };
    return list;
}

QVariantList GuideContent::quickTipRows() const
{
    QVariantList list;
    for (const auto &tip : quickTips()) {
        // The map keys are the row's field names, and the untranslated icon and colour fields go
        // through plain.
        list.append(QVariantMap{{QStringLiteral("icon"), plain(tip.icon)},
                                {QStringLiteral("title"), translated(tip.title)},
                                {QStringLiteral("subtitle"), translated(tip.subtitle)},
                                {QStringLiteral("detail"), translated(tip.detail)},
                                {QStringLiteral("color"), plain(tip.color)}});
    }
    return list;
}

QVariantList GuideContent::scenarioRows() const
{
    QVariantList list;
    for (const auto &scenario : scenarios()) {
        // The emoji passes through unchanged, while title and description are translated.
        list.append(QVariantMap{{QStringLiteral("emoji"), plain(scenario.emoji)},
                                {QStringLiteral("title"), translated(scenario.title)},
                                {QStringLiteral("description"), translated(scenario.description)}});
    }
    return list;
}

QVariantList GuideContent::triggerRows() const
{
    QVariantList list;
    for (const auto &trigger : triggers()) {
        // The description of the command and link rows is translated too, and comes back as its
        // literal.
        list.append(QVariantMap{{QStringLiteral("icon"), plain(trigger.icon)},
                                {QStringLiteral("title"), translated(trigger.title)},
                                {QStringLiteral("description"), translated(trigger.description)}});
    }
    return list;
}

QVariantList GuideContent::howItWorksRows() const
{
    QVariantList list;
    int number = 0;
    for (Text text : howItWorks()) {
        // The prefix increment gives the first row 1, so four steps are numbered 1 to 4.
        list.append(QVariantMap{{QStringLiteral("number"), ++number},
                                {QStringLiteral("text"), translated(text)}});
    }
    return list;
}

QVariantList GuideContent::actingTechniqueRows() const
{
    QVariantList list;
    for (const auto &technique : actingTechniques()) {
        list.append(QVariantMap{{QStringLiteral("icon"), plain(technique.icon)},
                                {QStringLiteral("title"), translated(technique.title)},
                                {QStringLiteral("description"), translated(technique.description)},
                                {QStringLiteral("steps"), translated(technique.steps)}});
    }
    return list;
}

QVariantList GuideContent::bodyLanguageRows() const
{
    QVariantList list;
    for (const auto &tip : bodyLanguageTips()) {
        list.append(QVariantMap{{QStringLiteral("icon"), plain(tip.icon)},
                                {QStringLiteral("text"), translated(tip.text)}});
    }
    return list;
}

QStringList GuideContent::emergencyLineTexts() const
{
    // Translated on each call, like the rows.
    return translated(emergencyLines());
}

QVariantList GuideContent::tutorialStepRows() const
{
    QVariantList list;
    for (const auto &step : tutorialSteps()) {
        // The number is copied from the table, not counted.
        list.append(QVariantMap{{QStringLiteral("number"), step.number},
                                {QStringLiteral("title"), translated(step.title)},
                                {QStringLiteral("description"), translated(step.description)},
                                {QStringLiteral("icon"), plain(step.icon)}});
    }
    return list;
}

QStringList GuideContent::stealthBenefitTexts() const
{
    return translated(stealthBenefits());
}

QVariantList GuideContent::useCaseRows() const
{
    // Same row shape as the accessibility features.
    return infoRows(useCases());
}

QVariantList GuideContent::accessibilityFeatureRows() const
{
    return infoRows(accessibilityFeatures());
}
