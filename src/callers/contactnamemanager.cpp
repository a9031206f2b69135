#include "contactnamemanager.h"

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
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        object.insert(it.key(), it.value());
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QMap<QString, QString> ContactNameManager::decode(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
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
    return bytes ? decode(*bytes) : QMap<QString, QString>();
}

std::optional<QString> ContactNameManager::customNameForIndex(int index) const
{
    const QString name = loadCustomNames().value(QString::number(index));
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return name;
}

void ContactNameManager::setCustomName(const std::optional<QString> &name, int index)
{
    QMap<QString, QString> names = loadCustomNames();
    const QString key = QString::number(index);
    if (name && !name->isEmpty()) {
        names.insert(key, *name);
    } else {
        names.remove(key);
    }
    m_store.setData(customNamesKey, encode(names));
    m_bus.post(updatedNotification, {{indexKey, index}});
}

QString ContactNameManager::resolveDisplayName(const Caller &caller, int index) const
{
    return customNameForIndex(index).value_or(caller.name);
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
