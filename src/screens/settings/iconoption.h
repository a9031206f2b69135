#pragma once

#include <QList>
#include <QString>

// One application icon the user can choose.
struct IconOption {
    // Also the name of the alternate icon handed to the application.
    QString id;
    QString name;
    QString imageName;
    bool isDefault = false;

    static inline const QString defaultId = QStringLiteral("default");
    static inline const QString fallbackName = QStringLiteral("Default");

    // The two icons, primary first.
    [[nodiscard]] static const QList<IconOption> &all();
    // Name of the first option whose id is exactly `id`, "Default" when none is.
    [[nodiscard]] static QString nameFor(const QList<IconOption> &options, const QString &id);
    // Resource name of the row's preview image.
    [[nodiscard]] QString previewImageName() const;

    friend bool operator==(const IconOption &, const IconOption &) = default;
};
