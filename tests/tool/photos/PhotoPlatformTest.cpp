// The same photos and the same readings in every build: the simulator's pixels and the reader's
// corners and samples, bit for bit, as checksums that the Linux build and the Windows build under
// Wine both compare with. A change here means the two no longer agree (or the models changed).
#include "tools/vastrel-tool/photos/PhotoFrameReader.h"

#include "tests/tool/photos/simulator/PhotoSimulator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// FNV-1a over the bytes.
class TChecksum {
public:
    void Add(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001B3ull;
    }
    void Add(double x)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        Add(&bits, sizeof bits);
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325ull;
};

std::uint64_t ReadingChecksum(const TFoundFrame& frame)
{
    TChecksum sum;
    for (const TPhotoPoint& p : frame.Corners) sum.Add(p.X), sum.Add(p.Y);
    for (const double v : frame.Area) sum.Add(v);
    for (const double v : frame.ReferenceBar) sum.Add(v);
    sum.Add(static_cast<double>(frame.SampledPixels));
    return sum.Value();
}

struct TPlatformCase {
    const char* Name;
    TShot Shot;
    const TDisplayModel* Display;
    const TCameraModel* Camera;
    std::uint64_t Pixels, Reading;
};

TEST(PhotoPlatform, TheSamePhotosAndReadingsEverywhere)
{
    const TPlatformCase cases[] = {
        {"8 bits, 50 degrees, rolled", {.PhotoWidth = 400, .PhotoHeight = 300, .HorizontalDegrees = 50, .RollDegrees = 17, .Bits = 8, .Seed = 7},
         &TnLikeDisplay, &CameraA, 6484167097780842094ull, 9084563732795509758ull},
        {"16 bits, 70 degrees from below", {.PhotoWidth = 400, .PhotoHeight = 300, .VerticalDegrees = -70, .Bits = 16, .Seed = 8},
         &VaLikeDisplay, &CameraB, 9043052239454788491ull, 15347001193798826145ull},
    };
    for (const TPlatformCase& c : cases) {
        const TSimulatedPhoto photo = PhotographFrame({{77, photo_frame::TargetMark}, 150, 60, 220}, *c.Display, *c.Camera, c.Shot);
        TChecksum pixels;
        pixels.Add(photo.Rgb.data(), photo.Rgb.size() * sizeof(std::uint16_t));
        const TPhotoFrameReading reading = ReadPhotoFrame(photo.View());
        ASSERT_TRUE(reading.Frame) << c.Name << ": " << reading.Problem;
        EXPECT_EQ(pixels.Value(), c.Pixels) << c.Name;
        EXPECT_EQ(ReadingChecksum(*reading.Frame), c.Reading) << c.Name;
    }
}

} // namespace
