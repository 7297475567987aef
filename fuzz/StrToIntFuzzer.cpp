// Fuzz target of the integer conversion. Any bytes must be converted or refused without a fault,
// StrToInt and StrToIntDef must agree with TryStrToInt, and every answer must be the one of a
// plain reading of the conversion rules. The same bytes are also folded onto the characters the
// rules care about (digits, signs, hexadecimal markers, blanks), where valid numbers are common.
#include "fuzz/FuzzCheck.h"
#include "vcl/SysUtils.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsX(char c) { return c == 'x' || c == 'X'; }

// The rules read the simplest way: strip the marker and the leading zeros, then judge the
// significant digits by their count and their value.
std::optional<int> ReferenceInteger(std::string text)
{
    if (text.size() > 2 && text[0] == '0' && IsX(text[1])) text = "$" + text.substr(2);

    std::string_view rest(text);
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const bool negative = rest.starts_with('-');
    if (rest.starts_with('-') || rest.starts_with('+')) rest.remove_prefix(1);

    bool hexadecimal = false;
    if (rest.starts_with('$') || (!rest.empty() && IsX(rest[0]))) {
        hexadecimal = true;
        rest.remove_prefix(1);
    } else if (rest.size() >= 2 && rest[0] == '0' && IsX(rest[1])) {
        hexadecimal = true;
        rest.remove_prefix(2);
    }

    if (rest.empty()) return std::nullopt;
    for (const char c : rest)
        if (!(hexadecimal ? IsHexDigit(c) : IsDecimalDigit(c))) return std::nullopt;
    while (rest.size() > 1 && rest.front() == '0') rest.remove_prefix(1);

    if (hexadecimal) {
        if (rest.size() > 8) return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(std::stoull(std::string(rest), nullptr, 16));
        return static_cast<int>(negative ? 0u - bits : bits);
    }
    if (rest.size() > 10) return std::nullopt;
    const long long magnitude = std::stoll(std::string(rest));
    if (magnitude > (negative ? 2147483648LL : 2147483647LL)) return std::nullopt;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

void Check(const std::string& text)
{
    const std::optional<int> expected = ReferenceInteger(text);
    const std::optional<int> value = TryStrToInt(text);
    FuzzCheck(value == expected, "TryStrToInt agrees with the plain reading", text);
    FuzzCheck(StrToIntDef(text, 200) == expected.value_or(200), "StrToIntDef gives the default exactly when invalid", text);

    try {
        FuzzCheck(StrToInt(text) == expected, "StrToInt gives the value", text);
    } catch (const EConvertError& error) {
        FuzzCheck(!expected, "StrToInt raises only for invalid text", text);
        FuzzCheck(error.what() == AsCString("'" + text + "' is not a valid integer value"), "the error names the text", text);
    }

    if (value) FuzzCheck(TryStrToInt(IntToStr(*value)) == value, "IntToStr reads back", text);
}

std::string FoldOntoNumberCharacters(std::string text)
{
    static constexpr std::string_view Characters = "0123456789abcdefABCDEF$xX+- ";
    for (char& c : text) c = Characters[static_cast<unsigned char>(c) % Characters.size()];
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Check(text);
    Check(FoldOntoNumberCharacters(text));
    return 0;
}
