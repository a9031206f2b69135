/*
 * Backs the main screen. It holds the chosen caller, delay and custom recording, turns them into a
 * call on FakeCallManager, and follows that call with a repeating run-loop timer that ends the
 * schedule once the due time has passed. The duration picker, countdown sheet and audio picker
 * take this object as presenter and call back into its setters. The caller row model and the
 * caller cards both come from RecentCallers. PreferencesStore change notices keep stealth mode,
 * the recent callers and the custom number and names in step. Several signals cover groups of
 * properties: `sheetsChanged` covers every sheet flag, and `customAudioChanged` covers every
 * custom-audio field.
 */
#include "contentview.h"

#include "audiopickerview.h"
#include "countdownbottomsheet.h"
#include "customdurationpicker.h"

#include "callers/contactnamemanager.h"
#include "engine/fakecallmanager.h"
#include "platform/preferencesstore.h"
#include "platform/runloop.h"
#include "screens/common/theme.h"
#include "screens/guides/guides.h"
#include "screens/settings/settingsview.h"

#include <QVariantMap>
#include <QtGlobal>

#include <utility>

ContentView::ContentView(FakeCallManager &engine, ContactNameManager &names,
                         PreferencesStore &store, RunLoop &runLoop, FileAccess *fileAccess,
                         RecordingCheck *recordingCheck, QObject *parent)
    : QObject(parent)
    , m_engine(&engine)
    , m_names(&names)
    , m_store(&store)
    , m_runLoop(&runLoop)
{
    setUp(fileAccess, recordingCheck);
}

ContentView::~ContentView()
{
    // The ticking timer's callback captures `this`, so it has to stop before the object goes away.
    if (m_timer) {
        m_timer->invalidate();
    }
}

void ContentView::setUp(FileAccess *fileAccess, RecordingCheck *recordingCheck)
{
    // RecentCallers and the caller row must exist before the first `refreshCallerRow` below.
    m_recentCallers = std::make_unique<RecentCallers>(*m_store);
    m_durationPicker = new CustomDurationPicker(*this);
    m_countdown = new CountdownBottomSheet(*this);
    m_audioPicker = new AudioPickerView(*this, fileAccess, recordingCheck);
    m_callerRow = new CallerListModel(*m_names, this);
    // The caller that will ring is the one the row shows first and highlighted.
    const QList<RecentCallers::Entry> recent = m_recentCallers->recentCallerEntries();
    if (!recent.isEmpty()) {
        // The first recent entry becomes the selection, so the highlighted card is the one that
        // rings.
        m_selectedCaller = recent.first().index;
    }
    readStealthMode();
    refreshCallerRow();

    connect(m_store, &PreferencesStore::valueChanged, this, [this](const QString &key) {
        if (key == stealthModeKey) {
            readStealthMode();
        } else if (key == RecentCallers::storageKey) {
            refreshCallerRow();
        } else if (key == ContactNameManager::customNumbersKey) {
            // The custom number is read through the name manager, so the custom-audio properties
            // are announced again.
            Q_EMIT customAudioChanged();
        } else if (key == ContactNameManager::customNamesKey) {
            // The settings editor writes the names without the name store's notice.
            m_callerRow->namesChanged();
            Q_EMIT callerCardsChanged();
        }
    });
    connect(m_names, &ContactNameManager::versionChanged, this, &ContentView::callerCardsChanged);

    // Repeats every `countdownTickInterval` for the object's whole life, whether or not a call is
    // scheduled.
    m_timer = m_runLoop->scheduleTimer(countdownTickInterval, true, [this] { updateCountdown(); });
}

const QList<ContentView::Delay> &ContentView::delays()
{
    // The labels are only marked for translation here and passed through `tr` in `delayButtons`.
    // The -1 entry has no fixed length; `effectiveDelay` uses `m_customDuration` when the custom
    // slot is chosen.
    static const QList<Delay> table = {
        {15, QT_TR_NOOP("15 sec")}, {30, QT_TR_NOOP("30 sec")},  {60, QT_TR_NOOP("1 min")},
        {300, QT_TR_NOOP("5 min")}, {600, QT_TR_NOOP("10 min")}, {-1, "\u2699\uFE0F"},
    };
    return table;
}

