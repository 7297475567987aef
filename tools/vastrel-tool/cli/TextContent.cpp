#include "tools/vastrel-tool/cli/TextContent.h"

#include <array>
#include <cstdint>

namespace {

// Where a NUL byte shows a binary file: text files hold none, and a few KB tell.
constexpr std::size_t SniffedBytes = 4096;

struct TSignature {
    std::string_view Bytes;
    const char* Kind;
};

using namespace std::string_view_literals;

// The first bytes of the files most often given by mistake, as each format's own definition sets
// them: JPEG's start-of-image marker and the next marker's first byte (ITU T.81), PNG's signature
// (the W3C PNG standard, section 5.2), GIF87a and GIF89a, TIFF's byte-order header (TIFF 6.0), PDF's header
// line, a ZIP local file header (PKWARE's APPNOTE.TXT), which office documents are too, and
// gzip's ID1 ID2 (RFC 1952).
constexpr std::array<TSignature, 8> Signatures = {{
    {"\xFF\xD8\xFF"sv, "JPEG picture"},
    {"\x89PNG\r\n\x1A\n"sv, "PNG picture"},
    {"GIF8"sv, "GIF picture"},
    {"II*\0"sv, "TIFF picture"},
    {"MM\0*"sv, "TIFF picture"},
    {"%PDF-"sv, "PDF document"},
    {"PK\x03\x04"sv, "ZIP archive or office document"},
    {"\x1F\x8B"sv, "gzip archive"},
}};

constexpr std::uint32_t ReplacementCharacter = 0xFFFD;

std::string Hex(unsigned char byte)
{
    constexpr char Digits[] = "0123456789ABCDEF";
    return {'\\', 'x', Digits[byte >> 4], Digits[byte & 0xF]};
}

void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    const int continuations = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned char Leads[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(Leads[continuations] | (code >> (6 * continuations)));
    for (int i = continuations - 1; i >= 0; --i) out += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
}

bool IsSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit < 0xE000; }

// UTF-16 as UTF-8; a lone surrogate becomes the replacement character, as an odd last byte does.
std::string FromUtf16(std::string_view bytes, bool bigEndian)
{
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<std::uint32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    std::string out;
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const std::uint32_t code = unit(i);
        if (code < 0xDC00 && IsSurrogate(code) && i + 3 < bytes.size()) {
            const std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, IsSurrogate(code) ? ReplacementCharacter : code);
    }
    if (i < bytes.size()) AppendUtf8(out, ReplacementCharacter);
    return out;
}

// Text in UTF-16 without a mark: every NUL on one side of its pair of bytes, and at least half of
// that side NUL, as the ASCII characters of a readings file make it. Nothing otherwise; else
// whether it is big endian.
std::optional<bool> Utf16WithoutMark(std::string_view head)
{
    std::array<std::size_t, 2> nuls{};
    for (std::size_t i = 0; i < head.size(); ++i) nuls[i % 2] += head[i] == '\0';
    const std::size_t pairs = head.size() / 2;
    if (pairs == 0 || (nuls[0] > 0 && nuls[1] > 0)) return std::nullopt;
    const bool bigEndian = nuls[0] > 0;
    if (2 * nuls[bigEndian ? 0 : 1] < pairs) return std::nullopt;
    return bigEndian;
}

// The length of the well-formed, printable UTF-8 character at the start of text, or 0.
std::size_t Utf8Length(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || text.size() < length) return 0;
    constexpr std::uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000}; // below it a character of that length is overlong
    std::uint32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte & 0x3F);
    }
    if (code < Least[length] || code > 0x10FFFF || IsSurrogate(code)) return 0;
    if (code < 0xA0) return 0; // the C1 controls, U+0080 to U+009F, act on a terminal as the C0 ones do
    return length;
}

} // namespace

TTextContent TextContentOf(std::string bytes)
{
    const std::string_view view = bytes;
    for (const TSignature& signature : Signatures) {
        if (view.starts_with(signature.Bytes)) return {std::nullopt, std::string("a binary file (") + signature.Kind + "?)"};
    }
    if (view.starts_with("\xFF\xFE"sv) || view.starts_with("\xFE\xFF"sv)) return {FromUtf16(view.substr(2), view[0] == '\xFE'), {}};
    const std::string_view head = view.substr(0, SniffedBytes);
    if (head.find('\0') == std::string_view::npos) return {std::move(bytes), {}};
    if (const auto bigEndian = Utf16WithoutMark(head)) return {FromUtf16(view, *bigEndian), {}};
    return {std::nullopt, "a binary file"};
}

std::string Printable(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte >= 0x80 ? Utf8Length(text.substr(i)) : byte >= 0x20 && byte < 0x7F ? 1 : 0;
        if (length == 0) {
            out += Hex(byte);
            ++i;
        } else {
            out += text.substr(i, length);
            i += length;
        }
    }
    return out;
}
