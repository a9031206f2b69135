#pragma once

#include <QString>
#include <QStringList>

#include <variant>

// What the user asked of `calvento` on the command line.
struct LaunchRequest {
    enum class Kind {
        Start,     // start the app, or bring the running one forward
        OpenUrl,   // hand a URL to the app
        Trigger,   // the "Trigger Fake Call" shortcut
        Emergency, // the "Immediate Emergency Call" shortcut
        Cancel,    // the "Cancel Scheduled Call" shortcut
        Shortcuts, // list the ready-made shortcuts
        Help,
        Version,
    };

    Kind kind = Kind::Start;
    // Start without showing the window.
    bool background = false;
    // As typed: a parsed URL would lower the case of its host.
    QString url;
    // Raw values; the defaults of the shortcut are applied when absent.
    QString contact;
    QString delay;

    friend bool operator==(const LaunchRequest &, const LaunchRequest &) = default;
};

// A command line that cannot be run: the message says what is allowed.
struct UsageError {
    QString message;
    friend bool operator==(const UsageError &, const UsageError &) = default;
};

// Parses the arguments that follow the program name.
class CommandLine
{
public:
    // Exit status for a command line that cannot be run.
    static constexpr int usageExitCode = 2;

    [[nodiscard]] static std::variant<LaunchRequest, UsageError>
    parse(const QStringList &arguments);
    [[nodiscard]] static QString usage();
};
