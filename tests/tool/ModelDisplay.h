// A display made from known numbers: each channel's luminance is black plus its peak times
// (L/255)^2.2, and at an angle the channel shows the level L as 255 * (L/255)^p would look
// straight on. Its readings, at the target's patches, as ArgyllCMS writes them and as CSV.
#pragma once

#include "tools/vastrel-tool/target/MeasuringTarget.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

struct TModelDisplay {
    double Gamma = 2.2;
    std::array<double, 3> Peak{21.26, 71.52, 7.22};
    double Black = 0.05;

    double Y(std::size_t channel, double level, double power) const
    {
        return Black + Peak[channel] * std::pow(std::pow(level / 255.0, power), Gamma);
    }

    // The level straight on that looks like the level at an angle of the given power.
    static double SeenLevel(double level, double power) { return 255.0 * std::pow(level / 255.0, power); }

    // A .ti3 as dispread or fakeread writes it, readings normalised to no white.
    std::string Ti3(const std::array<double, 3>& powers) const
    {
        std::string data;
        int sets = 0;
        const auto add = [&](std::array<int, 3> rgb, double y) {
            data += Printed("%d %.6f %.6f %.6f %.6g %.6g %.6g\n", ++sets, rgb[0] / 2.55, rgb[1] / 2.55, rgb[2] / 2.55, y * 0.9, y, y * 1.1);
        };
        add({0, 0, 0}, Black);
        for (std::size_t c = 0; c < 3; ++c) {
            for (const int level : TargetLevels()) {
                if (level == 0) continue;
                std::array<int, 3> rgb{};
                rgb[c] = level;
                add(rgb, Y(c, level, powers[c]));
            }
        }
        // The target's last patches, all three channels at once, which fill passes over.
        for (const int level : {255, MidGreyLevel}) {
            double y = Black;
            for (std::size_t c = 0; c < 3; ++c) y += Y(c, level, powers[c]) - Black;
            add({level, level, level}, y);
        }
        return "CTI3   \n\nDESCRIPTOR \"Argyll Calibration Target chart information 3\"\nDEVICE_CLASS \"DISPLAY\"\n"
               "COLOR_REP \"RGB_XYZ\"\n\nNUMBER_OF_FIELDS 7\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B XYZ_X XYZ_Y XYZ_Z \n"
               "END_DATA_FORMAT\n\nNUMBER_OF_SETS " + std::to_string(sets) + "\nBEGIN_DATA\n" + data + "END_DATA\n";
    }

    // The same readings as CSV: black once for each channel.
    std::string Csv(const std::array<double, 3>& powers) const
    {
        std::string text = "channel,level,Y\n";
        for (std::size_t c = 0; c < 3; ++c) {
            for (const int level : TargetLevels())
                text += Printed("%c,%d,%.6g\n", "RGB"[c], level, level == 0 ? Black : Y(c, level, powers[c]));
        }
        return text;
    }

private:
    template <class... Values>
    static std::string Printed(const char* format, Values... values)
    {
        char text[160];
        std::snprintf(text, sizeof text, format, values...);
        return text;
    }
};
