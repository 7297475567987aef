// Fuzz target of the text decoder. The input's first four bytes are the key, the rest is the
// enciphered text. Any text must give the empty result (wrong length), the conversion error naming
// the first pair that is not two hexadecimal digits, or L = n/2 - 8 characters that neither the
// letter case nor the seed can change. The rest folded onto hexadecimal digits is decoded as well,
// and, as plain text, must come back from what the encipher tool's chain makes of it.
#include "decoder/QelPswCoderUnit.h"
#include "fuzz/FuzzCheck.h"
#include "tools/encipher/PswEncode.h"
#include "vcl/SysUtils.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

std::uint32_t TakeWord(std::string_view& input)
{
    std::uint32_t word = 0;
    for (int i = 0; i < 4 && !input.empty(); ++i) {
        word |= std::uint32_t(static_cast<unsigned char>(input.front())) << (8 * i);
        input.remove_prefix(1);
    }
    return word;
}

// The pair the decoder must report: the first that is not two hexadecimal digits.
std::optional<std::string> FirstBadPair(const std::string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        if (!IsHexDigit(text[i]) || !IsHexDigit(text[i + 1])) return text.substr(i, 2);
    return std::nullopt;
}

std::string WithCase(std::string text, bool upper)
{
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        c = static_cast<char>(upper ? std::toupper(byte) : std::tolower(byte));
    }
    return text;
}

void CheckDecode(std::uint32_t key, const std::string& text, std::string_view input)
{
    if (text.size() < 16 || text.size() % 2 != 0) {
        FuzzCheck(PswDecode(key, text).empty(), "a text of the wrong length gives the empty result", input);
        return;
    }
    const std::optional<std::string> badPair = FirstBadPair(text);
    std::string result;
    try {
        result = PswDecode(key, text);
    } catch (const EConvertError& error) {
        FuzzCheck(badPair.has_value(), "only a pair that is not hexadecimal raises", input);
        FuzzCheck(error.what() == AsCString("'$" + *badPair + "' is not a valid integer value"), "the error names the first bad pair",
                  input);
        return;
    }
    FuzzCheck(!badPair, "a pair that is not hexadecimal raises", input);
    FuzzCheck(result.size() == text.size() / 2 - 8, "the result has L characters", input);
    FuzzCheck(PswDecode(key, WithCase(text, false)) == result, "lower-case digits give the same result", input);
    FuzzCheck(PswDecode(key, WithCase(text, true)) == result, "upper-case digits give the same result", input);
    FuzzCheck(PswDecode(key, "00000000" + text.substr(8)) == result, "the seed does not change the result", input);
}

std::string FoldOntoHexDigits(std::string_view bytes)
{
    static constexpr std::string_view Digits = "0123456789abcdefABCDEF";
    std::string text(bytes);
    for (char& c : text) c = Digits[static_cast<unsigned char>(c) % Digits.size()];
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::string_view rest(input);
    const std::uint32_t key = TakeWord(rest);
    const std::string text(rest);

    CheckDecode(key, text, input);
    CheckDecode(key, FoldOntoHexDigits(text), input);

    const std::uint32_t seed = key * 2654435761u;
    const std::string enciphered = PswEncode(key, text, seed, ~seed);
    FuzzCheck(enciphered.size() == 2 * text.size() + 16, "the encipher tool writes 2L + 16 digits", input);
    FuzzCheck(PswDecode(key, enciphered) == text, "decoding what the encipher tool made gives the text back", input);
    return 0;
}
