#include "linuxdevice.h"

#include <QSysInfo>

QString LinuxDevice::systemName() const
{
    return QSysInfo::prettyProductName();
}

QString LinuxDevice::systemVersion() const
{
    const QString version = QSysInfo::productVersion();
    return version == QStringLiteral("unknown") ? QSysInfo::kernelVersion() : version;
}

QString LinuxDevice::model() const
{
    return QSysInfo::currentCpuArchitecture();
}
