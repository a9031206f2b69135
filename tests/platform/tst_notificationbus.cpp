/*
 * Checks how NotificationBus delivers and the ways a subscription ends. Handlers are registered
 * per name with an optional context object, and each subscription returns a token. post calls the
 * matching handlers before it returns, passing them the name and the info map. The tests cover
 * delivery order, ending by token or by context, and a handler removing another during delivery.
 */
#include "platform/notificationbus.h"

#include <QTest>

class TestNotificationBus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deliversSynchronouslyByNameInSubscriptionOrder()
    {
        NotificationBus bus;
        QStringList seen;
        bus.subscribe(
            QStringLiteral("A"), nullptr, [&](const QString &name, const QVariantMap &info) {
                seen << name + QLatin1Char(' ') + info.value(QStringLiteral("index")).toString();
            });
        bus.subscribe(QStringLiteral("B"), nullptr,
                      [&](const QString &, const QVariantMap &) { seen << QStringLiteral("B"); });
        bus.subscribe(QStringLiteral("A"), nullptr, [&](const QString &, const QVariantMap &) {
            seen << QStringLiteral("second A");
        });
        bus.post(QStringLiteral("A"), {{QStringLiteral("index"), 3}});
        // This is checked right after post with no event loop run, so delivery is synchronous. The
        // B handler is skipped because only name A was posted.
        QCOMPARE(seen, QStringList({QStringLiteral("A 3"), QStringLiteral("second A")}));
    }

    void subscriptionsEndWithUnsubscribeOrTheirContext()
    {
        NotificationBus bus;
        int calls = 0;
        auto context = std::make_unique<QObject>();
        bus.subscribe(QStringLiteral("A"), context.get(),
                      [&](const QString &, const QVariantMap &) { ++calls; });
        const auto token = bus.subscribe(QStringLiteral("A"), nullptr,
                                         [&](const QString &, const QVariantMap &) { ++calls; });
        bus.post(QStringLiteral("A"));
        QCOMPARE(calls, 2);
        // Destroying the context ends the first subscription and the token ends the second, so a
        // later post reaches neither.
        context.reset();
        bus.unsubscribe(token);
        bus.post(QStringLiteral("A"));
        QCOMPARE(calls, 2);
    }

    void aHandlerMayUnsubscribeAnother()
    {
        NotificationBus bus;
        QStringList seen;
        // Captured by reference, so the first handler sees the token assigned below, not this
        // zero.
        NotificationBus::Token second = 0;
        bus.subscribe(QStringLiteral("A"), nullptr, [&](const QString &, const QVariantMap &) {
            seen << QStringLiteral("first");
            bus.unsubscribe(second);
        });
        second =
            bus.subscribe(QStringLiteral("A"), nullptr, [&](const QString &, const QVariantMap &) {
                seen << QStringLiteral("second");
            });
        bus.post(QStringLiteral("A"));
        // The second handler was subscribed when post began, yet removing it during delivery keeps
        // it from running in that same post.
        QCOMPARE(seen, QStringList{QStringLiteral("first")});
    }
};

QTEST_GUILESS_MAIN(TestNotificationBus)
#include "tst_notificationbus.moc"
