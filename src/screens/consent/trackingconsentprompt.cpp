/*
 * Holds the waiting answers to the usage-count question as a list of callbacks, and the list being
 * non-empty is what makes the prompt open. ask adds a callback and signals only when the prompt
 * goes from closed to open. allow or deny then hand one answer to every waiting callback and close
 * the prompt.
 */
#include "trackingconsentprompt.h"

#include <utility>

QString TrackingConsentPrompt::title() const
{
    return tr("Count how you use Calvento?");
}

QString TrackingConsentPrompt::message() const
{
    return tr("Calvento can keep a count of what you do in it, such as scheduling a call or "
              "opening the settings, to learn which parts matter. The counts stay on this "
              "computer and are never sent anywhere. You are asked only once.");
}

QString TrackingConsentPrompt::allowText() const
{
    return tr("Allow");
}

QString TrackingConsentPrompt::denyText() const
{
    return tr("Don't Allow");
}

void TrackingConsentPrompt::ask(std::function<void(bool allowed)> answer)
{
    // Read before the append: a second ask while the prompt is open only joins the list, with no
    // signal.
    const bool wasOpen = isOpen();
    m_waiting.append(std::move(answer));
    if (!wasOpen) {
        Q_EMIT openChanged();
    }
}

void TrackingConsentPrompt::answer(bool allowed)
{
    if (m_waiting.isEmpty()) {
        return;
    }
    // Taken first: an answer may ask again, which must open a new question.
    const QList<std::function<void(bool)>> waiting = std::exchange(m_waiting, {});
    // Signals the close before the callbacks run, so one that asks again reopens the prompt with
    // its own signal.
    Q_EMIT openChanged();
    for (const auto &answerOne : waiting) {
        // Empty callbacks are skipped.
        if (answerOne) {
            answerOne(allowed);
        }
    }
}
