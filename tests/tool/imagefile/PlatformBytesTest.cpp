// The same bytes and pixels in every build: what the encoders write and what the decoder makes of
// it, as checksums that the Linux build and the Windows build under Wine both compare with. A
// change here means the two builds (or two library versions) no longer agree.
#include "tools/vastrel-tool/imagefile/PhotoFile.h"
#include "tools/vastrel-tool/imagefile/PngWrite.h"

#include "PhotoEncoders.h"
#include "TestPictures.h"

#include <gtest/gtest.h>

namespace {

TPhotoExif CameraFields()
{
    TPhotoExif exif;
    exif.ExposureTime = 1.0 / 60;
    exif.FNumber = 4;
    exif.IsoSensitivity = 200;
    exif.WhiteBalance = TWhiteBalance::Manual;
    exif.Make = "Maker";
    exif.Model = "Camera 7";
    exif.Orientation = 6;
    return exif;
}

std::uint64_t DecodedChecksum(const std::string& bytes)
{
    TPhoto photo;
    EXPECT_EQ(ReadPhotoBytes(bytes, photo), std::nullopt);
    return Checksum(photo.Rgb);
}

struct TCase {
    const char* Name;
    std::string Bytes;
    std::uint64_t File;
    std::uint64_t Pixels;
};

} // namespace

TEST(PlatformBytes, EncodedFilesAndDecodedPixelsMatchTheRecord)
{
    const TRgb8Image smooth = SmoothImage(48, 40);
    TJpegOptions progressive;
    progressive.Progressive = true;
    progressive.Quality = 85;
    TTiffOptions deflate;
    deflate.Orientation = 8;
    const TCase cases[] = {
        {"JPEG 4:2:0 with EXIF", EncodeJpeg(smooth, 90, CameraFields()), 0x4C2BA654A7FDB091u, 0x9F41C17A61CCDC5Bu},
        {"progressive JPEG", EncodeJpeg(AsTestImage(smooth), progressive), 0xF82548171A2A29AAu, 0x58AC69CD303CBF9Cu},
        {"16-bit deflate TIFF", EncodeTiff(DistinctImage(33, 20, 3, 65535), deflate), 0x2C8B0C99CB59E2A5u, 0x8FC041BB284CACE1u},
        {"16-bit PNG", EncodePng(DistinctImage(33, 20, 3, 65535), TPngColour::Rgb, 16), 0x0B9C96EE93D190F7u, 0xB9C18E06EE146F01u},
        {"8-bit PNG as written for frames", PngBytes(smooth), 0xE19B8D50DF238460u, 0x3FD15E03D1D0FE65u},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Checksum(c.Bytes), c.File) << c.Name << ": the file's bytes";
        EXPECT_EQ(DecodedChecksum(c.Bytes), c.Pixels) << c.Name << ": the decoded pixels";
    }
}
