// How the tool's messages and text tables put figures into words and columns.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// "a, b or c": the items with commas and the last joined by the word ("or", "and").
std::string SpokenList(const std::vector<std::string>& items, const std::string& lastJoin);

// A count as a word, "six"; from thirteen on in digits.
std::string CountWord(int count);

// The text filled with blanks to the width in bytes, on the right or (right) on the left; a text
// as wide or wider stays as it is.
std::string Padded(std::string text, std::size_t width, bool right = false);

// A fraction as a percentage of two digits: 0.213 as "21 %", 0.02 as "2 %".
std::string Percent(double fraction);

// The values through a printf format, in the C locale whatever the user's.
template <class... Values>
std::string Printed(const char* format, Values... values)
{
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}
