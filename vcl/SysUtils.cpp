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

// A run of digits read, or where and why it is none; Position counts within the digits.
struct DigitsRead {
    std::optional<std::uint32_t> Value;
    TIntTextError Error = TIntTextError::None;
    std::size_t Position = 0;
};

// Up to eight significant digits; the 32 bits read are the two's complement pattern.
DigitsRead ReadHexDigits(std::string_view digits)
{
    if (digits.empty()) return {std::nullopt, TIntTextError::NoDigits, 0};
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int digit = HexDigitValue(digits[i]);
        if (digit < 0) return {std::nullopt, TIntTextError::UnexpectedCharacter, i};
        if (value > 0x0FFFFFFFu) return {std::nullopt, TIntTextError::TooManyDigits, i};
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return {value, TIntTextError::None, digits.size()};
}

DigitsRead ReadDecimalDigits(std::string_view digits, bool negative)
{
    if (digits.empty()) return {std::nullopt, TIntTextError::NoDigits, 0};
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const char c = digits[i];
        if (c < '0' || c > '9') return {std::nullopt, TIntTextError::UnexpectedCharacter, i};
        if (value > 214748364u) return {std::nullopt, TIntTextError::OutOfRange, 0};
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > (negative ? 2147483648u : 2147483647u)) return {std::nullopt, TIntTextError::OutOfRange, 0};
    return {static_cast<std::uint32_t>(value), TIntTextError::None, digits.size()};
}

} // namespace

TIntConversion TryStrToIntWithReason(std::string_view text)
{
    // A leading "0x" counts as "$" only when something follows it; that makes the text one shorter.
    std::string normalised(text);
    std::size_t shortenedBy = 0;
    if (normalised.size() > 2 && normalised[0] == '0' && (normalised[1] == 'x' || normalised[1] == 'X')) {
        normalised.replace(0, 2, "$");
        shortenedBy = 1;
    }

    std::string_view rest(normalised);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);

    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    DigitsRead digits;
    if (StartsWithHexMarker(rest)) {
        rest.remove_prefix(rest.front() == '0' ? 2 : 1);
        digits = ReadHexDigits(rest);
    } else {
        digits = ReadDecimalDigits(rest, negative);
    }
    const std::size_t digitsStart = normalised.size() - rest.size() + shortenedBy;
    if (!digits.Value) return {std::nullopt, digits.Error, digitsStart + digits.Position};

    const std::uint32_t bits = negative ? 0u - *digits.Value : *digits.Value;
    return {static_cast<int>(bits), TIntTextError::None, text.size()};
}

std::optional<int> TryStrToInt(std::string_view text)
{
    return TryStrToIntWithReason(text).Value;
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
