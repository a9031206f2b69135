#pragma once

#include "audiopickerview.h"
#include "countdownbottomsheet.h"
#include "customdurationpicker.h"

#include "callers/caller.h"
#include "callers/recentcallers.h"
#include "screens/common/callerlistmodel.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class ContactNameManager;
class FakeCallManager;
class FileAccess;
class RecordingCheck;
class PreferencesStore;
class RunLoop;
class RunLoopTimer;

// The main screen's state and algorithms: the chosen delay and caller, the imported recording,
// activation into one scheduled call, and the screen's own countdown to the due time. The QML
// view of the same name draws it; the sheets' controllers are its children.
class ContentView : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ContentViewState)
    QML_UNCREATABLE("made by the application, with the engine and the stores it shows")
    Q_PROPERTY(int selectedDelay READ selectedDelay NOTIFY selectedDelayChanged)
    Q_PROPERTY(int selectedCaller READ selectedCaller NOTIFY selectedCallerChanged)
    Q_PROPERTY(bool isCallScheduled READ isCallScheduled NOTIFY scheduleChanged)
    Q_PROPERTY(QDateTime scheduledCallDate READ scheduledCallDateOrInvalid NOTIFY scheduleChanged)
    Q_PROPERTY(bool showingTips READ showingTips WRITE setShowingTips NOTIFY sheetsChanged)
    Q_PROPERTY(
        bool showingSettings READ showingSettings WRITE setShowingSettings NOTIFY sheetsChanged)
    Q_PROPERTY(bool showingAudioPicker READ showingAudioPicker WRITE setShowingAudioPicker NOTIFY
                   sheetsChanged)
    Q_PROPERTY(bool showingCustomDuration READ showingCustomDuration WRITE setShowingCustomDuration
                   NOTIFY sheetsChanged)
    Q_PROPERTY(bool showingCountdownSheet READ showingCountdownSheet WRITE setShowingCountdownSheet
                   NOTIFY sheetsChanged)
    Q_PROPERTY(bool showingCallerSelection READ showingCallerSelection WRITE
                   setShowingCallerSelection NOTIFY sheetsChanged)
    Q_PROPERTY(QUrl customAudioURL READ customAudioURLOrEmpty NOTIFY customAudioChanged)
    Q_PROPERTY(QString customAudioName READ customAudioName NOTIFY customAudioChanged)
    Q_PROPERTY(bool useCustomAudio READ useCustomAudio NOTIFY customAudioChanged)
    Q_PROPERTY(QString customCallerName READ customCallerName NOTIFY customAudioChanged)
    Q_PROPERTY(QString customCallerNumber READ customCallerNumber NOTIFY customAudioChanged)
    Q_PROPERTY(QString customCardTitle READ customCardTitle NOTIFY customAudioChanged)
    Q_PROPERTY(bool animateButton READ animateButton NOTIFY animateButtonChanged)
    Q_PROPERTY(bool hasCustomDuration READ hasCustomDuration NOTIFY customDurationChanged)
    Q_PROPERTY(QString customDurationText READ customDurationText NOTIFY customDurationChanged)
    Q_PROPERTY(bool showsCustomDelayRow READ showsCustomDelayRow NOTIFY customDurationChanged)
    Q_PROPERTY(QVariantList delayButtons READ delayButtons NOTIFY customDurationChanged)
    Q_PROPERTY(QVariantList callerCards READ callerCards NOTIFY callerCardsChanged)
    // The caller row's two cards, with the selection.
    Q_PROPERTY(CallerListModel *callerRow READ callerRow CONSTANT)
    Q_PROPERTY(bool isStealthModeEnabled READ isStealthModeEnabled NOTIFY stealthModeChanged)
    Q_PROPERTY(CustomDurationPicker *durationPicker READ durationPicker CONSTANT)
    Q_PROPERTY(CountdownBottomSheet *countdown READ countdown CONSTANT)
    Q_PROPERTY(AudioPickerView *audioPicker READ audioPicker CONSTANT)

