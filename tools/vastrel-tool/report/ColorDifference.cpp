#include "tools/vastrel-tool/report/ColorDifference.h"

#include <lcms2.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace {

struct ProfileCloser {
    void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter {
    void operator()(void* transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::unique_ptr<void, TransformDeleter>;

using Matrix = std::array<double, 9>; // row by row

// Doubles in and out, with no precalculated tables: every colour goes through the exact curves.
Transform MakeTransform(cmsHPROFILE from, cmsHPROFILE to, cmsUInt32Number outputFormat)
{
    Transform transform(cmsCreateTransform(from, TYPE_RGB_DBL, to, outputFormat, INTENT_RELATIVE_COLORIMETRIC,
                                           cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE));
    if (!transform) throw std::runtime_error("Little CMS cannot make the sRGB transforms");
    return transform;
}

Matrix Inverse(const Matrix& m)
{
    const auto at = [&](int row, int column) { return m[static_cast<std::size_t>(row * 3 + column)]; };
    Matrix inverse{};
    // The adjugate over the determinant: each entry the cofactor of its transposed place.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const int r1 = (column + 1) % 3, r2 = (column + 2) % 3, c1 = (row + 1) % 3, c2 = (row + 2) % 3;
            inverse[static_cast<std::size_t>(row * 3 + column)] = at(r1, c1) * at(r2, c2) - at(r1, c2) * at(r2, c1);
        }
    const double determinant = at(0, 0) * inverse[0] + at(0, 1) * inverse[3] + at(0, 2) * inverse[6];
    for (double& entry : inverse) entry /= determinant;
    return inverse;
}

std::array<double, 3> Channels(TColor color)
{
    return {GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0};
}

} // namespace

struct TSrgbColorimetry::Transforms {
    Transform ToXyz;
};

TSrgbColorimetry::TSrgbColorimetry()
{
    const Profile srgb(cmsCreate_sRGBProfile());
    const Profile xyz(cmsCreateXYZProfile()); // D50
    if (!srgb || !xyz) throw std::runtime_error("Little CMS cannot make the sRGB and XYZ profiles");
    // The profile carries the matrix that took its D65 colours to D50 (its chromatic adaptation tag);
    // undoing it gives the XYZ of the light the display emits.
    const auto* adaptation = static_cast<const double*>(cmsReadTag(srgb.get(), cmsSigChromaticAdaptationTag));
    if (!adaptation) throw std::runtime_error("Little CMS's sRGB profile has no chromatic adaptation");
    unadapt_ = Inverse(*reinterpret_cast<const Matrix*>(adaptation));
    transforms_ = std::make_unique<Transforms>(Transforms{MakeTransform(srgb.get(), xyz.get(), TYPE_XYZ_DBL)});
}

TSrgbColorimetry::~TSrgbColorimetry() = default;

TLab TSrgbColorimetry::Lab(TColor color) const { return LabOf(Xyz(color)); }

TXyz TSrgbColorimetry::Xyz(TColor color) const
{
    const std::array<double, 3> rgb = Channels(color);
    cmsCIEXYZ xyz{};
    cmsDoTransform(transforms_->ToXyz.get(), rgb.data(), &xyz, 1);
    return {xyz.X, xyz.Y, xyz.Z};
}

TLab TSrgbColorimetry::LabOf(const TXyz& xyz)
{
    const cmsCIEXYZ value{xyz.X, xyz.Y, xyz.Z};
    cmsCIELab lab{};
    cmsXYZ2Lab(cmsD50_XYZ(), &lab, &value);
    return {lab.L, lab.a, lab.b};
}

std::optional<TUcsChromaticity> TSrgbColorimetry::Chromaticity(TColor color) const
{
    const TXyz adapted = Xyz(color);
    if (adapted.X + adapted.Y + adapted.Z <= 0) return std::nullopt;
    const Matrix& m = unadapt_;
    const cmsCIEXYZ xyz{m[0] * adapted.X + m[1] * adapted.Y + m[2] * adapted.Z, m[3] * adapted.X + m[4] * adapted.Y + m[5] * adapted.Z,
                        m[6] * adapted.X + m[7] * adapted.Y + m[8] * adapted.Z};
    cmsCIExyY xyY{};
    cmsXYZ2xyY(&xyY, &xyz);
    // CIE 1976 UCS from the chromaticity x, y (Little CMS has no u', v' of its own).
    const double denominator = -2 * xyY.x + 12 * xyY.y + 3;
    return TUcsChromaticity{4 * xyY.x / denominator, 9 * xyY.y / denominator};
}

double DeltaE00(const TLab& first, const TLab& second)
{
    const cmsCIELab a{first.L, first.a, first.b};
    const cmsCIELab b{second.L, second.a, second.b};
    return cmsCIE2000DeltaE(&a, &b, 1, 1, 1);
}

double DeltaUV(const TUcsChromaticity& first, const TUcsChromaticity& second)
{
    return std::hypot(first.u - second.u, first.v - second.v);
}
