#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// One simulated caller. A plain value: two records are equal only when every field is, `id`
// included, so the same content built twice gives two different callers.
struct Caller {
    QUuid id;
    QString callerId;
    QString name;
    QString phoneNumber;
    // Base name of the recording among the application's resources, without extension.
    QString audioFileName;
    QString relationship;
    std::optional<QString> avatarImageName;
    std::optional<QString> location;
    bool isVerified = false;
    std::optional<QString> customName;

    // The four built-in callers, in their fixed order; built once per process.
    [[nodiscard]] static const QList<Caller> &defaultCallers();

    [[nodiscard]] QJsonObject toJson() const;
    // Nothing when a required key is missing or of the wrong type.
    [[nodiscard]] static std::optional<Caller> fromJson(const QJsonObject &json);

    friend bool operator==(const Caller &, const Caller &) = default;
};
