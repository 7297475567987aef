#include "picture/MeasuredDisc.h"

#include "picture/GradationLevels.h"
#include "vcl/Graphics.h"
#include "vcl/Panel.h"
#include "vcl/SysUtils.h"

TColor ShowMeasuredColor(TCanvas& canvas, const TRingGeometry& geometry, const TMeasuredSelection& selection,
                         const TReadoutPanels& readouts)
{
    const std::string suffix = AngleSuffix(selection.AngleIndex);
    const TGradationLevels levels = ReadGradationLevels(selection.MeasurementFile, suffix);
    const TColor color = MeasuredColor(selection.PairIndex, levels);

    canvas.Brush.Color = color;
    readouts.Red.SetCaption(IntToStr(GetRValue(color)));
    readouts.Green.SetCaption(IntToStr(GetGValue(color)));
    readouts.Blue.SetCaption(IntToStr(GetBValue(color)));

    const TRingGeometry& g = geometry;
    canvas.Ellipse(g.CenterX - g.DiscRadius, g.CenterY - g.DiscRadius, g.CenterX + g.DiscRadius, g.CenterY + g.DiscRadius);
    return color;
}
