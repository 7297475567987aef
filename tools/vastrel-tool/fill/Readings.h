// Readings of a display: the luminance of one channel shown alone at one level, and every patch
// read with its colour, from an ArgyllCMS CGATS file (.ti3) or from a CSV file of the form
// "channel,level,Y" as a spreadsheet saves it.
#pragma once

#include "picture/MeasurementFile.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct TChannelReading {
    TChannel Channel = TChannel::R;
    double Level = 0; // 0 to 255; a CGATS device value of 0 to 100 scaled, so not always whole
    double Y = 0;     // luminance in the file's unit
};

// A reading's patch, as readings of one patch are told together: the channel and the level to the
// hundredth, as a CGATS device value scaled to 0..255 is whole only to about six digits.
using TPatchKey = std::pair<TChannel, long long>;
inline TPatchKey PatchKeyOf(const TChannelReading& reading) { return {reading.Channel, std::llround(reading.Level * 100)}; }

// A patch as it was shown and read: any mixture of the channels, in the same unit as the readings.
struct TPatchReading {
    double R = 0, G = 0, B = 0; // 0 to 255, scaled as TChannelReading::Level
    double Y = 0;
    std::optional<double> X, Z; // where the file holds XYZ_X and XYZ_Z
};

// What a file's Y is measured in, which says what may be compared across files.
enum class TLuminanceScale {
    Absolute,   // cd/m²: a .ti3 normalised to Y = 100 and scaled back by its LUMINANCE_XYZ_CDM2, or one
                // that says NORMALIZED_TO_Y_100 NO
    Relative,   // the file's own unit, not known to be cd/m²: a CSV file, a .ti3 that names no normalisation
    WhiteIs100, // ArgyllCMS normalised the readings to a white of Y = 100 without recording that white's
                // luminance: they are relative to this file's own white, and no dimming survives
};

struct TReadingsResult {
    std::optional<std::vector<TChannelReading>> Readings;
    std::vector<TPatchReading> Patches; // every patch in the file's order, mixtures too
    TLuminanceScale Scale = TLuminanceScale::Relative;
    std::string Error; // why the text holds no readings, when Readings is empty
};

// CGATS: any table with the fields RGB_R, RGB_G, RGB_B (0 to 100) and XYZ_Y. A patch with two
// channels at 0 is a reading of the third; black (all at 0) is the level 0 of every channel;
// other patches are no single channel reading and are kept among the Patches only. Readings that
// ArgyllCMS normalised to a white of Y = 100 are scaled back to the absolute luminance it
// recorded (LUMINANCE_XYZ_CDM2), since white itself changes with the angle; without that record
// they stay relative to white.
TReadingsResult ReadingsFromCgats(const std::string& text);

// CSV: the header "channel,level,Y" in any letter case, then one reading a line: R, G or B, a
// whole level 0 to 255 and a number. The header's separator, a comma, a semicolon or a tab, holds
// for the whole file; where it is no comma, Y may have a decimal comma. Any cell may stand in
// double quotes. Blank lines and empty cells after the third are passed over. Each reading is
// also a patch of its channel alone.
TReadingsResult ReadingsFromCsv(const std::string& text);

// Either of the two, from a file's bytes as TextContentOf reads them (UTF-16 converted, a binary
// file named as such): a CSV file by its header, a CGATS file by its BEGIN_DATA_FORMAT. Anything
// else is told what was found and what each form begins with.
TReadingsResult ReadingsFromText(const std::string& text);

// The readings of one file at one viewing angle.
struct TAngleReadings {
    int Degrees = 0;    // 0, 10, ... 70
    std::string Source; // the file they came from, for the messages
    std::vector<TChannelReading> Readings;
    bool RelativeToWhite = false; // TReadingsResult::Scale is TLuminanceScale::WhiteIs100
    bool FromPhotos = false;      // Source is a photo or a folder of photos, Y a camera channel's value
};
