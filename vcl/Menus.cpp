#include "vcl/Menus.h"

#include <cctype>
#include <set>

namespace {

char Upper(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

void AssignAmong(const std::vector<TMenuItem*>& siblings)
{
    std::set<char> taken;
    for (const TMenuItem* item : siblings) {
        const std::string& caption = item->Caption();
        const std::size_t marker = caption.find('&');
        if (marker != std::string::npos && marker + 1 < caption.size()) taken.insert(Upper(caption[marker + 1]));
    }
    for (TMenuItem* item : siblings) {
        std::string caption = item->Caption();
        if (item->IsLine() || caption.find('&') != std::string::npos) continue;
        for (std::size_t i = 0; i < caption.size(); ++i) {
            const char key = Upper(caption[i]);
            if (!std::isalnum(static_cast<unsigned char>(caption[i])) || taken.count(key)) continue;
            taken.insert(key);
            caption.insert(i, 1, '&');
            item->SetCaption(caption);
            break;
        }
    }
    for (const TMenuItem* item : siblings) AssignAmong(item->Items());
}

} // namespace

void AssignAccessKeys(TMainMenu& menu)
{
    AssignAmong(menu.Items());
}

std::string ShortCutToText(TShortCut shortCut)
{
    std::string text;
    if (shortCut & scCtrl) text += "Ctrl+";
    if (shortCut & scShift) text += "Shift+";
    if (shortCut & scAlt) text += "Alt+";
    const TKey key = ShortCutKey(shortCut);
    if (key >= vkF1 && key < vkF1 + 24) return text + "F" + std::to_string(key - vkF1 + 1);
    return text + static_cast<char>(key);
}
