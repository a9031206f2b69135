/*
 * Lists the app icon choices for QML and changes the launcher icon through the platform
 * application. The chosen id is kept in the preferences store, and any change to that key is
 * announced as `selectedIconChanged`. `selectIcon` sets `isChanging` and refuses further requests
 * until the platform answers. The answer is handled a run loop turn later by `finishChange`, which
 * clears `isChanging` and always shows an alert. Only a successful change writes the store and
 * plays the success haptic.
 */
#include "appiconselector.h"

#include "platform/application.h"
#include "platform/haptics.h"
#include "platform/preferencesstore.h"
#include "platform/runloop.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>

AppIconSelector::AppIconSelector(PreferencesStore &store, Application &application,
                                 Haptics &haptics, RunLoop &runLoop, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_application(application)
    , m_haptics(haptics)
    , m_runLoop(runLoop)
{
    // Any writer of this key, not only `finishChange`, moves the selected icon shown.
    connect(&m_store, &PreferencesStore::valueChanged, this, [this](const QString &key) {
        if (key == selectedAppIconKey) {
            Q_EMIT selectedIconChanged();
        }
    });
}

QString AppIconSelector::selectedIcon() const
{
    // Until an icon has been stored, the default option's id counts as selected.
    return m_store.string(selectedAppIconKey, IconOption::defaultId);
}

QVariantList AppIconSelector::options() const
{
    QVariantList rows;
    for (const IconOption &option : m_iconOptions) {
        // Each option becomes a map with the keys QML reads, its caption chosen by whether it is
        // the default.
        rows.append(QVariantMap{
            {QStringLiteral("id"), option.id},
            {QStringLiteral("name"), option.name},
            {QStringLiteral("caption"), option.isDefault ? QStringLiteral("Standard app icon")
                                                         : QStringLiteral("Discreet stealth icon")},
            {QStringLiteral("preview"), previewUrl(option.previewImageName())},
            {QStringLiteral("isDefault"), option.isDefault},
        });
    }
    return rows;
}

QString AppIconSelector::previewUrl(const QString &imageName)
{
    // The image name is put into a fixed resource path, with the ".svg" extension added.
    return QStringLiteral("qrc:/Calvento/Settings/icons/%1.svg").arg(imageName);
}

void AppIconSelector::setShowingAlert(bool showing)
{
    if (m_showingAlert != showing) {
        m_showingAlert = showing;
        Q_EMIT alertChanged();
    }
}

void AppIconSelector::setChanging(bool changing)
{
    if (m_isChanging != changing) {
        m_isChanging = changing;
        Q_EMIT isChangingChanged();
    }
}

void AppIconSelector::selectIcon(const QString &id)
{
    // Taps made while a request is pending are ignored, so only one request is ever in flight.
    if (m_isChanging) {
        return;
    }
    const auto found = std::find_if(m_iconOptions.cbegin(), m_iconOptions.cend(),
                                    [&id](const IconOption &option) { return option.id == id; });
    // An unknown id, or the one already selected, changes nothing and shows no alert.
    if (found == m_iconOptions.cend() || found->id == selectedIcon()) {
        return;
    }
    // The option is copied, because the callback needs it after this call returns.
    const IconOption option = *found;
    setChanging(true);
    // No name restores the primary icon.
    const std::optional<QString> name =
        option.isDefault ? std::nullopt : std::optional<QString>(option.id);
    RunLoop *runLoop = &m_runLoop;
    m_application.setAlternateIconName(
        name, [self = QPointer(this), runLoop, option](std::optional<QString> error) {
            // The answer may come before the request returns: the state moves a turn later.
            runLoop->post([self, option, error] {
                if (self) {
                    self->finishChange(option, error);
                }
            });
        });
}

void AppIconSelector::finishChange(const IconOption &option, const std::optional<QString> &error)
{
    // On failure the store keeps the previous id, so the selection shown stays where it was.
    setChanging(false);
    if (error) {
        m_alertMessage = QStringLiteral("Failed to change icon: %1").arg(*error);
    } else {
        m_store.setString(selectedAppIconKey, option.id);
        m_haptics.notifySuccess();
        m_alertMessage =
            QStringLiteral("App icon changed to %1. Look in your app launcher to see the change.")
                .arg(option.name);
    }
    // The flag is set directly and `alertChanged` is always raised, so a new message still shows
    // when an alert is already up.
    m_showingAlert = true;
    Q_EMIT alertChanged();
}
