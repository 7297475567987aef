#include "tools/vastrel-tool/report/DisplayFigureColumns.h"

#include "tools/vastrel-tool/cli/Wording.h"

#include <algorithm>

namespace {

constexpr const char* AbsentFigure = "—";
constexpr const char* FromPrimariesMark = "*";

template <std::size_t Channel>
std::optional<double> Gamma(const TAngleFigures& figures)
{
    return figures.ChannelGamma[Channel];
}

std::optional<double> U(const std::optional<TUcsChromaticity>& uv)
{
    return uv ? std::optional<double>(uv->u) : std::nullopt;
}

std::optional<double> V(const std::optional<TUcsChromaticity>& uv)
{
    return uv ? std::optional<double>(uv->v) : std::nullopt;
}

template <std::size_t Channel>
std::optional<double> PrimaryU(const TAngleFigures& figures)
{
    return U(figures.PrimaryUv[Channel]);
}

template <std::size_t Channel>
std::optional<double> PrimaryV(const TAngleFigures& figures)
{
    return V(figures.PrimaryUv[Channel]);
}

} // namespace

const std::vector<TFigureColumn>& LuminanceColumns()
{
    static const std::vector<TFigureColumn> columns{
        {"White", "white_y", "%.2f", "%.4f", true, [](const TAngleFigures& f) { return f.White; }},
        {"Loss %", "white_loss_percent", "%.1f", "%.2f", true, [](const TAngleFigures& f) { return f.WhiteLossPercent; }},
        {"Black", "black_y", "%.4f", "%.6f", false, [](const TAngleFigures& f) { return f.Black; }},
        {"Rise", "black_rise", "%.2f", "%.4f", false, [](const TAngleFigures& f) { return f.BlackRise; }},
        {"Contrast", "contrast", "%.0f:1", "%.1f", true, [](const TAngleFigures& f) { return f.Contrast; }},
        {"Gamma R", "gamma_r", "%.2f", "%.3f", false, Gamma<0>},
        {"Gamma G", "gamma_g", "%.2f", "%.3f", false, Gamma<1>},
        {"Gamma B", "gamma_b", "%.2f", "%.3f", false, Gamma<2>},
        {"Gamma grey", "gamma_grey", "%.2f", "%.3f", false, [](const TAngleFigures& f) { return f.GreyGamma; }},
    };
    return columns;
}

const std::vector<TFigureColumn>& ChromaticityColumns()
{
    static const std::vector<TFigureColumn> columns{
        {"Red u'", "red_u", "%.4f", "%.6f", false, PrimaryU<0>},
        {"Red v'", "red_v", "%.4f", "%.6f", false, PrimaryV<0>},
        {"Green u'", "green_u", "%.4f", "%.6f", false, PrimaryU<1>},
        {"Green v'", "green_v", "%.4f", "%.6f", false, PrimaryV<1>},
        {"Blue u'", "blue_u", "%.4f", "%.6f", false, PrimaryU<2>},
        {"Blue v'", "blue_v", "%.4f", "%.6f", false, PrimaryV<2>},
        {"White u'", "white_u", "%.4f", "%.6f", true, [](const TAngleFigures& f) { return U(f.WhiteUv); }},
        {"White v'", "white_v", "%.4f", "%.6f", true, [](const TAngleFigures& f) { return V(f.WhiteUv); }},
        {"White Δu'v'", "white_delta_uv", "%.4f", "%.6f", true, [](const TAngleFigures& f) { return f.WhiteShiftUv; }},
    };
    return columns;
}

std::string LuminanceUnit(TLuminanceScale scale)
{
    switch (scale) {
    case TLuminanceScale::Absolute: return "cd/m²";
    case TLuminanceScale::Relative: return "relative";
    case TLuminanceScale::WhiteIs100: return "white=100";
    }
    return {};
}

std::string FigureText(const TFigureColumn& column, const TAngleFigures& figures)
{
    const std::optional<double> value = column.Value(figures);
    if (!value) return AbsentFigure;
    return Printed(column.TextFormat, *value) + (column.OfWhite && figures.WhiteFromPrimaries ? FromPrimariesMark : "");
}

std::vector<std::string> FigureNotes(const std::vector<TAngleFigures>& angles)
{
    std::vector<std::string> notes{
        "White and Black: Y of the patches 255 255 255 and 0 0 0. Loss: how much of the white at 0 degrees is lost; Rise: black over "
        "black at 0 degrees; both only between readings on one scale. Contrast: white over black.",
        "Gamma: the exponent of the luminance above black, least squares in logarithms over the levels from " +
            Printed("%.0f", GammaFitFrom * 100) + " % to " + Printed("%.0f", GammaFitTo * 100) +
            " % of 255, for each channel alone and for the grey patches.",
        "u'v': CIE 1976 chromaticity straight from the measured XYZ, not adapted; Δu'v': the white's distance from its chromaticity at 0 degrees.",
    };
    if (std::ranges::any_of(angles, &TAngleFigures::WhiteFromPrimaries))
        notes.push_back(std::string(FromPrimariesMark) + ": no white patch; white is red, green and blue at 255 less twice black, as a display whose channels add gives it.");
    notes.push_back(std::string(AbsentFigure) + ": not measured: the readings hold no patch the figure needs, or no X and Z (CSV readings hold Y alone).");
    return notes;
}
