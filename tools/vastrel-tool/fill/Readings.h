// Readings of a display: the luminance of one channel shown alone at one level, from an
// ArgyllCMS CGATS file (.ti3) or from a CSV file of the form "channel,level,Y" as a spreadsheet
// saves it.
#pragma once

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/fill/CgatsTable.h"

#include <optional>
#include <string>
#include <vector>

struct TChannelReading {
    TChannel Channel = TChannel::R;
    double Level = 0; // 0 to 255; a CGATS device value of 0 to 100 scaled, so not always whole
    double Y = 0;     // luminance in the file's unit
};

struct TReadingsResult {
    std::optional<std::vector<TChannelReading>> Readings;
    std::string Error; // why the text holds no readings, when Readings is empty
};

// CGATS: any table with the fields RGB_R, RGB_G, RGB_B (0 to 100) and XYZ_Y. A patch with two
// channels at 0 is a reading of the third; black (all at 0) is the level 0 of every channel;
// other patches are no single channel and are passed over. Readings that ArgyllCMS normalised
// to a white of Y = 100 are scaled back to the absolute luminance it recorded, since white
// itself changes with the angle.
TReadingsResult ReadingsFromCgats(const std::string& text);

// The absolute luminance of ArgyllCMS's white where it normalised the table's readings to Y = 100:
// what the readings are multiplied by, over 100, to give them back their own scale.
std::optional<double> NormalisedWhite(const TCgatsTable& table);

// CSV: the header "channel,level,Y" in any letter case, then one reading a line: R, G or B, a
// whole level 0 to 255 and a number. The header's separator, a comma, a semicolon or a tab, holds
// for the whole file; where it is no comma, Y may have a decimal comma. Any cell may stand in
// double quotes. Blank lines and empty cells after the third are passed over.
TReadingsResult ReadingsFromCsv(const std::string& text);

// Either of the two: a CSV file by its header, a CGATS file by its BEGIN_DATA_FORMAT. Anything
// else is told what was found and what each form begins with.
TReadingsResult ReadingsFromText(const std::string& text);
