#include "vcl/qt/Keys.h"

#include <iterator>

namespace {

struct TKeyName {
    TKey Key;
    Qt::Key QtKey;
};

// Keys whose codes differ; letters and digits are their characters in both, and the function keys
// run in order in both.
constexpr TKeyName Named[] = {
    {vkBack, Qt::Key_Backspace}, {vkTab, Qt::Key_Tab},     {vkEscape, Qt::Key_Escape}, {vkSpace, Qt::Key_Space},
    {vkPrior, Qt::Key_PageUp},   {vkNext, Qt::Key_PageDown}, {vkLeft, Qt::Key_Left},     {vkUp, Qt::Key_Up},
    {vkRight, Qt::Key_Right},    {vkDown, Qt::Key_Down},
};

constexpr int FunctionKeys = 24;

bool IsLetterOrDigit(int code)
{
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

} // namespace

TKey KeyOfQt(int qtKey)
{
    for (const TKeyName& name : Named)
        if (name.QtKey == qtKey) return name.Key;
    if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + FunctionKeys) return static_cast<TKey>(vkF1 + (qtKey - Qt::Key_F1));
    return IsLetterOrDigit(qtKey) ? static_cast<TKey>(qtKey) : 0;
}

Qt::Key QtKeyOf(TKey key)
{
    for (const TKeyName& name : Named)
        if (name.Key == key) return name.QtKey;
    if (key >= vkF1 && key < vkF1 + FunctionKeys) return Qt::Key(Qt::Key_F1 + (key - vkF1));
    return Qt::Key(key);
}
