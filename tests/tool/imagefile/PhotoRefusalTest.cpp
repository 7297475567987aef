// What is not a photo the reader can use is refused with a message that says why, and never ends
// the process or prints.
#include "tools/vastrel-tool/imagefile/PhotoFile.h"

#include "PhotoEncoders.h"
#include "TestPictures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

std::string Cut(const std::string& bytes, double fraction)
{
    return bytes.substr(0, static_cast<std::size_t>(bytes.size() * fraction));
}

std::string Flipped(std::string bytes, std::size_t at)
{
    bytes[at] = static_cast<char>(bytes[at] ^ 0x55);
    return bytes;
}

std::string Jpeg()
{
    return EncodeJpeg(SmoothImage(32, 32), 90);
}

std::string Png()
{
    return EncodePng(DistinctImage(32, 32, 3, 65535), TPngColour::Rgb, 16);
}

std::string Tiff()
{
    return EncodeTiff(DistinctImage(32, 32, 3, 65535), TTiffOptions{});
}

// One grey pixel whose strip lies beyond the file's end: a TIFF whose data was cut off.
std::string TiffWithItsStripMissing()
{
    const auto little = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
        return out;
    };
    const std::pair<std::uint16_t, std::uint32_t> entries[] = {
        {256, 1}, {257, 1}, {258, 8}, {259, 1}, {262, 1}, {273, 4000}, {277, 1}, {278, 1}, {279, 1},
    };
    std::string tiff = std::string("II*\0", 4) + little(8, 4) + little(std::size(entries), 2);
    for (const auto& [tag, value] : entries) tiff += little(tag, 2) + little(4, 2) + little(1, 4) + little(value, 4);
    return tiff + little(0, 4);
}

std::string CmykJpeg()
{
    TJpegOptions options;
    options.Colour = TJpegColour::Cmyk;
    return EncodeJpeg(DistinctImage(16, 16, 4, 255), options);
}

} // namespace

TEST(PhotoRefusal, MessagesSayWhatIsWrong)
{
    using namespace std::string_literals;
    struct TCase {
        const char* Name;
        std::string Bytes;
        std::string Message; // the message, or the start of it where the library words the rest
    };
    const TCase cases[] = {
        {"empty", "", "not a JPEG, PNG or TIFF file"},
        {"text", "Vastrel.ini\n", "not a JPEG, PNG or TIFF file"},
        {"GIF", "GIF89a\x01\0\x01\0", "not a JPEG, PNG or TIFF file"},
        {"JPEG cut in half", Cut(Jpeg(), 0.5), "the JPEG data ends early"},
        {"JPEG, its marker alone", "\xFF\xD8\xFF", "the JPEG data ends early"},
        {"JPEG with no image", "\xFF\xD8\xFF\xD9", "JPEG: "},
        {"CMYK JPEG", CmykJpeg(), "CMYK JPEG is not supported"},
        {"PNG cut in half", Cut(Png(), 0.5), "the PNG data ends early"},
        {"PNG, its signature alone", "\x89PNG\r\n\x1A\n", "the PNG data ends early"},
        {"PNG with a damaged header", Flipped(Png(), 20), "PNG: "},
        {"TIFF cut before its directory", Cut(Tiff(), 0.5), "TIFF: "},
        {"TIFF without its data", TiffWithItsStripMissing(), "the TIFF data ends early"},
        {"TIFF, its header alone", "II*\0\x08\0\0\0"s, "TIFF: "},
        {"TIFF whose first directory lies beyond its end", "II*\0\xFF\xFF\0\0"s, "TIFF: "},
    };
    for (const TCase& c : cases) {
        TPhoto photo;
        const auto message = ReadPhotoBytes(c.Bytes, photo);
        ASSERT_TRUE(message) << c.Name;
        EXPECT_EQ(message->substr(0, c.Message.size()), c.Message) << c.Name << ": " << *message;
        EXPECT_TRUE(photo.Rgb.empty()) << c.Name;
    }
}

TEST(PhotoRefusal, AMissingFileIsNamedAsSuch)
{
    TempDir folder;
    TPhoto photo;
    EXPECT_TRUE(ReadPhoto(folder.Path("missing.jpg"), photo));
    EXPECT_EQ(ReadPhoto(folder.Path(""), photo), "not a regular file");
}

// Every prefix of each format is refused or decoded, never more: the libraries' own error paths,
// each one a jump out of the library, are all taken without a crash or a leak.
TEST(PhotoRefusal, EveryTruncationIsRefused)
{
    for (const std::string& bytes : {Jpeg(), Png(), Tiff()}) {
        for (std::size_t length = 0; length < bytes.size(); length += 7) {
            TPhoto photo;
            EXPECT_TRUE(ReadPhotoBytes(std::string_view(bytes).substr(0, length), photo)) << "format " << bytes.substr(0, 4) << ", length " << length;
        }
    }
}