void ContentView::readStealthMode()
{
    const bool enabled = m_store->boolean(stealthModeKey, false);
    if (enabled != m_isStealthModeEnabled) {
        m_isStealthModeEnabled = enabled;
        Q_EMIT stealthModeChanged();
    }
}

void ContentView::setShowingTips(bool showing)
{
    if (m_showingTips != showing) {
        m_showingTips = showing;
        Q_EMIT sheetsChanged();
    }
}

void ContentView::setShowingSettings(bool showing)
{
    if (m_showingSettings != showing) {
        m_showingSettings = showing;
        Q_EMIT sheetsChanged();
    }
}

void ContentView::setShowingAudioPicker(bool showing)
{
    if (m_showingAudioPicker == showing) {
        return;
    }
    if (showing) {
        // The picker is reset before the flag is published, so the sheet opens with fresh state.
        m_audioPicker->prepareForShowing();
    }
    m_showingAudioPicker = showing;
    Q_EMIT sheetsChanged();
}

void ContentView::setShowingCustomDuration(bool showing)
{
    if (m_showingCustomDuration == showing) {
        return;
    }
    if (showing) {
        m_durationPicker->prepareForShowing();
    }
    m_showingCustomDuration = showing;
    Q_EMIT sheetsChanged();
    // Closed without "Confirm": the choice from before the picker stands.
    if (!showing && m_delayBeforePicker) {
        const int previous = *std::exchange(m_delayBeforePicker, std::nullopt);
        if (m_selectedDelay != previous) {
            m_selectedDelay = previous;
            Q_EMIT selectedDelayChanged();
            Q_EMIT customDurationChanged();
        }
    }
}

void ContentView::setShowingCountdownSheet(bool showing)
{
    if (m_showingCountdownSheet == showing) {
        return;
    }
    m_showingCountdownSheet = showing;
    if (showing) {
        // Without a due time the sheet counts to now, as if the call were due.
        const QDateTime now = m_runLoop->now();
        // The sheet receives both the due time and the moment of activation.
        m_countdown->show(m_scheduledCallDate.value_or(now), m_activationDate.value_or(now));
    } else {
        m_countdown->hide();
    }
    Q_EMIT sheetsChanged();
}

void ContentView::setShowingCallerSelection(bool showing)
{
    if (m_showingCallerSelection != showing) {
        m_showingCallerSelection = showing;
        Q_EMIT sheetsChanged();
    }
}

QString ContentView::customCardTitle() const
{
    return m_customCallerName.isEmpty() ? fallbackCustomCallerName : m_customCallerName;
}

void ContentView::setCustomAudio(const QUrl &url, const QString &name)
{
    m_customAudioURL = url;
    m_customAudioName = name;
    // Emitted even for the same URL, so the picker's properties are re-read after each import.
    Q_EMIT customAudioChanged();
}

void ContentView::setCustomCallerName(const QString &name)
{
    if (m_customCallerName != name) {
        m_customCallerName = name;
        Q_EMIT customAudioChanged();
    }
}

void ContentView::setUseCustomAudio(bool use)
{
    if (m_useCustomAudio != use) {
        m_useCustomAudio = use;
        Q_EMIT customAudioChanged();
    }
}

void ContentView::setCustomAudioName(const QString &name)
{
    if (m_customAudioName != name) {
        m_customAudioName = name;
        Q_EMIT customAudioChanged();
    }
}

QString ContentView::customCallerNumber() const
{
    return m_names->resolveCustomCallerNumber();
}

bool ContentView::setCustomCallerNumber(const std::optional<QString> &number)
{
    // The store's change signal tells the views.
    return m_names->setCustomCallerNumber(number);
}

void ContentView::setCustomDuration(int seconds, const QString &text)
{
    // Clearing the saved delay means a later close keeps the custom slot. This only works if it is
    // called before `setShowingCustomDuration(false)`.
    m_delayBeforePicker.reset();
    m_customDuration = seconds;
    m_customDurationText = text;
    Q_EMIT customDurationChanged();
}

