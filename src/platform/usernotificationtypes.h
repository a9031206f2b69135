#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// The values exchanged with the local notification center. Numeric option values are those the
// stored and logged forms of this app have always used.

enum class NotificationAuthorizationStatus { NotDetermined = 0, Denied = 1, Authorized = 2 };

namespace NotificationAuthorizationOption {
enum : int { Badge = 1, Sound = 2, Alert = 4 };
}

namespace NotificationPresentationOption {
enum : int { Badge = 1, Sound = 2, List = 8, Banner = 16 };
}

struct NotificationAction {
    enum Option : int { AuthenticationRequired = 1, Destructive = 2, Foreground = 4 };

    QString identifier;
    QString title;
    int options = 0;

    friend bool operator==(const NotificationAction &, const NotificationAction &) = default;
};

struct NotificationCategory {
    QString identifier;
    QList<NotificationAction> actions;

    friend bool operator==(const NotificationCategory &, const NotificationCategory &) = default;
};

struct NotificationContent {
    QString title;
    QString body;
    bool playsDefaultSound = false;
    std::optional<int> badge;
    QString categoryIdentifier;
    QMap<QString, QString> userInfo;

    friend bool operator==(const NotificationContent &, const NotificationContent &) = default;
};

// Fires once, at the given wall-clock second in the local time zone.
struct CalendarTrigger {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool repeats = false;

    // The components of `moment` in the local time zone; fractions of a second are dropped.
    [[nodiscard]] static CalendarTrigger matching(const QDateTime &moment);
    // The moment the components name, or an invalid QDateTime when they name none.
    [[nodiscard]] QDateTime fireDate() const;

    friend bool operator==(const CalendarTrigger &, const CalendarTrigger &) = default;
};

struct NotificationRequest {
    QString identifier;
    NotificationContent content;
    CalendarTrigger trigger;

    friend bool operator==(const NotificationRequest &, const NotificationRequest &) = default;
};

struct DeliveredNotification {
    NotificationRequest request;
    QDateTime date;
};

struct NotificationResponse {
    DeliveredNotification notification;
    QString actionIdentifier;
};
