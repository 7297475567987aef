// The values the commands take and name on their command lines: a colour pair, a viewing angle
// and a number, each read one way, and the lists of them as the help and the messages spell them,
// taken from the measurement file's own tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The whole text as a decimal number without sign.
std::optional<int> ParseWholeNumber(std::string_view text);

// The whole text as a finite number, in the C locale whatever the user's ("1.5", "3e-2").
std::optional<double> ParseNumber(std::string_view text);

// A size given as "WxH" (or "WXH"): two whole numbers, each from smallest to largest.
struct TWidthByHeight {
    int Width = 0;
    int Height = 0;
};
std::optional<TWidthByHeight> ParseWidthByHeight(std::string_view text, int smallest, int largest);

// The pair selector's index, or an item's text with or without its leading blank, in any letter
// case ("yellow-green", " Yellow-Green").
std::optional<int> ParsePair(std::string_view text);

// The angle selector's index for a viewing angle in degrees ("30").
std::optional<int> ParseAngle(std::string_view text);

// A file of readings at a viewing angle, as --reading names it: "30=readings.ti3", the file's
// name everything after the first '=' and not empty.
struct TAngleFile {
    int Degrees = 0;
    std::string Path;
};
std::optional<TAngleFile> ParseAngleFile(std::string_view text);

// A pair's name without the selector's leading blank: "yellow-green".
std::string PairLabel(int pairIndex);

// "yellow-green, green-cian, ... or red-yellow".
std::string PairNameList();
// "0, 10, 20, 30, 40, 50, 60 or 70".
std::string AngleList();
// "0, 10, ... 70".
std::string AngleSeries();
// Some of the angles, by their indices, each followed by the unit: "0, 20, 40 and 60", or with
// "°" "0°, 20°, 40° and 60°".
std::string AngleListOf(const std::vector<int>& angleIndices, const std::string& unit = "");
// The first to the last of some angles, by their indices in order, each followed by the unit:
// "0° to 60°"; a single one, "20°"; none, "no angle".
std::string AngleSpanOf(const std::vector<int>& angleIndices, const std::string& unit = "");
// "0 to 70 degrees in steps of 10".
std::string AngleRange();
// "50, 150 and 255".
std::string NominalLevelList();
