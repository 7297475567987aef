// How far two sRGB colours lie apart, by Little CMS: sRGB (IEC 61966-2-1) through the D50
// connection space to CIELAB for CIEDE2000; and where they lie in the CIE 1976 UCS chromaticity
// diagram as the display emits them, with its own D65 white.
#pragma once

#include "vcl/Types.h"

#include <array>
#include <memory>
#include <optional>

struct TXyz {
    double X = 0, Y = 0, Z = 0;
};

struct TLab {
    double L = 0, a = 0, b = 0;
};

// CIE 1976 UCS chromaticity coordinates.
struct TUcsChromaticity {
    double u = 0, v = 0;
};

// CIEDE2000 with the parametric factors kL = kC = kH = 1.
double DeltaE00(const TLab& first, const TLab& second);

// The distance between two chromaticities in the u', v' plane.
double DeltaUV(const TUcsChromaticity& first, const TUcsChromaticity& second);

// The transforms from 8-bit sRGB, made once and used for many colours (relative colorimetric,
// so sRGB white is L* 100 and lies on the D50 white point).
class TSrgbColorimetry {
public:
    TSrgbColorimetry();
    ~TSrgbColorimetry();
    TSrgbColorimetry(const TSrgbColorimetry&) = delete;
    TSrgbColorimetry& operator=(const TSrgbColorimetry&) = delete;

    TLab Lab(TColor color) const;
    // In the D50 connection space, white at Y 1.
    TXyz Xyz(TColor color) const;
    // CIELAB of a D50 XYZ, white at Y 1.
    static TLab LabOf(const TXyz& xyz);
    // As the display emits the colour: the connection space's D50 adaptation undone, so sRGB white
    // lies on D65 (u' 0.1978, v' 0.4683). None for black, which has no chromaticity.
    std::optional<TUcsChromaticity> Chromaticity(TColor color) const;

private:
    struct Transforms;
    std::unique_ptr<Transforms> transforms_;
    std::array<double, 9> unadapt_; // from the D50 connection space back to the light emitted, row by row
};
