#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QStringList>

// logind's Manager as far as sleep inhibitors go, on a test bus: Inhibit hands out the write end
// of a pipe and keeps the read end, so the test can see when every copy has been closed, which
// is how the real logind notices that an inhibitor was released. The bus reaches it through the
// adaptor generated from dbus/org.freedesktop.login1.Manager.xml.
class FakeLogin1 : public QObject
{
    Q_OBJECT

public:
    explicit FakeLogin1(const QDBusConnection &bus);
    ~FakeLogin1() override;

    [[nodiscard]] bool isRegistered() const { return m_registered; }

    // Inhibitors handed out whose every copy is still open.
    [[nodiscard]] int heldInhibitors() const;

    // "what|who|why|mode" per call.
    QStringList requests;

    // The interface's method, as the adaptor calls it.
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                    const QString &mode);

private:
    QDBusConnection m_bus;
    bool m_registered = false;
    QList<int> m_readEnds;
};