bool ContentView::showsCustomDelayRow() const
{
    return m_selectedDelay == customSlot() && !m_customDurationText.isEmpty();
}

QVariantList ContentView::delayButtons() const
{
    QVariantList buttons;
    for (int i = 0; i < delays().size(); ++i) {
        const bool isCustom = i == customSlot();
        // The custom button shows the chosen duration's text once there is one, and the gear label
        // until then.
        const bool hasText = isCustom && !m_customDurationText.isEmpty();
        buttons.append(QVariantMap{
            {QStringLiteral("label"), hasText ? m_customDurationText : tr(delays().at(i).label)},
            {QStringLiteral("isSelected"), i == m_selectedDelay},
            {QStringLiteral("isCustom"), isCustom},
            {QStringLiteral("hasCustomValue"), isCustom && m_customDuration.has_value()},
        });
    }
    return buttons;
}

QList<RecentCallers::Entry> ContentView::callerCardEntries() const
{
    const QList<RecentCallers::Entry> recent = m_recentCallers->recentCallerEntries();
    const QList<Caller> &callers = Caller::defaultCallers();
    // With no recent callers, caller 0 is used as the first card.
    const RecentCallers::Entry first =
        recent.isEmpty() ? RecentCallers::Entry{callers.at(0), 0} : recent.at(0);
    if (recent.size() >= 2) {
        return {first, recent.at(1)};
    }
    // Never the same caller twice.
    const int second = first.index == 0 ? 1 : 0;
    return {first, RecentCallers::Entry{callers.at(second), second}};
}

QVariantList ContentView::callerCards() const
{
    QVariantList cards;
    for (const auto &entry : callerCardEntries()) {
        const QString name = displayName(entry.index);
        cards.append(QVariantMap{
            {QStringLiteral("index"), entry.index},
            {QStringLiteral("displayName"), name},
            {QStringLiteral("initial"), name.left(1)},
            {QStringLiteral("relationship"), entry.caller.relationship},
            {QStringLiteral("isSelected"), entry.index == m_selectedCaller},
            {QStringLiteral("key"),
             QStringLiteral("%1-%2").arg(entry.index).arg(m_names->version())},
        });
    }
    return cards;
}

QString ContentView::displayName(int index) const
{
    // `index` must be a valid position in `defaultCallers()`.
    return m_names->resolveDisplayName(Caller::defaultCallers().at(index), index);
}

int ContentView::effectiveDelay() const
{
    // If the custom slot has no duration yet, the custom entry's -1 is returned.
    if (m_selectedDelay == customSlot() && m_customDuration) {
        return *m_customDuration;
    }
    return delays().at(m_selectedDelay).seconds;
}

void ContentView::activateCall()
{
    // A custom slot without a duration opens the picker instead of scheduling anything.
    if (m_selectedDelay == customSlot() && !m_customDuration) {
        setShowingCustomDuration(true);
        return;
    }
    scheduleSelectedCall();
    setShowingCountdownSheet(true);
    // Toggled, so every activation changes the value and QML can run the button animation again.
    m_animateButton = !m_animateButton;
    Q_EMIT animateButtonChanged();
}

void ContentView::scheduleSelectedCall()
{
    const int delay = effectiveDelay();
    m_activationDate = m_runLoop->now();
    // Seconds become milliseconds in 64 bits; for example, 300 becomes 300000 ms after activation.
    m_scheduledCallDate = m_activationDate->addMSecs(qint64(delay) * 1000);

    // Only default callers are recorded as recent; custom recordings are not.
    if (!m_useCustomAudio) {
        m_recentCallers->addRecentCaller(m_selectedCaller);
    }
    // If custom audio is on but no URL is stored, the default caller branch below is used.
    if (m_useCustomAudio && m_customAudioURL) {
        // Each scheduling gets a new UUID, with the custom card's title and the resolved custom
        // number.
        const Caller caller{QUuid::createUuid(),  customCallerId, customCardTitle(),
                            customCallerNumber(), QString(),      customRelationship,
                            std::nullopt,         std::nullopt,   false,
                            std::nullopt};
        m_engine->scheduleCall(caller, m_customAudioURL, std::nullopt, double(delay));
    } else {
        Caller caller = Caller::defaultCallers().at(m_selectedCaller);
        // The scheduled copy carries the user's display name and number in place of the defaults.
        caller.name = displayName(m_selectedCaller);
        caller.phoneNumber = m_names->resolvePhoneNumber(caller, m_selectedCaller);
        m_engine->scheduleCall(caller, std::nullopt, std::nullopt, double(delay));
    }
    m_isCallScheduled = true;
    Q_EMIT scheduleChanged();
}

