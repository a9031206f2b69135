#pragma once

#include "iconoption.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Application;
class Haptics;
class PreferencesStore;
class RunLoop;

// The icon selector's state: the options with the mark on the one last applied, one change at a
// time through the application's alternate icon, and the alert that reports the outcome. The
// mark follows the stored preference, which changes only when a change went through.
class AppIconSelector : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AppIconSelectorState)
    QML_UNCREATABLE("made by the settings screen")
    Q_PROPERTY(QString selectedIcon READ selectedIcon NOTIFY selectedIconChanged)
    // One map per option: id, name, caption, preview (image URL), isDefault. Fixed, so that a
    // change of the mark does not rebuild the rows (and take the keyboard focus away).
    Q_PROPERTY(QVariantList options READ options CONSTANT)
    Q_PROPERTY(bool isChanging READ isChanging NOTIFY isChangingChanged)
    Q_PROPERTY(bool showingAlert READ showingAlert WRITE setShowingAlert NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)

public:
    static inline const QString selectedAppIconKey = QStringLiteral("selectedAppIcon");
    static inline const QString alertTitle = QStringLiteral("Icon Changed");

    AppIconSelector(PreferencesStore &store, Application &application, Haptics &haptics,
                    RunLoop &runLoop, QObject *parent = nullptr);

    // The stored "selectedAppIcon", "default" when nothing is stored.
    [[nodiscard]] QString selectedIcon() const;
    [[nodiscard]] const QList<IconOption> &iconOptions() const { return m_iconOptions; }
    [[nodiscard]] QVariantList options() const;
    [[nodiscard]] bool isChanging() const { return m_isChanging; }
    [[nodiscard]] bool showingAlert() const { return m_showingAlert; }
    void setShowingAlert(bool showing);
    [[nodiscard]] QString alertMessage() const { return m_alertMessage; }

    // Resource URL of a preview image by its name.
    [[nodiscard]] static QString previewUrl(const QString &imageName);

    // Applies the option with `id`; nothing happens for the option already applied, for an
    // unknown id, or while a change is on its way.
    Q_INVOKABLE void selectIcon(const QString &id);

Q_SIGNALS:
    void selectedIconChanged();
    void isChangingChanged();
    void alertChanged();

private:
    void finishChange(const IconOption &option, const std::optional<QString> &error);
    void setChanging(bool changing);

    PreferencesStore &m_store;
    Application &m_application;
    Haptics &m_haptics;
    RunLoop &m_runLoop;
    QList<IconOption> m_iconOptions = IconOption::all();
    bool m_isChanging = false;
    bool m_showingAlert = false;
    QString m_alertMessage;
};
