// The whole picture of the main window, as one redraw makes it.
#pragma once

#include "picture/MeasuredDisc.h"

class TImage;

// The ring for the image's current size, then the measured disc over it; returns the disc's colour.
TColor DrawPicture(TImage& image, const TMeasuredSelection& selection, const TReadoutPanels& readouts);