public:
    struct Delay {
        int seconds;
        // Source text; shown through tr().
        const char *label;
    };

    static inline const QString stealthModeKey = QStringLiteral("isStealthModeEnabled");
    static inline const QString initialCustomAudioName = QStringLiteral("None");
    static inline const QString initialCustomCallerName = QStringLiteral("Custom Audio Contact");
    static inline const QString fallbackCustomCallerName = QStringLiteral("Custom Contact");
    static inline const QString customCallerId = QStringLiteral("custom_audio");
    static inline const QString customRelationship = QStringLiteral("Custom");
    // seconds between two looks at the due time
    static constexpr double countdownTickInterval = 1.0;
    static constexpr int initialSelectedDelay = 1;

    // `fileAccess` may be null: plain files need no access grant. `recordingCheck` may be null:
    // imported files are then taken unchecked.
    ContentView(FakeCallManager &engine, ContactNameManager &names, PreferencesStore &store,
                RunLoop &runLoop, FileAccess *fileAccess = nullptr,
                RecordingCheck *recordingCheck = nullptr, QObject *parent = nullptr);
    ~ContentView() override;

    [[nodiscard]] static const QList<Delay> &delays();
    [[nodiscard]] static int customSlot() { return static_cast<int>(delays().size()) - 1; }

    [[nodiscard]] int selectedDelay() const { return m_selectedDelay; }
    [[nodiscard]] int selectedCaller() const { return m_selectedCaller; }
    [[nodiscard]] bool isCallScheduled() const { return m_isCallScheduled; }
    [[nodiscard]] std::optional<QDateTime> scheduledCallDate() const { return m_scheduledCallDate; }
    [[nodiscard]] QDateTime scheduledCallDateOrInvalid() const
    {
        return m_scheduledCallDate.value_or(QDateTime());
    }
    [[nodiscard]] bool showingTips() const { return m_showingTips; }
    [[nodiscard]] bool showingSettings() const { return m_showingSettings; }
    [[nodiscard]] bool showingAudioPicker() const { return m_showingAudioPicker; }
    [[nodiscard]] bool showingCustomDuration() const { return m_showingCustomDuration; }
    [[nodiscard]] bool showingCountdownSheet() const { return m_showingCountdownSheet; }
    [[nodiscard]] bool showingCallerSelection() const { return m_showingCallerSelection; }
    void setShowingTips(bool showing);
    void setShowingSettings(bool showing);
    void setShowingAudioPicker(bool showing);
    void setShowingCustomDuration(bool showing);
    void setShowingCountdownSheet(bool showing);
    void setShowingCallerSelection(bool showing);

    [[nodiscard]] std::optional<QUrl> customAudioURL() const { return m_customAudioURL; }
    [[nodiscard]] QUrl customAudioURLOrEmpty() const { return m_customAudioURL.value_or(QUrl()); }
    [[nodiscard]] QString customAudioName() const { return m_customAudioName; }
    [[nodiscard]] bool useCustomAudio() const { return m_useCustomAudio; }
    [[nodiscard]] QString customCallerName() const { return m_customCallerName; }
    [[nodiscard]] QString customCardTitle() const;
    // Written by the audio picker.
    void setCustomAudio(const QUrl &url, const QString &name);
    void setCustomCallerName(const QString &name);
    void setUseCustomAudio(bool use);
    // Written by the caller selection sheet's recording editor.
    void setCustomAudioName(const QString &name);
    // The number the recording's caller shows: the user's, kept by the name store, else a
    // plausible default.
    [[nodiscard]] QString customCallerNumber() const;
    // No number, or blanks, go back to the default; a number the store refuses gives false.
    bool setCustomCallerNumber(const std::optional<QString> &number);

    [[nodiscard]] bool animateButton() const { return m_animateButton; }
    [[nodiscard]] std::optional<int> customDuration() const { return m_customDuration; }
    [[nodiscard]] bool hasCustomDuration() const { return m_customDuration.has_value(); }
    [[nodiscard]] QString customDurationText() const { return m_customDurationText; }
    // Written by the custom duration picker; seconds.
    void setCustomDuration(int seconds, const QString &text);
    [[nodiscard]] bool showsCustomDelayRow() const;
    // One map per delay button: label, isSelected, isCustom, hasCustomValue.
    [[nodiscard]] QVariantList delayButtons() const;

    // The two caller cards of the row, as (caller, index) entries: the first and second recent
    // callers; without a second, the first built-in caller not already on card 1.
    [[nodiscard]] QList<RecentCallers::Entry> callerCardEntries() const;
    // One map per caller card: index, displayName, initial, relationship, isSelected, key.
    [[nodiscard]] QVariantList callerCards() const;
    [[nodiscard]] QString displayName(int index) const;
    [[nodiscard]] CallerListModel *callerRow() const { return m_callerRow; }

    [[nodiscard]] bool isStealthModeEnabled() const { return m_isStealthModeEnabled; }

    [[nodiscard]] CustomDurationPicker *durationPicker() const { return m_durationPicker; }
    [[nodiscard]] CountdownBottomSheet *countdown() const { return m_countdown; }
    [[nodiscard]] AudioPickerView *audioPicker() const { return m_audioPicker; }
    [[nodiscard]] RunLoop &runLoop() const { return *m_runLoop; }
    [[nodiscard]] ContactNameManager &names() const { return *m_names; }

    // Seconds the next activation would wait.
    [[nodiscard]] int effectiveDelay() const;
    Q_INVOKABLE void activateCall();
    void scheduleSelectedCall();
    // A call the engine scheduled without this screen (the call window's "Remind Me"), due at
    // `scheduledDate`: counted down like one activated here, and cancelled the same way.
    void followScheduledCall(const QDateTime &scheduledDate);
    void updateCountdown();
    Q_INVOKABLE void cancelCall();
    Q_INVOKABLE void selectDelay(int index);
    Q_INVOKABLE void selectCaller(int index);
    // The two halves of selectCaller, for the caller selection sheet, which does them apart.
    void setSelectedCaller(int index);
    void addRecentCaller(int index);
    Q_INVOKABLE void removeCustomAudio();

