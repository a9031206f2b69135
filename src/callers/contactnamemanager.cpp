/*
 * Reads and writes the user's replacement names and numbers as two JSON maps in the preferences
 * store, decoding the stored bytes again on every read. Names are length-checked through
 * ContactFields before any write. Numbers go through storedNumber and checkNumber both when
 * written and when read back. Each stored change for a built-in caller posts updatedNotification
 * on the bus. The manager's own subscription turns every such notification, from any writer, into
 * one version increment on a later run-loop turn.
 */
#include "contactnamemanager.h"

#include "contactfields.h"

#include "platform/notificationbus.h"
#include "platform/preferencesstore.h"
#include "platform/runloop.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

ContactNameManager::ContactNameManager(PreferencesStore &store, NotificationBus &bus,
                                       RunLoop &runLoop, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_bus(bus)
    , m_runLoop(runLoop)
{
    // Any writer's announcement counts, not only ours.
    m_bus.subscribe(updatedNotification, this,
                    [this](const QString &, const QVariantMap &) { handleUpdate(); });
}

ContactNameManager::~ContactNameManager() = default;

QByteArray ContactNameManager::encode(const QMap<QString, QString> &names)
{
    QJsonObject object;
    // QMap iterates in key order, so the same map always encodes to the same bytes.
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        object.insert(it.key(), it.value());
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QMap<QString, QString> ContactNameManager::decode(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Bytes that are not JSON, or JSON whose top level is not an object (an array, say), read as
    // an empty map.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return {};
    }
    const QJsonObject object = document.object();
    QMap<QString, QString> names;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // One member of another kind makes the whole value unreadable.
        if (!it.value().isString()) {
            return {};
        }
        names.insert(it.key(), it.value().toString());
    }
    return names;
}

QMap<QString, QString> ContactNameManager::loadCustomNames() const
{
    const std::optional<QByteArray> bytes = m_store.data(customNamesKey);
    // No stored value reads as an empty map, exactly like an unreadable one.
    return bytes ? decode(*bytes) : QMap<QString, QString>();
}

std::optional<QString> ContactNameManager::customNameForIndex(int index) const
{
    // Keys are the decimal index, so index 2 looks up "2". A missing key yields an empty text,
    // which counts as no name.
    const QString name = loadCustomNames().value(QString::number(index));
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return name;
}

bool ContactNameManager::setCustomName(const std::optional<QString> &name, int index)
{
    // Only the length is checked, counted as ContactFields counts it: 100 emoji fit, 101 letters
    // do not. The check precedes the read, so a refusal changes nothing.
    if (name && !ContactFields::nameFits(*name)) {
        return false;
    }
    QMap<QString, QString> names = loadCustomNames();
    const QString key = QString::number(index);
    // The whole map is written back, so other indexes' entries survive as read. If the stored
    // value was unreadable, it is replaced by just this change.
    if (name && !name->isEmpty()) {
        names.insert(key, *name);
    } else {
        names.remove(key);
    }
    m_store.setData(customNamesKey, encode(names));
    // Posted even when the entry was already absent or unchanged; the payload carries the index.
    m_bus.post(updatedNotification, {{indexKey, index}});
    return true;
}

QString ContactNameManager::resolveDisplayName(const Caller &caller, int index) const
{
    // An empty stored name never hides the built-in name, because customNameForIndex returns none
    // for it.
    return customNameForIndex(index).value_or(caller.name);
}

QMap<QString, QString> ContactNameManager::loadCustomNumbers() const
{
    const std::optional<QByteArray> bytes = m_store.data(customNumbersKey);
    return bytes ? decode(*bytes) : QMap<QString, QString>();
}

std::optional<QString> ContactNameManager::numberOf(const QString &member) const
{
    // A hand-edited file may hold anything; the call shows only what could have been typed.
    const QString number = ContactFields::storedNumber(loadCustomNumbers().value(member));
    // Blanks alone normalise to empty and mean the default. So does anything checkNumber refuses,
    // such as a stored "12ab".
    if (number.isEmpty() ||
        ContactFields::checkNumber(number) != ContactFields::NumberProblem::none) {
        return std::nullopt;
    }
    return number;
}

bool ContactNameManager::storeNumber(const std::optional<QString> &number, const QString &member)
{
    // No number becomes an empty text, which checkNumber accepts, so clearing always succeeds and
    // removes the entry.
    const QString kept = ContactFields::storedNumber(number.value_or(QString()));
    if (ContactFields::checkNumber(kept) != ContactFields::NumberProblem::none) {
        return false;
    }
    QMap<QString, QString> numbers = loadCustomNumbers();
    if (kept.isEmpty()) {
        numbers.remove(member);
    } else {
        numbers.insert(member, kept);
    }
    // Nothing is posted here. setCustomNumber posts for built-in callers, while the recording
    // caller's number stays unannounced.
    m_store.setData(customNumbersKey, encode(numbers));
    return true;
}

std::optional<QString> ContactNameManager::customNumberForIndex(int index) const
{
    return numberOf(QString::number(index));
}

bool ContactNameManager::setCustomNumber(const std::optional<QString> &number, int index)
{
    if (!storeNumber(number, QString::number(index))) {
        return false;
    }
    m_bus.post(updatedNotification, {{indexKey, index}});
    return true;
}

QString ContactNameManager::resolvePhoneNumber(const Caller &caller, int index) const
{
    // A stored number that fails the checks falls back to the catalog's number, just like an
    // absent one.
    return customNumberForIndex(index).value_or(caller.phoneNumber);
}

std::optional<QString> ContactNameManager::customCallerNumber() const
{
    return numberOf(customCallerMember);
}

bool ContactNameManager::setCustomCallerNumber(const std::optional<QString> &number)
{
    return storeNumber(number, customCallerMember);
}

QString ContactNameManager::resolveCustomCallerNumber() const
{
    return customCallerNumber().value_or(defaultCustomCallerNumber);
}

void ContactNameManager::handleUpdate()
{
    // A turn later, so that observers re-read after the work that wrote has finished.
    m_runLoop.post([self = QPointer(this)] {
        if (!self) {
            return;
        }
        ++self->m_version;
        Q_EMIT self->versionChanged();
    });
}
