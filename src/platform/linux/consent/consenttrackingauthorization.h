#pragma once

#include "platform/trackingauthorization.h"

#include <QString>

class PreferencesStore;
class RunLoop;
class ConsentPrompt;

// Tracking permission on Linux: asked once through the in-app consent prompt; the answer is
// kept in the preferences, so it is never asked again.
class ConsentTrackingAuthorization final : public TrackingAuthorization
{
public:
    static inline const QString statusKey = QStringLiteral("trackingAuthorizationStatus");

    ConsentTrackingAuthorization(PreferencesStore &preferences, ConsentPrompt &prompt,
                                 RunLoop &runLoop);

    // Not determined until the user has answered; a stored value of any other kind reads as
    // not determined, so the question comes again rather than assuming consent.
    [[nodiscard]] Status status() const override;
    void requestAuthorization(std::function<void(Status)> answer) override;

private:
    PreferencesStore &m_preferences;
    ConsentPrompt &m_prompt;
    RunLoop &m_runLoop;
};
