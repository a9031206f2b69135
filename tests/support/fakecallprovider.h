#pragma once

#include "platform/callcontroller.h"
#include "platform/callprovider.h"

#include <QList>
#include <QUuid>

class RunLoop;

// The call-presentation service as a test drives it: it records what the engine asks, answers
// reports on the main queue, and lets the test act as the user (answer, end, hold, ...).
class FakeCallProvider final : public CallProvider
{
public:
    struct Report {
        QUuid callUUID;
        CallUpdate update;
    };
    struct ActionRecord {
        CallAction::Kind kind;
        QUuid callUUID;
        std::optional<CallAction::Outcome> outcome;
    };

    explicit FakeCallProvider(RunLoop &runLoop);

    void setConfiguration(const CallProviderConfiguration &configuration) override;
    void setDelegate(CallProviderDelegate *delegate) override { m_delegate = delegate; }
    void reportNewIncomingCall(const QUuid &callUUID, const CallUpdate &update,
                               std::function<void(std::optional<QString>)> done) override;
    void prepareIncomingCall(const CallUpdate &update) override { prepared.append(update); }

    // The error the next reports are refused with.
    std::optional<QString> reportError;

    // The user's actions; each returns the index of its record in `actions`.
    qsizetype answer(const QUuid &callUUID);
    qsizetype end(const QUuid &callUUID);
    qsizetype hold(const QUuid &callUUID);
    qsizetype mute(const QUuid &callUUID, bool muted);
    void reset();
    void activateAudioSession();
    void deactivateAudioSession();

    [[nodiscard]] CallProviderDelegate *delegate() const { return m_delegate; }

    QList<CallProviderConfiguration> configurations;
    QList<Report> reports;
    // The calls announced ahead, in order.
    QList<CallUpdate> prepared;
    QList<ActionRecord> actions;

private:
    qsizetype perform(CallAction::Kind kind, const QUuid &callUUID, bool flag);

    RunLoop &m_runLoop;
    CallProviderDelegate *m_delegate = nullptr;
};

// Records transactions; a granted end transaction is delivered to the provider as the user's end
// action, as the real service does.
class FakeCallController final : public CallController
{
public:
    FakeCallController(RunLoop &runLoop, FakeCallProvider &provider);

    void requestTransaction(const CallTransaction &transaction,
                            std::function<void(std::optional<QString>)> done) override;

    std::optional<QString> error;
    QList<CallTransaction> transactions;

private:
    RunLoop &m_runLoop;
    FakeCallProvider &m_provider;
};
