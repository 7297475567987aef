#include "tools/vastrel-tool/report/HtmlText.h"

#include "tools/vastrel-tool/report/Base64.h"

std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string ChartImage(const TPageChart& chart, const std::string& alt)
{
    return "<img src=\"data:image/png;base64," + Base64(chart.Png) + "\" width=\"" + std::to_string(chart.Size.Width) + "\" height=\"" +
           std::to_string(chart.Size.Height) + "\" alt=\"" + Escaped(alt) + "\">";
}

std::string ScrollHint()
{
    return "<p class=\"scroll-hint\">The table is wider than the screen: swipe it sideways.</p>";
}
