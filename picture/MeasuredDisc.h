// The second half of every redraw: the measured colour of the chosen pair at the chosen
// angle, as a disc in the middle of the ring and as three readouts.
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

// Reads the angle's nine levels, paints the disc of the geometry's disc radius about its
// centre and writes the colour's red, green and blue values ("0" to "255") to the readouts.
// Expects the canvas as the ring leaves it: a solid brush and a pen that draws no line.
// Returns the colour painted.
TColor ShowMeasuredColor(TCanvas& canvas, const TRingGeometry& geometry, const TMeasuredSelection& selection,
                         const TReadoutPanels& readouts);
