// The report as one picture: a grid of patches (rows the pairs, columns the angles, each patch
// nominal | measured with its ΔE00 under it) above a plot of ΔE00 against the angle.
#pragma once

#include "tools/vastrel-tool/ColorShiftReport.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

// Where everything lies in the picture; fixed, whatever the numbers.
namespace ReportLayout {
QSize ImageSize();
QRect NominalHalf(int pairIndex, int angleIndex);
QRect MeasuredHalf(int pairIndex, int angleIndex);
QRect DeltaLabel(int pairIndex, int angleIndex);
QRect Chart();
} // namespace ReportLayout

// Needs the application object (the plot is drawn by Qt Charts).
QImage DrawReportPicture(const std::vector<TColorShift>& shifts, const QString& title);
