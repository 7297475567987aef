// The menu's access keys, which the window layer assigns alike on every platform, and shortcut texts.
#include "vcl/Menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Captions = std::vector<std::string>;

// The captions of a submenu after the keys are assigned.
Captions Assigned(const Captions& captions)
{
    TMainMenu menu(nullptr);
    auto* bar = new TMenuItem(&menu);
    bar->SetCaption("Bar");
    menu.Add(bar);
    for (const std::string& caption : captions) {
        auto* item = new TMenuItem(&menu);
        item->SetCaption(caption);
        bar->Add(item);
    }
    AssignAccessKeys(menu);
    Captions result;
    for (const TMenuItem* item : bar->Items()) result.push_back(item->Caption());
    return result;
}

} // namespace

TEST(AccessKeys, EachItemTakesTheFirstLetterStillFreeAmongItsSiblings)
{
    struct Row { Captions captions, assigned; };
    const Row rows[] = {
        {{"Help", "-", "About..."}, {"&Help", "-", "&About..."}},
        {{"Help", "Hide"}, {"&Help", "H&ide"}},
        {{"Open", "O&ther"}, {"&Open", "O&ther"}},   // a marked key is kept, and taken
        {{"Tab", "T&ab", "tab"}, {"&Tab", "T&ab", "ta&b"}}, // letters compare without case
        {{"...", "2 up"}, {"...", "&2 up"}},          // no letter or digit: no key
    };
    for (const Row& row : rows) EXPECT_EQ(Assigned(row.captions), row.assigned) << row.captions.front();
}

TEST(AccessKeys, TheBarAndEachSubmenuAreAssignedApart)
{
    TMainMenu menu(nullptr);
    auto* file = new TMenuItem(&menu);
    file->SetCaption("File");
    auto* exit = new TMenuItem(&menu);
    exit->SetCaption("Find");
    file->Add(exit);
    auto* format = new TMenuItem(&menu);
    format->SetCaption("Format");
    menu.Add(file);
    menu.Add(format);
    AssignAccessKeys(menu);
    EXPECT_EQ(file->Caption(), "&File");
    EXPECT_EQ(format->Caption(), "F&ormat");
    EXPECT_EQ(exit->Caption(), "&Find"); // its siblings are in the submenu only
}

TEST(ShortCut, ReadsAsThePlatformWritesIt)
{
    struct Row { TShortCut shortCut; std::string text; };
    const Row rows[] = {
        {scCtrl | 'Q', "Ctrl+Q"}, {vkF1, "F1"}, {vkF1 + 11, "F12"}, {scCtrl | scShift | 'S', "Ctrl+Shift+S"}, {scAlt | '4', "Alt+4"},
    };
    for (const Row& row : rows) EXPECT_EQ(ShortCutToText(row.shortCut), row.text);
}

TEST(AccessKeys, OnlyAsciiLettersAndDigitsBecomeKeysSoNoUtf8CharacterIsSplit)
{
    struct Row { Captions captions, assigned; };
    const Row rows[] = {
        {{"Öffnen", "Über"}, {"Ö&ffnen", "Ü&ber"}},
        {{"Файл", "Файл 2"}, {"Файл", "Файл &2"}},
        {{"Größe Ω", "Ωmega"}, {"&Größe Ω", "Ω&mega"}},
    };
    for (const Row& row : rows) EXPECT_EQ(Assigned(row.captions), row.assigned) << row.captions.front();
}
