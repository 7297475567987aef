// The columns in which the text table and the CSV file write the display's figures, each figure's
// name and number formats spelt here once.
#pragma once

#include "tools/vastrel-tool/report/DisplayFigures.h"

#include <optional>
#include <string>
#include <vector>

struct TFigureColumn {
    std::string Heading;    // the text table's
    std::string CsvName;
    const char* TextFormat; // printf formats of the number
    const char* CsvFormat;
    bool OfWhite;           // taken from the white, so from the primaries where it is
    std::optional<double> (*Value)(const TAngleFigures& figures);
};

// The luminances, the contrast and the gammas.
const std::vector<TFigureColumn>& LuminanceColumns();
// The chromaticities and the white's shift.
const std::vector<TFigureColumn>& ChromaticityColumns();

// What a scale's Y is in, as both forms name it: "cd/m²", "relative" or "white=100".
std::string LuminanceUnit(TLuminanceScale scale);

// The figure as the table and the page show it: in the column's text format, marked "*" where it
// was taken from a white made of the primaries, or "—" where it is absent.
std::string FigureText(const TFigureColumn& column, const TAngleFigures& figures);

// What the figures are and what the marks mean, a sentence or two each, for under the table.
std::vector<std::string> FigureNotes(const std::vector<TAngleFigures>& angles);
