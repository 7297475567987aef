// Windows icon files: several square pictures of one icon in one file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

// The .ico file holding the images, each as a 32-bit bitmap with its alpha channel and the
// one-bit mask older readers use; images must be square, at most 256 pixels.
QByteArray EncodeIco(const std::vector<QImage>& images);
