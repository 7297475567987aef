#include "tools/vastrel-tool/report/DisplayPatches.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/fill/CgatsTable.h"
#include "tools/vastrel-tool/fill/Readings.h"

#include <array>

namespace {

constexpr double CgatsFullScale = 100.0; // a .ti3's device values, and Y of the white it was normalised to

TLuminanceScale ScaleOf(const TCgatsTable& table)
{
    if (NormalisedWhite(table)) return TLuminanceScale::Absolute;
    const auto normalised = table.Keywords.find("NORMALIZED_TO_Y_100");
    if (normalised == table.Keywords.end()) return TLuminanceScale::Relative;
    return normalised->second == "YES" ? TLuminanceScale::WhiteIs100 : TLuminanceScale::Absolute;
}

// The table's patches, scaled back as fill scales them; fill's reader has already found every field
// it needs there and every value of them a number.
TDisplayPatches CgatsPatches(const TCgatsTable& table)
{
    const std::array<std::size_t, 4> rgbY{*table.FieldIndex("RGB_R"), *table.FieldIndex("RGB_G"), *table.FieldIndex("RGB_B"),
                                          *table.FieldIndex("XYZ_Y")};
    const std::optional<double> white = NormalisedWhite(table);
    const double scale = white ? *white / CgatsFullScale : 1.0;
    const auto tristimulus = [&](const std::vector<std::string>& set, const char* field) -> std::optional<double> {
        const auto column = table.FieldIndex(field);
        const auto value = column ? CgatsNumber(set[*column]) : std::nullopt;
        return value ? std::optional<double>(*value * scale) : std::nullopt;
    };

    TDisplayPatches patches{.Patches = {}, .Scale = ScaleOf(table)};
    for (const std::vector<std::string>& set : table.Sets) {
        const auto level = [&](std::size_t i) { return *CgatsNumber(set[rgbY[i]]) * NominalLevels.back() / CgatsFullScale; };
        patches.Patches.push_back({.R = level(0), .G = level(1), .B = level(2), .Y = *CgatsNumber(set[rgbY[3]]) * scale,
                                   .X = tristimulus(set, "XYZ_X"), .Z = tristimulus(set, "XYZ_Z")});
    }
    return patches;
}

TDisplayPatches CsvPatches(const std::vector<TChannelReading>& readings)
{
    TDisplayPatches patches{.Patches = {}, .Scale = TLuminanceScale::Relative};
    for (const TChannelReading& reading : readings) {
        TDisplayPatch patch{.Y = reading.Y};
        (reading.Channel == TChannel::R ? patch.R : reading.Channel == TChannel::G ? patch.G : patch.B) = reading.Level;
        patches.Patches.push_back(patch);
    }
    return patches;
}

} // namespace

TDisplayPatchesResult DisplayPatchesFrom(const std::string& text)
{
    TReadingsResult readings = ReadingsFromText(text);
    if (!readings.Readings) return {std::nullopt, readings.Error};
    // Fill's reader took the text as CGATS where it is a table with the readings' fields.
    const TCgatsResult read = ReadCgatsTable(text);
    const auto hasField = [&](const char* field) { return read.Table->FieldIndex(field).has_value(); };
    if (read.Table && hasField("RGB_R") && hasField("RGB_G") && hasField("RGB_B") && hasField("XYZ_Y")) return {CgatsPatches(*read.Table), {}};
    return {CsvPatches(*readings.Readings), {}};
}
