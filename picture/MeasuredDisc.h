// The measured colour of the chosen pair at the chosen angle, shown as a disc in the middle of the
// ring and as three readouts.
#pragma once

#include "picture/RingGeometry.h"

#include <string>

class TCanvas;
class TPanel;

struct TMeasuredSelection {
    int PairIndex = 0;           // item of the colour selector, " yellow-green" first
    int AngleIndex = 0;          // item of the angle selector, " 0   degree" first
    std::string MeasurementFile; // read afresh on every call
};

struct TReadoutPanels {
    TPanel& Red;
    TPanel& Green;
    TPanel& Blue;
};

// The colour the chosen pair takes at the chosen angle, from the angle's nine levels read afresh
// from the selection's measurement file.
TColor MeasuredSelectionColor(const TMeasuredSelection& selection);

// Paints the disc of the geometry's disc radius about its centre in the colour and writes its red,
// green and blue values ("0" to "255") to the readouts. Expects the canvas as the ring leaves it:
// a solid brush and a pen that draws no line.
void ShowMeasuredColor(TCanvas& canvas, const TRingGeometry& geometry, TColor color, const TReadoutPanels& readouts);
