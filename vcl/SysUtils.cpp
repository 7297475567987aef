#include "vcl/SysUtils.h"

#include <cstdint>
#include <filesystem>

namespace {

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool StartsWithHexMarker(std::string_view rest)
{
    if (rest.empty()) return false;
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') return true;
    return rest.size() > 1 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X');
}

// Up to eight significant digits; the 32 bits read are the two's complement pattern.
std::optional<std::uint32_t> ReadHexDigits(std::string_view digits)
{
    if (digits.empty()) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || value > 0x0FFFFFFFu) return std::nullopt;
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

std::optional<std::uint32_t> ReadDecimalDigits(std::string_view digits, bool negative)
{
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9' || value > 214748364u) return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::optional<int> TryStrToInt(std::string_view text)
{
    // A leading "0x" counts as "$" only when something follows it.
    std::string normalised(text);
    if (normalised.size() > 2 && normalised[0] == '0' && (normalised[1] == 'x' || normalised[1] == 'X'))
        normalised.replace(0, 2, "$");

    std::string_view rest(normalised);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);

    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    std::optional<std::uint32_t> magnitude;
    if (StartsWithHexMarker(rest)) {
        rest.remove_prefix(rest.front() == '0' ? 2 : 1);
        magnitude = ReadHexDigits(rest);
    } else {
        magnitude = ReadDecimalDigits(rest, negative);
    }
    if (!magnitude) return std::nullopt;

    const std::uint32_t bits = negative ? 0u - *magnitude : *magnitude;
    return static_cast<int>(bits);
}

int StrToInt(const std::string& text)
{
    if (const auto value = TryStrToInt(text)) return *value;
    throw EConvertError("'" + text + "' is not a valid integer value");
}

int StrToIntDef(std::string_view text, int defaultValue)
{
    return TryStrToInt(text).value_or(defaultValue);
}

std::string IntToStr(int value)
{
    return std::to_string(value);
}

bool FileExists(const std::string& fileName)
{
    std::error_code error;
    return std::filesystem::is_regular_file(fileName, error);
}
