#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QStringList>

// logind's Manager as far as sleep inhibitors go, on a test bus: Inhibit hands out the write end
// of a pipe and keeps the read end, so the test can see when every copy has been closed, which
// is how the real logind notices that an inhibitor was released.
class FakeLogin1 : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
    Q_CLASSINFO("D-Bus Introspection",
                ""
                "  <interface name=\"org.freedesktop.login1.Manager\">\n"
                "    <method name=\"Inhibit\">\n"
                "      <arg type=\"s\" name=\"what\" direction=\"in\"/>\n"
                "      <arg type=\"s\" name=\"who\" direction=\"in\"/>\n"
                "      <arg type=\"s\" name=\"why\" direction=\"in\"/>\n"
                "      <arg type=\"s\" name=\"mode\" direction=\"in\"/>\n"
                "      <arg type=\"h\" name=\"pipe_fd\" direction=\"out\"/>\n"
                "    </method>\n"
                "  </interface>\n")

public:
    explicit FakeLogin1(const QDBusConnection &bus);
    ~FakeLogin1() override;

    [[nodiscard]] bool isRegistered() const { return m_registered; }

    // Inhibitors handed out whose every copy is still open.
    [[nodiscard]] int heldInhibitors() const;

    // "what|who|why|mode" per call.
    QStringList requests;

public Q_SLOTS:
    QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                    const QString &mode);

private:
    QDBusConnection m_bus;
    bool m_registered = false;
    QList<int> m_readEnds;
};
