#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <memory>

class ContentView;
class RunLoopTimer;

// The count shown while a scheduled call is pending: whole seconds to the due time, ticking
// every half second while the sheet is shown, and closing the sheet about a second after zero.
class CountdownBottomSheet : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CountdownBottomSheetState)
    QML_UNCREATABLE("The main screen owns its countdown")
    Q_PROPERTY(int timeRemaining READ timeRemaining NOTIFY countChanged)
    Q_PROPERTY(QString formattedTime READ formattedTime NOTIFY countChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY countChanged)
    Q_PROPERTY(double countdownProgress READ countdownProgress NOTIFY countChanged)
    Q_PROPERTY(bool pulseAnimation READ pulseAnimation NOTIFY pulseAnimationChanged)

public:
    // seconds between two looks at the due time
    static constexpr double tickInterval = 0.5;
    // seconds the sheet stays after its count reached zero
    static constexpr double closeDelay = 1.0;

    explicit CountdownBottomSheet(ContentView &presenter);
    ~CountdownBottomSheet() override;

    // The sheet is shown for a call due at `scheduledDate`, activated at `activationDate` (the
    // arc fills steadily between the two).
    void show(const QDateTime &scheduledDate, const QDateTime &activationDate);
    // The sheet was closed: its ticks stop and a pending close step no longer applies.
    void hide();

    [[nodiscard]] int timeRemaining() const { return m_timeRemaining; }
    [[nodiscard]] QString formattedTime() const { return formattedTime(m_timeRemaining); }
    [[nodiscard]] static QString formattedTime(int seconds);
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] double countdownProgress() const;
    [[nodiscard]] bool pulseAnimation() const { return m_pulseAnimation; }

    void updateTimeRemaining();

Q_SIGNALS:
    void countChanged();
    void pulseAnimationChanged();

private:
    ContentView &m_presenter;
    std::shared_ptr<RunLoopTimer> m_timer;
    QDateTime m_scheduledDate;
    QDateTime m_activationDate;
    int m_timeRemaining = 0;
    bool m_pulseAnimation = false;
    // Which showing a delayed close step belongs to, so that it never closes a later one.
    std::uint64_t m_showing = 0;
};
