/*
 * Keeps name-keyed subscriptions in a vector in subscription order and calls the matching handlers
 * synchronously from post. Tokens count up from 1, and a subscription tied to a context lapses
 * once that QObject is gone.
 */
#include "notificationbus.h"

#include <algorithm>

NotificationBus::Token NotificationBus::subscribe(const QString &name, QObject *context,
                                                  Handler handler)
{
    const Token token = m_nextToken++;
    m_subscriptions.push_back({token, name, context, context != nullptr, std::move(handler)});
    return token;
}

void NotificationBus::unsubscribe(Token token)
{
    std::erase_if(m_subscriptions, [token](const auto &s) { return s.token == token; });
}

void NotificationBus::post(const QString &name, const QVariantMap &userInfo)
{
    // hasContext tells a destroyed context apart from one never given, so context-free
    // subscriptions are never pruned.
    std::erase_if(m_subscriptions, [](const auto &s) { return s.hasContext && !s.context; });
    // A handler may subscribe or unsubscribe: deliver to the subscribers present at posting.
    std::vector<Token> tokens;
    for (const auto &s : m_subscriptions) {
        if (s.name == name) {
            tokens.push_back(s.token);
        }
    }
    for (const Token token : tokens) {
        // Each token is looked up again because an earlier handler may have unsubscribed it;
        // subscriptions added during this post are not in the snapshot.
        const auto it = std::find_if(m_subscriptions.begin(), m_subscriptions.end(),
                                     [token](const auto &s) { return s.token == token; });
        if (it == m_subscriptions.end() || (it->hasContext && !it->context)) {
            continue;
        }
        // The handler is copied before the call because a handler that subscribes or unsubscribes
        // can shift or reallocate the vector under the iterator.
        const Handler handler = it->handler;
        handler(name, userInfo);
    }
}
