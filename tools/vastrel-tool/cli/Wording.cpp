#include "tools/vastrel-tool/cli/Wording.h"

std::string SpokenList(const std::vector<std::string>& items, const std::string& lastJoin)
{
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) list += i + 1 == items.size() ? " " + lastJoin + " " : ", ";
        list += items[i];
    }
    return list;
}

std::string CountWord(int count)
{
    constexpr const char* words[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"};
    return count >= 0 && count < static_cast<int>(std::size(words)) ? words[count] : std::to_string(count);
}

std::string Padded(std::string text, std::size_t width, bool right)
{
    if (text.size() >= width) return text;
    const std::string padding(width - text.size(), ' ');
    return right ? padding + text : text + padding;
}

std::string Percent(double fraction) { return Printed("%.2g %%", fraction * 100); }
