/*
 * Stands in for feedbackd on the test bus: each TriggerFeedback call is recorded as one line and
 * answered with the running count, so ids go 1, 2, 3.
 */
#include "fakefeedbackd.h"

#include "feedbackadaptor.h"

FakeFeedbackd::FakeFeedbackd()
{
    new FeedbackAdaptor(this);
}

uint FakeFeedbackd::TriggerFeedback(const QString &app, const QString &event,
                                    const QVariantMap &hints, int timeout)
{
    calls << QStringLiteral("%1 %2 %3 %4")
                 .arg(app, event, hints.value(QStringLiteral("profile")).toString())
                 .arg(timeout);
    return uint(calls.size());
}
