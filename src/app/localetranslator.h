#pragma once

#include <QLocale>
#include <QTranslator>

// The app's texts in the user's language, from the translations built into the program; the
// texts as written (English) when there is none for that language.
class LocaleTranslator : public QTranslator
{
    Q_OBJECT

public:
    explicit LocaleTranslator(QObject *parent = nullptr);

    // Loads the translation for `locale`'s languages, in the user's order of preference, and
    // installs it in the application; false when none of them has one.
    bool install(const QLocale &locale = QLocale());
};
