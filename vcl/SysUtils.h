// Text-to-integer conversion of the runtime library, with its conversion error; file checks.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

// Raised when a text is not a valid integer; what() is "'<text>' is not a valid integer value".
class EConvertError : public std::exception {
public:
    explicit EConvertError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Decimal ("-12", "+007") or hexadecimal ("$1F", "x1f", "0x1F", "-$10") text as a signed
// 32-bit integer; std::nullopt for anything else. Only leading blanks are skipped.
std::optional<int> TryStrToInt(std::string_view text);

// As TryStrToInt, raising EConvertError for an invalid text.
int StrToInt(const std::string& text);

// As TryStrToInt, giving defaultValue for an invalid text.
int StrToIntDef(std::string_view text, int defaultValue);

std::string IntToStr(int value);

// Whether the path (absolute, or relative to the working folder) names a regular file.
bool FileExists(const std::string& fileName);
