// The application icon: a grey desktop monitor whose screen holds a hue wheel fading to white
// towards its edge, drawn at any square size.
#pragma once

#include <QImage>

// The icon at size x size pixels, 32-bit with transparency (premultiplied alpha is resolved:
// the image is QImage::Format_ARGB32). Sizes from 16 up; small sizes snap edges to whole pixels.
QImage DrawMonitorIcon(int size);