void ContentView::followScheduledCall(const QDateTime &scheduledDate)
{
    m_activationDate = m_runLoop->now();
    m_scheduledCallDate = scheduledDate;
    m_isCallScheduled = true;
    Q_EMIT scheduleChanged();
    // If the sheet is already up, `setShowingCountdownSheet(true)` returns early, so the new times
    // are pushed here directly.
    if (m_showingCountdownSheet) {
        m_countdown->show(scheduledDate, *m_activationDate);
    }
    setShowingCountdownSheet(true);
}

void ContentView::updateCountdown()
{
    if (!m_isCallScheduled || !m_scheduledCallDate) {
        return;
    }
    // A positive remainder means the call is still in the future; at or past the due time the
    // schedule ends.
    if (m_runLoop->now().msecsTo(*m_scheduledCallDate) > 0) {
        return;
    }
    endSchedule();
}

void ContentView::cancelCall()
{
    // This cancels every call the engine has scheduled, not just the one this screen made.
    m_engine->cancelAllScheduledCalls();
    endSchedule();
}

void ContentView::endSchedule()
{
    m_isCallScheduled = false;
    m_scheduledCallDate.reset();
    m_activationDate.reset();
    Q_EMIT scheduleChanged();
    // The sheet closes last, after the schedule values have been cleared and announced.
    setShowingCountdownSheet(false);
}

void ContentView::selectDelay(int index)
{
    if (index < 0 || index >= delays().size()) {
        return;
    }
    // The previous choice is saved only when the picker opens here, so re-selecting while it is
    // already open does not overwrite it.
    if (index == customSlot() && !m_showingCustomDuration) {
        m_delayBeforePicker = m_selectedDelay;
        setShowingCustomDuration(true);
    }
    if (m_selectedDelay != index) {
        m_selectedDelay = index;
        Q_EMIT selectedDelayChanged();
        // The custom duration row depends on the selected slot, so both are announced.
        Q_EMIT customDurationChanged();
    }
}

void ContentView::selectCaller(int index)
{
    if (index < 0 || index >= Caller::defaultCallers().size()) {
        return;
    }
    setSelectedCaller(index);
    // Picking a caller also moves it to the front of the recent list.
    addRecentCaller(index);
}

void ContentView::setSelectedCaller(int index)
{
    if (index < 0 || index >= Caller::defaultCallers().size()) {
        return;
    }
    if (m_selectedCaller != index) {
        m_selectedCaller = index;
        Q_EMIT selectedCallerChanged();
        Q_EMIT callerCardsChanged();
    }
}

void ContentView::addRecentCaller(int index)
{
    if (index < 0 || index >= Caller::defaultCallers().size()) {
        return;
    }
    // Also redraws the cards, through the store's change signal.
    m_recentCallers->addRecentCaller(index);
    refreshCallerRow();
    // The store's notice also refreshes the row, but the cards are announced here directly as
    // well.
    Q_EMIT callerCardsChanged();
}

void ContentView::refreshCallerRow()
{
    QList<int> indexes;
    for (const auto &entry : callerCardEntries()) {
        indexes.append(entry.index);
    }
    m_callerRow->setIndexes(indexes);
    // The highlighted index is set after the list so that it refers to the new row.
    m_callerRow->setSelectedIndex(m_selectedCaller);
}

void ContentView::removeCustomAudio()
{
    // Resets everything to the starting values and turns custom audio off, so the default caller
    // rings next.
    m_useCustomAudio = false;
    m_customAudioURL.reset();
    m_customAudioName = initialCustomAudioName;
    m_customCallerName = fallbackCustomCallerName;
    Q_EMIT customAudioChanged();
}
