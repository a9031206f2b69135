#include "localetranslator.h"

#include <QCoreApplication>

namespace {
// Where the build puts the compiled translations among the resources.
const QString translationsFolder = QStringLiteral(":/i18n");
} // namespace

LocaleTranslator::LocaleTranslator(QObject *parent)
    : QTranslator(parent)
{
}

bool LocaleTranslator::install(const QLocale &locale)
{
    if (!load(locale, QStringLiteral("calvento"), QStringLiteral("_"), translationsFolder)) {
        return false;
    }
    return QCoreApplication::installTranslator(this);
}
