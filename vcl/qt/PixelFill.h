// Opaque pixels written straight into an RGB32 image, without a painter: the painter fills a
// rectangle row by row through its span functions, which for a frame's narrow edges and the
// picture's small text cells costs several times the pixels themselves.
#pragma once

#include <QImage>

// Sets the pixels from x to x + width and from y to y + height (either way round) within the
// image to the colour, as QPainter::fillRect does with an opaque colour.
void FillOpaque(QImage& image, int x, int y, int width, int height, QRgb color);

// Copies the source's pixels into the image with the source's top-left corner at x, y, leaving
// out what falls outside the image.
void CopyPixels(QImage& image, int x, int y, const QImage& source);
