/*
 * Provides the built-in callers and turns a Caller into JSON and back. toJson writes the required
 * fields always and each optional field only when it has a value. fromJson rejects an object whose
 * required fields are missing or of the wrong type, whose id does not parse, or whose optional
 * fields are present with a non-string value; absent or null optional fields read as nullopt.
 */
#include "caller.h"

#include <QJsonValue>

namespace {

Caller builtIn(const char *callerId, const char *name, const char *phoneNumber,
               const char *audioFileName, const char *relationship, const char *avatar,
               const char *location, bool isVerified)
{
    // Each built-in gets a random id; because the list is built once, ids are stable within one
    // process but differ from run to run. No built-in has a custom name.
    return Caller{QUuid::createUuid(),
                  QString::fromUtf8(callerId),
                  QString::fromUtf8(name),
                  QString::fromUtf8(phoneNumber),
                  QString::fromUtf8(audioFileName),
                  QString::fromUtf8(relationship),
                  QString::fromUtf8(avatar),
                  QString::fromUtf8(location),
                  isVerified,
                  std::nullopt};
}

// Missing or null gives nullopt and leaves *valid untouched; a string gives its value; any other
// type gives nullopt and sets *valid to false. *valid is only ever cleared, so one flag gathers
// failures from several fields.
std::optional<QString> optionalString(const QJsonObject &json, const QString &key, bool *valid)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    if (!value.isString()) {
        *valid = false;
        return std::nullopt;
    }
    return value.toString();
}

} // namespace

const QList<Caller> &Caller::defaultCallers()
{
    // Positions are part of the contract: stored names and recent callers refer to them.
    static const QList<Caller> callers{
        builtIn("mom_call", "Mom", "+33612345678", "conversation_mom", "Family", "avatar_mom",
                "Paris, France", true),
        builtIn("doctor_call", "Dr. Martin", "+33145678900", "conversation_doctor", "Doctor",
                "avatar_doctor", "Medical Office", true),
        builtIn("work_call", "Office", "+33198765432", "conversation_work", "Work", "avatar_work",
                "Management", false),
        builtIn("emergency_call", "Home Emergency", "+33611223344", "conversation_emergency",
                "Emergency", "avatar_emergency", "Home", false),
    };
    return callers;
}

QJsonObject Caller::toJson() const
{
    // The id is written uppercase without braces, for example
    // 1B4E28BA-2FA1-11D2-883F-0016D3CCA427.
    QJsonObject json{
        {QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper()},
        {QStringLiteral("callerId"), callerId},
        {QStringLiteral("name"), name},
        {QStringLiteral("phoneNumber"), phoneNumber},
        {QStringLiteral("audioFileName"), audioFileName},
        {QStringLiteral("relationship"), relationship},
        {QStringLiteral("isVerified"), isVerified},
    };
    // Omitting an empty optional field lets fromJson read it back as nullopt.
    if (avatarImageName) {
        json.insert(QStringLiteral("avatarImageName"), *avatarImageName);
    }
    if (location) {
        json.insert(QStringLiteral("location"), *location);
    }
    if (customName) {
        json.insert(QStringLiteral("customName"), *customName);
    }
    return json;
}

std::optional<Caller> Caller::fromJson(const QJsonObject &json)
{
    const QStringList textKeys{QStringLiteral("id"),
                               QStringLiteral("callerId"),
                               QStringLiteral("name"),
                               QStringLiteral("phoneNumber"),
                               QStringLiteral("audioFileName"),
                               QStringLiteral("relationship")};
    // Each of the six keys must hold a JSON string; an empty string passes.
    for (const QString &key : textKeys) {
        if (!json.value(key).isString()) {
            return std::nullopt;
        }
    }
    // isVerified must be a JSON boolean; 0 or 1 is rejected.
    if (!json.value(QStringLiteral("isVerified")).isBool()) {
        return std::nullopt;
    }
    const QUuid id = QUuid::fromString(json.value(QStringLiteral("id")).toString());
    // Text that QUuid cannot parse yields a null id, and the caller is rejected.
    if (id.isNull()) {
        return std::nullopt;
    }
    bool valid = true;
    Caller caller{id,
                  json.value(QStringLiteral("callerId")).toString(),
                  json.value(QStringLiteral("name")).toString(),
                  json.value(QStringLiteral("phoneNumber")).toString(),
                  json.value(QStringLiteral("audioFileName")).toString(),
                  json.value(QStringLiteral("relationship")).toString(),
                  optionalString(json, QStringLiteral("avatarImageName"), &valid),
                  optionalString(json, QStringLiteral("location"), &valid),
                  json.value(QStringLiteral("isVerified")).toBool(),
                  optionalString(json, QStringLiteral("customName"), &valid)};
    // For example, "location": 5 clears valid, and the whole caller is dropped rather than just
    // that field.
    if (!valid) {
        return std::nullopt;
    }
    return caller;
}
