#pragma once

#include "vcl/Graphics.h"

#include <QIcon>

// An icon of every version of the picture, decoded only when someone first asks for one of its
// pictures or sizes. Setting it as a window's icon decodes nothing; a platform that shows no icons
// never pays for the decoding.
QIcon IconOnDemand(const TPictureResource& picture);
