/*
 * Stands in for the application, recording each request in public lists for tests to read. State
 * changes emit the lifecycle signals. Background tasks stay in activeTasks until ended. Icon and
 * URL requests call their completion at once with the outcome the test has set.
 */
#include "fakeapplication.h"

// Signals go out in a fixed order. Active to Background emits willResignActive, then
// didEnterBackground. Background to Active emits willEnterForeground, then didBecomeActive.
// Setting the same state emits nothing.
void FakeApplication::setState(State state)
{
    if (state == m_state) {
        return;
    }
    const State old = m_state;
    m_state = state;
    if (old == State::Active) {
        Q_EMIT willResignActive();
    }
    if (state == State::Background) {
        Q_EMIT didEnterBackground();
    }
    if (old == State::Background) {
        Q_EMIT willEnterForeground();
    }
    if (state == State::Active) {
        Q_EMIT didBecomeActive();
    }
}

Application::BackgroundTaskId
FakeApplication::beginBackgroundTask(const QString &name, std::function<void()> expirationHandler)
{
    // Ids count up from m_nextTask and are never reused.
    const BackgroundTaskId id = m_nextTask++;
    activeTasks.insert(id, Task{id, name, std::move(expirationHandler)});
    return id;
}

void FakeApplication::endBackgroundTask(BackgroundTaskId task)
{
    // The id is recorded as ended even if it was unknown or already ended.
    activeTasks.remove(task);
    endedTasks.append(task);
}

void FakeApplication::setBadgeNumber(int number)
{
    m_badge = number;
    badgeHistory.append(number);
}

void FakeApplication::setAlternateIconName(const std::optional<QString> &name,
                                           std::function<void(std::optional<QString>)> done)
{
    iconRequests.append(name);
    // With iconError set, the icon stays as it was and the completion receives the error.
    if (!iconError) {
        m_icon = name;
    }
    if (done) {
        done(iconError);
    }
}

void FakeApplication::openUrl(const QUrl &url, std::function<void(bool)> done)
{
    openedUrls.append(url);
    if (done) {
        // The completion receives whatever opensUrls the test has set.
        done(opensUrls);
    }
}

void FakeApplication::expire(BackgroundTaskId task)
{
    const auto it = activeTasks.constFind(task);
    if (it == activeTasks.cend()) {
        return;
    }
    // The handler is copied first because it may end the task, which removes the entry the
    // iterator points at. The task itself is left active.
    const auto handler = it->expirationHandler;
    if (handler) {
        handler();
    }
}
