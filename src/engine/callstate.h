/*
 * A small value type naming the call engine's phase, exposed to QML as a gadget with read-only
 * properties. The static functions are the way to build each phase, since the two-argument
 * constructor is private.
 */
#pragma once

#include <QObject>
#include <QUuid>

// Where the call engine stands; ringing and active carry the call's presentation id.
class CallState
{
    Q_GADGET
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(QUuid callUUID READ callUUID CONSTANT)

public:
    enum class Kind { Idle, Scheduling, Ringing, Active };
    Q_ENUM(Kind)

    CallState() = default;

    // Idle and scheduling carry a null QUuid. Equality compares both kind and id, so ringing
    // states of two different calls differ.
    [[nodiscard]] static CallState idle() { return {}; }
    [[nodiscard]] static CallState scheduling() { return CallState(Kind::Scheduling, {}); }
    [[nodiscard]] static CallState ringing(const QUuid &id) { return CallState(Kind::Ringing, id); }
    [[nodiscard]] static CallState active(const QUuid &id) { return CallState(Kind::Active, id); }

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] QUuid callUUID() const { return m_callUUID; }

    friend bool operator==(const CallState &, const CallState &) = default;

private:
    CallState(Kind kind, const QUuid &id)
        : m_kind(kind)
        , m_callUUID(id)
    {
    }

    Kind m_kind = Kind::Idle;
    QUuid m_callUUID;
};
