#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>

// In-process publish/subscribe by name. Delivery is synchronous, on the posting thread, in the
// order of subscription: a subscriber has run before `post` returns.
class NotificationBus
{
public:
    using Handler = std::function<void(const QString &name, const QVariantMap &userInfo)>;
    using Token = quint64;

    // The subscription ends with `unsubscribe` or when `context` is destroyed.
    Token subscribe(const QString &name, QObject *context, Handler handler);
    void unsubscribe(Token token);

    void post(const QString &name, const QVariantMap &userInfo = {});

private:
    struct Subscription {
        Token token;
        QString name;
        QPointer<QObject> context;
        bool hasContext;
        Handler handler;
    };
    std::vector<Subscription> m_subscriptions;
    Token m_nextToken = 1;
};
