// The ring's arithmetic runs in 80-bit extended precision and rounds half to even, so that
// every picture size gives the same swatch positions, ties included, on every build.
#include "picture/RingGeometry.h"

#include "picture/ColorPairs.h"

#include <algorithm>
#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the ring's pixels depend on long double being the 80-bit extended format");

namespace {

using Extended = long double;

constexpr Extended RingFactor = 0.8L;
constexpr Extended DiscFactor = 0.55L;
constexpr Extended SwatchFactor = 0.27L;
constexpr Extended SwatchStep = 3.14159265358979323846264338327950288L / 6; // pi/6

// Round to the nearest integer, a tie going to the even neighbour. rintl rounds in the current
// mode, which is the default, to nearest even; unlike nearbyintl it need not save and restore the
// floating-point environment, which costs more than the rest of a swatch's arithmetic.
std::int32_t RoundHalfEven(Extended value)
{
    return static_cast<std::int32_t>(std::rintl(value));
}

// twice / 2 rounded half to even. The swatch's edges lie half its size from its integer centre,
// so they are whole or halves: in integers they come out as the extended rounding gives them,
// without its cost.
std::int32_t HalfRoundedHalfEven(std::int64_t twice)
{
    const std::int64_t below = twice >= 0 ? twice / 2 : -((1 - twice) / 2); // floor(twice / 2)
    if (twice % 2 == 0 || below % 2 == 0) return static_cast<std::int32_t>(below);
    return static_cast<std::int32_t>(below + 1); // a tie goes to the even neighbour
}

struct SineAndCosine {
    Extended Sine;
    Extended Cosine;
};

// The sine and cosine of each swatch's angle, the same for every picture: the angle is kept as a
// double, as the swatch loop stores it, before they are taken in extended precision.
const std::array<SineAndCosine, SwatchCount>& SwatchAngles()
{
    static const std::array<SineAndCosine, SwatchCount> angles = [] {
        std::array<SineAndCosine, SwatchCount> table;
        for (int index = 0; index < SwatchCount; ++index) {
            const double theta = static_cast<double>(index * SwatchStep);
            table[static_cast<std::size_t>(index)] = {std::sin(Extended(theta)), std::cos(Extended(theta))};
        }
        return table;
    }();
    return angles;
}

} // namespace

const std::array<TSwatchStyle, SwatchCount> SwatchTable = {{
    {ColorPairs[5].Nominal, true}, // " red-yellow"
    {RGB(255, 255, 0), false},     // yellow
    {ColorPairs[0].Nominal, true}, // " yellow-green"
    {RGB(0, 255, 0), false},       // green
    {ColorPairs[1].Nominal, true}, // " green-cian"
    {RGB(0, 255, 255), false},     // cyan
    {ColorPairs[2].Nominal, true}, // " cian-blue"
    {RGB(0, 0, 255), false},       // blue
    {ColorPairs[3].Nominal, true}, // " blue-purple"
    {RGB(255, 0, 255), false},     // magenta
    {ColorPairs[4].Nominal, true}, // " purple-red"
    {RGB(255, 0, 0), false},       // red
}};

TRingGeometry RingGeometryFor(std::int32_t width, std::int32_t height)
{
    TRingGeometry g;
    g.CenterX = RoundHalfEven(Extended(width) / 2);
    g.CenterY = RoundHalfEven(Extended(height) / 2);
    const Extended m = std::min(g.CenterX, g.CenterY);
    g.RingRadius = RoundHalfEven(m * RingFactor);
    g.DiscRadius = RoundHalfEven(m * DiscFactor);
    g.SwatchSize = RoundHalfEven(m * SwatchFactor);
    return g;
}

TSwatchPlace SwatchPlace(const TRingGeometry& g, int index)
{
    const SineAndCosine& angle = SwatchAngles().at(static_cast<std::size_t>(index));
    TSwatchPlace place;
    place.dy = RoundHalfEven(angle.Sine * g.RingRadius);
    place.dx = RoundHalfEven(angle.Cosine * g.RingRadius);
    const std::int64_t x = std::int64_t(g.CenterX) + place.dx;
    const std::int64_t y = std::int64_t(g.CenterY) - place.dy;
    const std::int64_t size = g.SwatchSize;
    place.Rect = {HalfRoundedHalfEven(2 * x - size), HalfRoundedHalfEven(2 * y - size), HalfRoundedHalfEven(2 * x + size),
                  HalfRoundedHalfEven(2 * y + size)};
    return place;
}
