// A plain reading of the profile reader's lookup rules over a whole file held in memory: the
// reference the streaming reader is checked against, by its random test and by its fuzz target.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace plain_ini {

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

inline std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

inline bool SameName(std::string_view a, std::string_view b)
{
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

} // namespace plain_ini

// How a key line without '=' reads: as an empty value (the program's reader), or as no value at
// all, so that its lookup gives the default (Windows' reader).
enum class BareKey { Empty, Default };

// The value of key in section, or std::nullopt where the reader gives its default.
inline std::optional<std::string> PlainLookUp(std::string_view file, std::string_view section, std::string_view key,
                                              BareKey bareKey = BareKey::Empty)
{
    using namespace plain_ini;
    if (file.starts_with("\xEF\xBB\xBF")) file.remove_prefix(3);
    bool inSection = false;
    while (!file.empty()) {
        const std::size_t end = std::min(file.find_first_of("\r\n"), file.size());
        std::string_view line = file.substr(0, end);
        file.remove_prefix(std::min(end + 1, file.size()));

        line = Trim(line.substr(0, line.find('\0')));
        if (line.empty()) continue;
        if (line.front() == '[') {
            if (inSection) return std::nullopt;
            inSection = SameName(Trim(line.substr(1, line.find(']') - 1)), section);
            continue;
        }
        if (!inSection) continue;
        const std::size_t equals = line.find('=');
        if (!SameName(Trim(line.substr(0, equals)), key)) continue;
        if (equals == std::string_view::npos) return bareKey == BareKey::Empty ? std::optional<std::string>(std::string()) : std::nullopt;
        std::string_view value = Trim(line.substr(equals + 1));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return std::string(value.substr(0, 2047));
    }
    return std::nullopt;
}
