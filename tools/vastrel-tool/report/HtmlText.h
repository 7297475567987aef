// Text as it stands in a web page's content or in an attribute's quotes.
#pragma once

#include <string>

// '&', '<', '>' and '"' as the character references that show them.
std::string Escaped(const std::string& text);
