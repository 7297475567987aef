// The EXIF fields as a camera writes them into a JPEG file's APP1 segment: "Exif", two NULs, then a
// little-endian TIFF structure whose first directory holds make, model, orientation and the place
// of the EXIF directory, which holds the exposure.
#pragma once

#include "tools/vastrel-tool/imagefile/PhotoExif.h"

#include <string>

// The segment's body (without the marker and length), empty when no field is set.
std::string ExifSegment(const TPhotoExif& exif);