Q_SIGNALS:
    void selectedDelayChanged();
    void selectedCallerChanged();
    void scheduleChanged();
    void sheetsChanged();
    void customAudioChanged();
    void animateButtonChanged();
    void customDurationChanged();
    void callerCardsChanged();
    void stealthModeChanged();

private:
    void setUp(FileAccess *fileAccess, RecordingCheck *recordingCheck);
    void readStealthMode();
    void endSchedule();
    void refreshCallerRow();

    FakeCallManager *m_engine;
    ContactNameManager *m_names;
    PreferencesStore *m_store;
    RunLoop *m_runLoop;
    std::unique_ptr<RecentCallers> m_recentCallers;
    std::shared_ptr<RunLoopTimer> m_timer;

    int m_selectedDelay = initialSelectedDelay;
    int m_selectedCaller = 0;
    bool m_isCallScheduled = false;
    std::optional<QDateTime> m_scheduledCallDate;
    std::optional<QDateTime> m_activationDate;
    bool m_showingTips = false;
    bool m_showingSettings = false;
    bool m_showingAudioPicker = false;
    bool m_showingCustomDuration = false;
    bool m_showingCountdownSheet = false;
    bool m_showingCallerSelection = false;
    std::optional<QUrl> m_customAudioURL;
    QString m_customAudioName = initialCustomAudioName;
    bool m_useCustomAudio = false;
    QString m_customCallerName = initialCustomCallerName;
    bool m_animateButton = false;
    std::optional<int> m_customDuration;
    // The delay chosen before the custom slot opened the picker; put back unless the picker
    // is confirmed.
    std::optional<int> m_delayBeforePicker;
    QString m_customDurationText;
    bool m_isStealthModeEnabled = false;

    CustomDurationPicker *m_durationPicker = nullptr;
    CountdownBottomSheet *m_countdown = nullptr;
    AudioPickerView *m_audioPicker = nullptr;
    CallerListModel *m_callerRow = nullptr;
};
