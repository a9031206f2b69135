#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

struct CallHandle {
    enum class Type { Generic, PhoneNumber, EmailAddress };
    Type type = Type::PhoneNumber;
    QString value;

    friend bool operator==(const CallHandle &, const CallHandle &) = default;
};

struct CallProviderConfiguration {
    bool supportsVideo = true;
    int maximumCallsPerCallGroup = 2;
    int maximumCallGroups = 2;
    QList<CallHandle::Type> supportedHandleTypes;
    bool includesCallsInRecents = true;
    // No name: the system's ring tone.
    std::optional<QString> ringtoneSound;
    // PNG shown with the call; empty when the application has no such image.
    QByteArray iconTemplateImageData;

    friend bool operator==(const CallProviderConfiguration &,
                           const CallProviderConfiguration &) = default;
};

struct CallUpdate {
    std::optional<CallHandle> remoteHandle;
    QString localizedCallerName;
    // The caller's relationship ("Family", ...), so the call window draws the caller as the
    // main screen's card does; empty for a caller of no known relationship.
    QString callerRelationship;
    bool hasVideo = false;
    bool supportsHolding = false;
    bool supportsGrouping = false;
    bool supportsUngrouping = false;
    bool supportsDTMF = false;

    friend bool operator==(const CallUpdate &, const CallUpdate &) = default;
};

// A user's request on a presented call. The handler must answer it once, with `fulfill` or
// `fail`; the provider learns the answer through the callback it gave.
class CallAction
{
public:
    enum class Kind { Answer, End, SetHeld, SetMuted };
    enum class Outcome { Fulfilled, Failed };

    CallAction(Kind kind, QUuid callUUID, bool flag, std::function<void(Outcome)> onAnswer);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] QUuid callUUID() const { return m_callUUID; }
    // SetHeld: on hold; SetMuted: muted.
    [[nodiscard]] bool flag() const { return m_flag; }

    void fulfill() const { answer(Outcome::Fulfilled); }
    void fail() const { answer(Outcome::Failed); }
    [[nodiscard]] bool isAnswered() const { return m_state->answered; }

private:
    struct State {
        bool answered = false;
        std::function<void(Outcome)> onAnswer;
    };
    void answer(Outcome outcome) const;

    Kind m_kind;
    QUuid m_callUUID;
    bool m_flag;
    std::shared_ptr<State> m_state;
};

struct EndCallAction {
    QUuid callUUID;
    friend bool operator==(const EndCallAction &, const EndCallAction &) = default;
};

struct CallTransaction {
    QList<EndCallAction> actions;
    friend bool operator==(const CallTransaction &, const CallTransaction &) = default;
};
