// A display made from known numbers: each channel's luminance is black plus its peak times
// (L/255)^2.2, and at an angle the channel shows the level L as 255 * (L/255)^p would look
// straight on. Its readings, at the target's patches, as ArgyllCMS writes them and as CSV.
// The channels add: a patch of several is black plus each channel's light. At an angle the panel
// may also dim every patch alike (Dim) and each channel's light besides (ChannelDim), which
// shifts white's colour where they differ.
#pragma once

#include "tools/vastrel-tool/target/MeasuringTarget.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

struct TModelDisplay {
    double Gamma = 2.2;
    std::array<double, 3> Peak{21.26, 71.52, 7.22};
    double Black = 0.05;
    double Dim = 1;
    std::array<double, 3> ChannelDim{1, 1, 1};
    // The CIE 1931 xy of each channel's light and of black's: ITU-R BT.709's primaries and D65, as
    // the report's ChromaticityDiagram.cpp traces them.
    std::array<std::array<double, 2>, 3> PrimaryXy{{{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}}};
    std::array<double, 2> BlackXy{0.3127, 0.3290};

    // The light of one channel alone at the level, above black.
    double Light(std::size_t channel, double level, double power) const
    {
        return Dim * ChannelDim[channel] * Peak[channel] * std::pow(std::pow(level / 255.0, power), Gamma);
    }

    double Y(std::size_t channel, double level, double power) const
    {
        return Dim * Black + Light(channel, level, power);
    }

    // X, Y and Z of a patch of any levels.
    std::array<double, 3> Xyz(const std::array<int, 3>& rgb, const std::array<double, 3>& powers) const
    {
        std::array<double, 3> xyz = XyzOf(BlackXy, Dim * Black);
        for (std::size_t c = 0; c < 3; ++c) {
            const std::array<double, 3> light = XyzOf(PrimaryXy[c], Light(c, rgb[c], powers[c]));
            for (std::size_t i = 0; i < 3; ++i) xyz[i] += light[i];
        }
        return xyz;
    }

    // The level straight on that looks like the level at an angle of the given power.
    static double SeenLevel(double level, double power) { return 255.0 * std::pow(level / 255.0, power); }

    // A .ti3 as dispread or fakeread writes it of the whole target, its last patches (white and
    // grey, all three channels at once, which fill passes over) included; readings normalised to no
    // white; X and Z are only made up from Y, since fill reads Y alone.
    std::string Ti3(const std::array<double, 3>& powers) const
    {
        return Ti3Text({{255, 255, 255}, {MidGreyLevel, MidGreyLevel, MidGreyLevel}}, "", [&](const std::array<int, 3>& rgb, std::size_t) {
            const double y = Xyz(rgb, powers)[1];
            return std::array<double, 3>{y * 0.9, y, y * 1.1};
        });
    }

    // The same patches with the X and Z the chromaticities give, then the further patches (white,
    // greys) that the target may hold, under the keywords given (such as a normalisation).
    std::string MeasuredTi3(const std::array<double, 3>& powers, const std::vector<std::array<int, 3>>& further = {},
                            const std::string& keywords = "") const
    {
        return Ti3Text(further, keywords, [&](const std::array<int, 3>& rgb, std::size_t) { return Xyz(rgb, powers); });
    }

    // The same readings as CSV: black once for each channel.
    std::string Csv(const std::array<double, 3>& powers) const
    {
        std::string text = "channel,level,Y\n";
        for (std::size_t c = 0; c < 3; ++c) {
            for (const int level : TargetLevels())
                text += Printed("%c,%d,%.6g\n", "RGB"[c], level, level == 0 ? Dim * Black : Y(c, level, powers[c]));
        }
        return text;
    }

private:
    static std::array<double, 3> XyzOf(const std::array<double, 2>& xy, double y)
    {
        return {xy[0] / xy[1] * y, y, (1 - xy[0] - xy[1]) / xy[1] * y};
    }

    // The target's patches, black first, each channel alone at its levels, then the further ones;
    // xyzOf is given each patch and its one channel (3 for black and the further ones).
    template <class XyzOfPatch>
    static std::string Ti3Text(const std::vector<std::array<int, 3>>& further, const std::string& keywords,
                               const XyzOfPatch& xyzOf)
    {
        std::string data;
        int sets = 0;
        const auto add = [&](std::array<int, 3> rgb, std::size_t channel) {
            const std::array<double, 3> xyz = xyzOf(rgb, channel);
            data += Printed("%d %.6f %.6f %.6f %.6g %.6g %.6g\n", ++sets, rgb[0] / 2.55, rgb[1] / 2.55, rgb[2] / 2.55, xyz[0], xyz[1], xyz[2]);
        };
        add({0, 0, 0}, 3);
        for (std::size_t c = 0; c < 3; ++c) {
            for (const int level : TargetLevels()) {
                if (level == 0) continue;
                std::array<int, 3> rgb{};
                rgb[c] = level;
                add(rgb, c);
            }
        }
        for (const std::array<int, 3>& rgb : further) add(rgb, 3);
        return "CTI3   \n\nDESCRIPTOR \"Argyll Calibration Target chart information 3\"\nDEVICE_CLASS \"DISPLAY\"\n" + keywords +
               "COLOR_REP \"RGB_XYZ\"\n\nNUMBER_OF_FIELDS 7\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B XYZ_X XYZ_Y XYZ_Z \n"
               "END_DATA_FORMAT\n\nNUMBER_OF_SETS " + std::to_string(sets) + "\nBEGIN_DATA\n" + data + "END_DATA\n";
    }

    template <class... Values>
    static std::string Printed(const char* format, Values... values)
    {
        char text[160];
        std::snprintf(text, sizeof text, format, values...);
        return text;
    }
};
