// What a fuzz target does when a check fails: name the check and the input, then abort, so
// libFuzzer keeps the input as a finding and a replay of it fails.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

[[noreturn]] inline void FuzzFail(std::string_view check, std::string_view input)
{
    std::string shown;
    for (const char c : input) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            shown += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    std::fprintf(stderr, "check failed: %.*s\ninput (%zu bytes): \"%s\"\n", static_cast<int>(check.size()), check.data(),
                 input.size(), shown.c_str());
    std::abort();
}

inline void FuzzCheck(bool holds, std::string_view check, std::string_view input)
{
    if (!holds) FuzzFail(check, input);
}

// An error's what() is a C string, so a message holding a zero byte reads only up to it.
inline std::string AsCString(const std::string& message)
{
    return message.substr(0, message.find('\0'));
}
