// Fuzz target of how the tool takes a file's bytes as text and shows them: any bytes must give
// either text or the name of a binary file, never both and never neither; what a message shows of
// them must be printable UTF-8 without control characters, and showing it again must change
// nothing; and text from a Windows code page must always become well-formed UTF-8.
#include "fuzz/FuzzCheck.h"
#include "tools/vastrel-tool/cli/TextContent.h"
#include "tools/vastrel-tool/cli/Windows1252.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// No C0 control, no DEL and no C1 control (U+0080 to U+009F, C2 80 to C2 9F in UTF-8).
bool Shows(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) return false;
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) return false;
    }
    return IsUtf8(text);
}

void CheckShown(std::string_view text, std::string_view input)
{
    const std::string shown = Printable(text);
    FuzzCheck(Shows(shown), "Printable leaves only printable UTF-8", input);
    FuzzCheck(Printable(shown) == shown, "what Printable shows, it shows unchanged", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const TTextContent content = TextContentOf(bytes);
    FuzzCheck(content.Text.has_value() != !content.Binary.empty(), "text or a binary file's name, exactly one", bytes);
    if (content.Text) CheckShown(*content.Text, bytes);
    else FuzzCheck(Shows(content.Binary), "a binary file's name is printable", bytes);
    CheckShown(bytes, bytes);

    const std::string converted = Utf8FromWindows1252(bytes);
    FuzzCheck(IsUtf8(converted), "Windows-1252 becomes well-formed UTF-8", bytes);
    if (IsUtf8(bytes)) FuzzCheck(IsUtf8(bytes + "a") && IsUtf8("a" + bytes), "well-formed UTF-8 stays so beside ASCII", bytes);
    return 0;
}
