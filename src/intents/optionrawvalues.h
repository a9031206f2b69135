#pragma once

#include <array>
#include <string_view>

// The raw texts of the shortcut options, in the order of their cases, as plain data: the
// command reads them on its way to the running app without starting Qt.
namespace OptionRawValues {

inline constexpr std::array<std::string_view, 4> contacts{"mom", "doctor", "office", "emergency"};
inline constexpr std::array<std::string_view, 6> delays{
    "immediate", "fifteen", "thirty", "one_minute", "five_minutes", "ten_minutes"};

} // namespace OptionRawValues
