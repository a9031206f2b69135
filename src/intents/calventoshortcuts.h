#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One ready-made shortcut: the action it runs (with its default parameters), the phrases that
// start it, and how it is shown.
struct AppShortcut {
    QString intentIdentifier;
    // Each holds the application name token where the name goes.
    QStringList phrases;
    QString shortTitle;
    QString systemImageName;

    friend bool operator==(const AppShortcut &, const AppShortcut &) = default;
};

// The ready-made shortcuts, as data the desktop integration reads (desktop actions, keywords).
class CalventoShortcuts
{
public:
    static inline const QString applicationNameToken = QStringLiteral("{applicationName}");

    // In the order they are offered.
    [[nodiscard]] static const QList<AppShortcut> &appShortcuts();
    // The phrases of `shortcut` with the token replaced by `applicationName`.
    [[nodiscard]] static QStringList phrases(const AppShortcut &shortcut,
                                             const QString &applicationName);
};
