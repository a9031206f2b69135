#pragma once

#include <QString>
#include <QStringList>

// How an action's parameter is offered to the desktop's shortcut layer.
struct IntentParameter {
    QString name;
    QString title;
    QString typeDisplayName;
    QString defaultRawValue;
    // Raw values, in the order they are offered.
    QStringList offeredRawValues;

    friend bool operator==(const IntentParameter &, const IntentParameter &) = default;
};
