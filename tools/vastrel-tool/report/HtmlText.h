// Text as it stands in a web page's content or in an attribute's quotes.
#pragma once

#include "tools/vastrel-tool/report/ChartPicture.h"

#include <string>

// '&', '<', '>' and '"' as the character references that show them.
std::string Escaped(const std::string& text);

// Above a table that may be wider than a phone's screen, shown there alone: that it scrolls.
std::string ScrollHint();

// The chart as an image of the size it was drawn for, never wider than the page.
std::string ChartImage(const TPageChart& chart, const std::string& alt);
