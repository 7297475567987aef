// The camera's record of how a photo was taken (EXIF), as far as the photo reader uses it. Each
// field is there only when the file holds it; nothing is filled in by guess.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class TWhiteBalance { Auto, Manual };

struct TPhotoExif {
    std::optional<double> ExposureTime; // seconds
    std::optional<double> FNumber;
    std::optional<unsigned> IsoSensitivity;
    std::optional<TWhiteBalance> WhiteBalance;
    std::optional<std::string> Make;
    std::optional<std::string> Model;
    std::optional<int> Orientation;              // 1 to 8 as stored; the decoded image already honours it
    std::optional<std::string> DateTimeOriginal; // "YYYY:MM:DD HH:MM:SS" as the camera wrote it

    bool operator==(const TPhotoExif&) const = default;
};

// The fields from a TIFF structure: the body of a JPEG file's "Exif" APP1 segment (after its six
// byte header), or a whole TIFF file, whose first directory and its EXIF directory hold the same
// tags. Fields that are absent, malformed or outside their range stay empty; nothing is read
// outside `tiff`.
TPhotoExif ReadExifFromTiffStructure(std::string_view tiff);
