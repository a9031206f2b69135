#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

// feedbackd as far as triggering goes, for the test to register on a connection of its own. The
// bus reaches it through the adaptor generated from dbus/org.sigxcpu.Feedback.xml.
class FakeFeedbackd : public QObject
{
    Q_OBJECT

public:
    FakeFeedbackd();

    // "app event profile timeout" per call.
    QStringList calls;

    // The interface's method, as the adaptor calls it.
    uint TriggerFeedback(const QString &app, const QString &event, const QVariantMap &hints,
                         int timeout);
};
