// The layer's keys (virtual-key codes) as Qt names them, both ways, in one table.
#pragma once

#include "vcl/Types.h"

#include <Qt>

// The key Qt reports, or 0 for one the layer has no code for.
TKey KeyOfQt(int qtKey);
Qt::Key QtKeyOf(TKey key);
