/*
 * Exposes the settings screen's preferences to QML by reading and writing the PreferencesStore
 * directly, and creates the icon selector and contact names editor as its children. The store's
 * valueChanged signal is turned into this object's change signals by key, so a write from
 * anywhere, the setters here included, reaches bindings the same way. Links are built from text
 * fixed at build time and handed to the application.
 */
#include "settingsview.h"

#include "buildoptions.h"
#include "contactnamesview.h"

#include "platform/application.h"
#include "platform/haptics.h"
#include "platform/linux/call/ringtone.h"
#include "platform/preferencesstore.h"
#include "platform/runloop.h"
#include "screens/common/theme.h"
#include "screens/guides/guides.h"

SettingsView::SettingsView(PreferencesStore &store, Application &application, Haptics &haptics,
                           RunLoop &runLoop, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_application(application)
    , m_iconSelector(new AppIconSelector(store, application, haptics, runLoop, this))
    , m_contactNames(new ContactNamesView(store, this))
{
    // Keys not listed here are ignored; the ringtone key also notifies isSystemRingtoneInstalled,
    // which shares its signal.
    connect(&m_store, &PreferencesStore::valueChanged, this, [this](const QString &key) {
        if (key == stealthModeKey) {
            Q_EMIT stealthModeChanged();
        } else if (key == ringtoneChoiceKey) {
            Q_EMIT ringtoneChoiceChanged();
        } else if (key == AppIconSelector::selectedAppIconKey) {
            Q_EMIT currentIconNameChanged();
        }
    });
}

bool SettingsView::isStealthModeEnabled() const
{
    return m_store.boolean(stealthModeKey, false);
}

void SettingsView::setStealthModeEnabled(bool enabled)
{
    // Written at once; the change signal comes back through the store, as for every reader.
    if (enabled != isStealthModeEnabled()) {
        m_store.setBoolean(stealthModeKey, enabled);
    }
}

namespace {
const QString systemRingtoneValue = QStringLiteral("system");
const QString classicToneValue = QStringLiteral("classic");
} // namespace

SettingsView::RingtoneChoice SettingsView::storedRingtoneChoice(const PreferencesStore &store)
{
    // The comparison is exact, so a stored "Classic" with a capital letter also reads as the
    // system ringtone.
    return store.string(ringtoneChoiceKey) == classicToneValue ? RingtoneChoice::ClassicTone
                                                               : RingtoneChoice::SystemRingtone;
}

void SettingsView::setRingtoneChoice(RingtoneChoice choice)
{
    m_store.setString(ringtoneChoiceKey, choice == RingtoneChoice::ClassicTone
                                             ? classicToneValue
                                             : systemRingtoneValue);
}

bool SettingsView::isSystemRingtoneInstalled()
{
    // Asked of the sound theme on every read, with no cached answer.
    return SoundTheme::ringtone().has_value();
}

QString SettingsView::currentIconName() const
{
    // With nothing stored, the id is "default", which nameFor maps to the default option's name.
    return IconOption::nameFor(
        m_iconSelector->iconOptions(),
        m_store.string(AppIconSelector::selectedAppIconKey, IconOption::defaultId));
}

QString SettingsView::version()
{
    return QStringLiteral(CALVENTO_VERSION_TEXT);
}

QUrl SettingsView::url(Link link)
{
    QString site = QStringLiteral(CALVENTO_WEBSITE_URL_TEXT);
    // Trailing slashes are stripped so that a site given with one does not produce a double slash
    // before "support".
    while (site.endsWith(QLatin1Char('/'))) {
        site.chop(1);
    }
    switch (link) {
    case Link::HelpCenter:
        return QUrl(site + QStringLiteral("/support"));
    case Link::ContactSupport:
        return QUrl(QStringLiteral("mailto:") + QStringLiteral(CALVENTO_SUPPORT_EMAIL_TEXT));
    case Link::PrivacyPolicy:
        return QUrl(site + QStringLiteral("/privacy-policy"));
    case Link::YourRights:
        return QUrl(site + QStringLiteral("/privacy-policy#your-rights"));
    case Link::Terms:
        return QUrl(site + QStringLiteral("/terms"));
    }
    // Reached only for a value outside Link, and gives an empty URL.
    return {};
}

void SettingsView::open(Link link)
{
    m_application.openUrl(url(link));
}
