// A small exact reader of the TIFF structure (TIFF 6.0, section 2, which EXIF 2.3 keeps): a header
// naming the byte order and the first directory, directories of 12-byte entries (tag, type, count,
// the value or where it lies). Written by hand rather than through a library, because the few
// fields needed lie at fixed tags with fixed types and a bound check per read is all it takes.
#include "tools/vastrel-tool/imagefile/PhotoExif.h"

#include <cstddef>
#include <cstdint>

namespace {

// Tags (TIFF 6.0 for the first directory's, EXIF 2.3 for the EXIF directory's).
constexpr std::uint16_t TagMake = 0x010F;
constexpr std::uint16_t TagModel = 0x0110;
constexpr std::uint16_t TagOrientation = 0x0112;
constexpr std::uint16_t TagExifDirectory = 0x8769;
constexpr std::uint16_t TagExposureTime = 0x829A;
constexpr std::uint16_t TagFNumber = 0x829D;
constexpr std::uint16_t TagPhotographicSensitivity = 0x8827;
constexpr std::uint16_t TagIsoSpeed = 0x8833;
constexpr std::uint16_t TagDateTimeOriginal = 0x9003;
constexpr std::uint16_t TagWhiteBalance = 0xA403;

// Field types.
constexpr std::uint16_t TypeAscii = 2;
constexpr std::uint16_t TypeShort = 3;
constexpr std::uint16_t TypeLong = 4;
constexpr std::uint16_t TypeRational = 5;
// A directory's place as a type of its own, read as a LONG. EXIF (JEITA CP-3451) writes the EXIF
// directory's place as a LONG; libtiff, and the converters built on it, write it with this type.
constexpr std::uint16_t TypeIfd = 13;

// PhotographicSensitivity holds 65535 for "this or more"; the value then lies in ISOSpeed.
constexpr std::uint16_t SensitivityAtLeast = 65535;

constexpr std::size_t EntrySize = 12;

class TTiffStructure {
public:
    explicit TTiffStructure(std::string_view bytes) : Bytes(bytes) {}

    bool ReadHeader()
    {
        if (Bytes.size() < 8) return false;
        if (Bytes.substr(0, 2) == "II") BigEndian = false;
        else if (Bytes.substr(0, 2) == "MM") BigEndian = true;
        else return false;
        return Short(2) == 42;
    }

    std::optional<std::uint32_t> Long(std::size_t at) const { return Number(at, 4); }
    std::optional<std::uint32_t> Short(std::size_t at) const { return Number(at, 2); }

    // The entry for `tag` in the directory at `directory`, as the offset of its 12 bytes.
    std::optional<std::size_t> Entry(std::uint32_t directory, std::uint16_t tag) const
    {
        const auto count = Short(directory);
        if (!count) return std::nullopt;
        for (std::uint32_t i = 0; i < *count; ++i) {
            const std::size_t entry = directory + 2 + i * EntrySize;
            const auto entryTag = Short(entry);
            if (!entryTag) return std::nullopt;
            if (*entryTag == tag) return entry;
        }
        return std::nullopt;
    }

    std::optional<std::uint32_t> LongValue(std::size_t entry) const
    {
        const auto at = ValueAt(entry, 4);
        return at ? Long(*at) : std::nullopt;
    }

    // Where the entry's value lies: in the entry itself when it fits in four bytes.
    std::optional<std::size_t> ValueAt(std::size_t entry, std::size_t valueSize) const
    {
        const auto count = Long(entry + 4);
        if (!count || *count == 0) return std::nullopt;
        const std::uint64_t size = std::uint64_t{*count} * valueSize;
        if (size <= 4) return entry + EntrySize <= Bytes.size() ? std::optional<std::size_t>(entry + 8) : std::nullopt;
        const auto offset = Long(entry + 8);
        if (!offset || *offset + size > Bytes.size()) return std::nullopt;
        return *offset;
    }

