#pragma once

#include "calltypes.h"

#include <QUuid>

#include <functional>
#include <optional>

class CallProviderDelegate
{
public:
    virtual ~CallProviderDelegate() = default;
    virtual void providerDidReset() = 0;
    virtual void performAnswerCallAction(const CallAction &action) = 0;
    virtual void performEndCallAction(const CallAction &action) = 0;
    virtual void performSetHeldCallAction(const CallAction &action) = 0;
    virtual void performSetMutedCallAction(const CallAction &action) = 0;
    virtual void didActivateAudioSession() = 0;
    virtual void didDeactivateAudioSession() = 0;
};

// Presents incoming calls to the user and reports what the user does with them. Delegate
// callbacks and completions arrive on the main thread.
class CallProvider
{
public:
    virtual ~CallProvider() = default;
    virtual void setConfiguration(const CallProviderConfiguration &configuration) = 0;
    virtual void setDelegate(CallProviderDelegate *delegate) = 0;
    virtual void reportNewIncomingCall(const QUuid &callUUID, const CallUpdate &update,
                                       std::function<void(std::optional<QString> error)> done) = 0;
    // A call is scheduled and will be reported with `update`: a provider may get its screen and
    // sound ready now, so that reporting it only has to show them.
    virtual void prepareIncomingCall(const CallUpdate &update) { (void)update; }
};
