/*
 * Builds the EXIF bytes in memory: each field that is set becomes an entry whose value is already
 * in little-endian bytes, and Directory lays a list of entries out for a given offset. ExifSegment
 * fills one list for the first directory and one for the exposure, then joins both behind the TIFF
 * header. Entries must be added in ascending tag order, as TIFF asks, since nothing here sorts
 * them.
 */
#include "ExifWriter.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct TEntry {
    std::uint16_t Tag;
    std::uint16_t Type;
    std::uint32_t Count;
    std::string Value; // little-endian bytes
};

// Lowest byte first: Little(0x829A, 2) gives 9A 82. `bytes` may be 4 at most, as a shift by 32 is
// undefined.
std::string Little(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

TEntry Ascii(std::uint16_t tag, const std::string& text)
{
    // The count takes in the closing NUL: "Maker" counts 6 and so goes among the longer values.
    return {tag, 2, static_cast<std::uint32_t>(text.size() + 1), text + '\0'};
}

TEntry Short(std::uint16_t tag, std::uint32_t value) { return {tag, 3, 1, Little(value, 2)}; }
TEntry Long(std::uint16_t tag, std::uint32_t value) { return {tag, 4, 1, Little(value, 4)}; }

TEntry Rational(std::uint16_t tag, std::uint32_t numerator, std::uint32_t denominator)
{
    return {tag, 5, 1, Little(numerator, 4) + Little(denominator, 4)};
}

// A directory at `offset` in the structure: its entries, the next directory's place (none), then
// the values longer than four bytes.
std::string Directory(const std::vector<TEntry>& entries, std::uint32_t offset)
{
    std::string head = Little(static_cast<std::uint32_t>(entries.size()), 2);
    std::string values;
    // Two entries at offset 8 put the values at 8 + 2 + 24 + 4 = 38.
    const auto valuesAt = static_cast<std::uint32_t>(offset + 2 + entries.size() * 12 + 4);
    for (const TEntry& entry : entries) {
        head += Little(entry.Tag, 2) + Little(entry.Type, 2) + Little(entry.Count, 4);
        if (entry.Value.size() <= 4) {
            head += entry.Value + std::string(4 - entry.Value.size(), '\0');
        } else {
            head += Little(valuesAt + static_cast<std::uint32_t>(values.size()), 4);
            values += entry.Value;
            // TIFF wants values at even offsets; the padding is not part of the entry's count.
            if (values.size() % 2) values += '\0';
        }
    }
    return head + Little(0, 4) + values;
}

std::uint32_t Rounded(double value) { return static_cast<std::uint32_t>(std::lround(value)); }

} // namespace

std::string ExifSegment(const TPhotoExif& exif)
{
    if (exif == TPhotoExif{}) return {};
    std::vector<TEntry> exposure;
    if (exif.ExposureTime) {
        const double t = *exif.ExposureTime;
        // 1/125 s becomes 1/125, 2.5 s becomes 25/10.
        exposure.push_back(t < 1 ? Rational(0x829A, 1, Rounded(1 / t)) : Rational(0x829A, Rounded(t * 10), 10));
    }
    if (exif.FNumber) exposure.push_back(Rational(0x829D, Rounded(*exif.FNumber * 10), 10));
    if (exif.IsoSensitivity) exposure.push_back(Short(0x8827, *exif.IsoSensitivity));
    if (exif.DateTimeOriginal) exposure.push_back(Ascii(0x9003, *exif.DateTimeOriginal));
    if (exif.WhiteBalance) exposure.push_back(Short(0xA403, *exif.WhiteBalance == TWhiteBalance::Auto ? 0 : 1));

    constexpr std::uint32_t firstAt = 8;
    std::vector<TEntry> first;
    if (exif.Make) first.push_back(Ascii(0x010F, *exif.Make));
    if (exif.Model) first.push_back(Ascii(0x0110, *exif.Model));
    if (exif.Orientation) first.push_back(Short(0x0112, static_cast<std::uint32_t>(*exif.Orientation)));
    // Holds the place until the offset is known. It must stay the last entry, because first.back()
    // is patched below; four bytes replace four, so the size holds. With ISO alone, the EXIF
    // directory lies at 8 + 18 = 26.
    if (!exposure.empty()) first.push_back(Long(0x8769, 0));
    // The EXIF directory follows the first, whose size does not depend on where that is.
    const auto exposureAt = static_cast<std::uint32_t>(firstAt + Directory(first, firstAt).size());
    if (!exposure.empty()) first.back().Value = Little(exposureAt, 4);

    // The length is given so that the NUL is kept. Offsets count from "II", not from "Exif".
    std::string tiff = std::string("II*\0", 4) + Little(firstAt, 4) + Directory(first, firstAt);
    if (!exposure.empty()) tiff += Directory(exposure, exposureAt);
    return std::string("Exif\0\0", 6) + tiff;
}