    std::optional<std::uint32_t> ShortOrLongValue(std::uint32_t directory, std::uint16_t tag) const
    {
        const auto entry = Entry(directory, tag);
        if (!entry) return std::nullopt;
        const auto type = Short(*entry + 2);
        if (type == TypeShort) {
            const auto at = ValueAt(*entry, 2);
            return at ? Short(*at) : std::nullopt;
        }
        if (type == TypeLong) return LongValue(*entry);
        return std::nullopt;
    }

    // The place of the directory `tag` points to, as a LONG or as an IFD.
    std::optional<std::uint32_t> DirectoryPlace(std::uint32_t directory, std::uint16_t tag) const
    {
        const auto entry = Entry(directory, tag);
        if (!entry) return std::nullopt;
        const auto type = Short(*entry + 2);
        return type == TypeLong || type == TypeIfd ? LongValue(*entry) : std::nullopt;
    }

    std::optional<double> RationalValue(std::uint32_t directory, std::uint16_t tag) const
    {
        const auto entry = Entry(directory, tag);
        if (!entry || Short(*entry + 2) != TypeRational) return std::nullopt;
        const auto at = ValueAt(*entry, 8);
        if (!at) return std::nullopt;
        const auto numerator = Long(*at);
        const auto denominator = Long(*at + 4);
        if (!numerator || !denominator || *denominator == 0) return std::nullopt;
        return static_cast<double>(*numerator) / static_cast<double>(*denominator);
    }

    // Text without the NULs and spaces that pad it; nothing when that leaves none.
    std::optional<std::string> AsciiValue(std::uint32_t directory, std::uint16_t tag) const
    {
        const auto entry = Entry(directory, tag);
        if (!entry || Short(*entry + 2) != TypeAscii) return std::nullopt;
        const auto at = ValueAt(*entry, 1);
        if (!at) return std::nullopt;
        std::string_view text = Bytes.substr(*at, *Long(*entry + 4));
        text = text.substr(0, text.find('\0'));
        while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
        if (text.empty()) return std::nullopt;
        return std::string(text);
    }

private:
    std::optional<std::uint32_t> Number(std::size_t at, std::size_t size) const
    {
        if (at > Bytes.size() || Bytes.size() - at < size) return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const auto byte = static_cast<std::uint8_t>(Bytes[at + (BigEndian ? i : size - 1 - i)]);
            value = value << 8 | byte;
        }
        return value;
    }

    std::string_view Bytes;
    bool BigEndian = false;
};

} // namespace

TPhotoExif ReadExifFromTiffStructure(std::string_view tiff)
{
    TPhotoExif exif;
    TTiffStructure structure(tiff);
    if (!structure.ReadHeader()) return exif;
    const auto first = structure.Long(4);
    if (!first) return exif;

    exif.Make = structure.AsciiValue(*first, TagMake);
    exif.Model = structure.AsciiValue(*first, TagModel);
    if (const auto orientation = structure.ShortOrLongValue(*first, TagOrientation); orientation && *orientation >= 1 && *orientation <= 8)
        exif.Orientation = static_cast<int>(*orientation);

    const auto exifDirectory = structure.DirectoryPlace(*first, TagExifDirectory);
    if (!exifDirectory) return exif;
    exif.ExposureTime = structure.RationalValue(*exifDirectory, TagExposureTime);
    exif.FNumber = structure.RationalValue(*exifDirectory, TagFNumber);
    auto iso = structure.ShortOrLongValue(*exifDirectory, TagPhotographicSensitivity);
    if (iso == SensitivityAtLeast) iso = structure.ShortOrLongValue(*exifDirectory, TagIsoSpeed);
    if (iso && *iso > 0) exif.IsoSensitivity = *iso;
    // WhiteBalance: 0 auto, 1 manual (EXIF 2.3's WhiteBalance tag).
    if (const auto balance = structure.ShortOrLongValue(*exifDirectory, TagWhiteBalance); balance && *balance <= 1)
        exif.WhiteBalance = *balance == 0 ? TWhiteBalance::Auto : TWhiteBalance::Manual;
    exif.DateTimeOriginal = structure.AsciiValue(*exifDirectory, TagDateTimeOriginal);
    return exif;
}
