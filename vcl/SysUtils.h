// Text-to-integer conversion of the runtime library, with its conversion error; file checks.
#pragma once

#include <cstddef>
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

// Why a text is no integer.
enum class TIntTextError {
    None,
    NoDigits,            // nothing, or only a sign or a hexadecimal marker, where digits must follow
    UnexpectedCharacter, // a character that is no digit where a digit must stand
    TooManyDigits,       // more than eight significant hexadecimal digits
    OutOfRange,          // a decimal value beyond -2147483648 .. 2147483647
};

struct TIntConversion {
    std::optional<int> Value; // the integer, when the text is one
    TIntTextError Error = TIntTextError::None;
    // Where the conversion stopped, counted in bytes of the text given: the offending character,
    // the digit that made one too many, the first digit of a value out of range, or the text's
    // end when digits are missing.
    std::size_t Position = 0;
};

// TryStrToInt, telling where and why a text is no integer; TryStrToInt is its Value.
TIntConversion TryStrToIntWithReason(std::string_view text);

// As TryStrToInt, raising EConvertError for an invalid text.
int StrToInt(const std::string& text);

// As TryStrToInt, giving defaultValue for an invalid text.
int StrToIntDef(std::string_view text, int defaultValue);

std::string IntToStr(int value);

// Whether the path (absolute, or relative to the working folder) names a regular file.
bool FileExists(const std::string& fileName);

// The system's own words for the error code of a failed open or read (TFileReader's SystemError:
// errno, or GetLastError on Windows), without a closing full stop.
std::string SysErrorMessage(int code);
