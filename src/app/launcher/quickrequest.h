#pragma once

#include "sessionbus.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// A shortcut action that the command hands to a running app without starting Qt: `trigger`
// with known options, `emergency` or `cancel`, read exactly as CommandLine reads them.
// Anything else (help, a link, a mistake) is left to the full command, which says what is wrong.
struct QuickRequest {
    std::string_view action;  // an ApplicationBus action
    std::string_view contact; // empty: the shortcut's default
    std::string_view delay;

    // The arguments after the program name; nothing when the full command must read them.
    [[nodiscard]] static std::optional<QuickRequest> parse(std::span<const char *const> arguments);

    // Asks the running app to run the action: the app's reason when it refuses, or nothing.
    [[nodiscard]] std::optional<std::string> sendTo(const SessionBus &bus) const;

    friend bool operator==(const QuickRequest &, const QuickRequest &) = default;
};
