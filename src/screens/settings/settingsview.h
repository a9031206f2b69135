#pragma once

#include "appiconselector.h"
#include "contactnamesview.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class Application;
class Haptics;
class PreferencesStore;
class RunLoop;

// The settings screen's state. It keeps nothing of its own: the stealth switch, the ringtone and
// the icon name are the stored preferences, read again whenever they change, and the links go to
// the desktop.
class SettingsView : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsViewState)
    QML_UNCREATABLE("made by the application")
    Q_PROPERTY(bool isStealthModeEnabled READ isStealthModeEnabled WRITE setStealthModeEnabled
                   NOTIFY stealthModeChanged)
    Q_PROPERTY(RingtoneChoice ringtoneChoice READ ringtoneChoice WRITE setRingtoneChoice NOTIFY
                   ringtoneChoiceChanged)
    Q_PROPERTY(
        bool isSystemRingtoneInstalled READ isSystemRingtoneInstalled NOTIFY ringtoneChoiceChanged)
    Q_PROPERTY(QString currentIconName READ currentIconName NOTIFY currentIconNameChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(AppIconSelector *iconSelector READ iconSelector CONSTANT)
    Q_PROPERTY(ContactNamesView *contactNames READ contactNames CONSTANT)

public:
    // The maker's pages and the support address.
    enum class Link { HelpCenter, ContactSupport, PrivacyPolicy, YourRights, Terms };
    Q_ENUM(Link)

    // What a call rings with: the desktop's ringtone, or the classic tone of our own.
    enum class RingtoneChoice { SystemRingtone, ClassicTone };
    Q_ENUM(RingtoneChoice)

    static inline const QString stealthModeKey = QStringLiteral("isStealthModeEnabled");
    // "system" or "classic"; any other value reads as "system".
    static inline const QString ringtoneChoiceKey = QStringLiteral("ringtoneChoice");

    SettingsView(PreferencesStore &store, Application &application, Haptics &haptics,
                 RunLoop &runLoop, QObject *parent = nullptr);

    [[nodiscard]] bool isStealthModeEnabled() const;
    void setStealthModeEnabled(bool enabled);
    [[nodiscard]] RingtoneChoice ringtoneChoice() const { return storedRingtoneChoice(m_store); }
    void setRingtoneChoice(RingtoneChoice choice);
    [[nodiscard]] static RingtoneChoice storedRingtoneChoice(const PreferencesStore &store);
    // Whether the desktop's sound theme has a ringtone; without one the classic tone rings.
    [[nodiscard]] static bool isSystemRingtoneInstalled();
    [[nodiscard]] QString currentIconName() const;
    // The program's own version, "1.0.0".
    [[nodiscard]] static QString version();
    [[nodiscard]] AppIconSelector *iconSelector() const { return m_iconSelector; }
    [[nodiscard]] ContactNamesView *contactNames() const { return m_contactNames; }

    // Where a link goes, from the build's web site and support address.
    [[nodiscard]] static QUrl url(Link link);
    // Hands the link to the desktop; a failure to open is not reported.
    Q_INVOKABLE void open(SettingsView::Link link);

Q_SIGNALS:
    void stealthModeChanged();
    void ringtoneChoiceChanged();
    void currentIconNameChanged();

private:
    PreferencesStore &m_store;
    Application &m_application;
    AppIconSelector *m_iconSelector;
    ContactNamesView *m_contactNames;
};
