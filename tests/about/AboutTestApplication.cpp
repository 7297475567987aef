/*
 * Starts the application's windows once for the test run and gives the tests ways to make, show
 * and read an About window. The global environment first redirects error boxes into a shared list,
 * so those raised while the two forms are made are kept too. Tests read and clear that list, which
 * otherwise keeps growing from one test to the next.
 */
#include "tests/about/AboutTestApplication.h"

#include "main/Main.h"
#include "tests/driver/TestDriver.h"
#include "tools/encipher/PswEncode.h"
#include "vcl/CodePage1251.h"
#include "vcl/Label.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<ShownErrorBox> shownErrorBoxes;

// Any fixed seed and discarded word: neither shows in the deciphered text.
constexpr std::uint32_t TestSeed = 0x0BADF00D;
constexpr std::uint32_t TestDiscarded = 0x12345678;

} // namespace

const std::vector<ShownErrorBox>& ErrorBoxes()
{
    return shownErrorBoxes;
}

void ClearErrorBoxes()
{
    shownErrorBoxes.clear();
}

TForm2* CreateAboutWindow(const TAboutTexts& texts)
{
    // Creation goes through Form2 itself, so the program's window is remembered here and put back
    // once the new one is noted in made.
    TForm2* const programWindow = Form2;
    SetAboutTexts(texts);
    Application->CreateForm(Form2);
    SetAboutTexts(AboutTexts);
    TForm2* const made = Form2;
    Form2 = programWindow;
    return made;
}

std::string Enciphered(const std::string& bytes)
{
    return PswEncode(PswKey, bytes, TestSeed, TestDiscarded);
}

std::string EncipheredUtf8(const std::string& utf8)
{
    return Enciphered(Utf8ToCodePage1251(utf8).value());
}

std::vector<TLabel*> LinesOf(TForm2& form)
{
    std::vector<TLabel*> lines;
    for (TComponent* component : form.Components())
        if (auto* label = dynamic_cast<TLabel*>(component)) lines.push_back(label);
    // A stable sort leaves labels with the same Top in component order.
    std::stable_sort(lines.begin(), lines.end(), [](const TLabel* a, const TLabel* b) { return a->Top() < b->Top(); });
    return lines;
}

TBitmap ClientPixels(TForm2& form)
{
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has one
    // to return.
    EXPECT_TRUE(ShowAndWait(form));
    const TBitmap pixels = Snapshot(form);
    form.Close();
    return pixels;
}

namespace {

// Starts the application's windows as the program does, once for the whole run, and catches
// the error boxes.
class ProgramStart : public testing::Environment {
public:
    void SetUp() override
    {
        Application->ErrorBox = [](const std::string& title, const std::string& text) {
            shownErrorBoxes.push_back({title, text});
        };
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
    }
};

// Registered during static initialisation, ahead of the first test; googletest owns the object and
// deletes it.
[[maybe_unused]] testing::Environment* const programStart = testing::AddGlobalTestEnvironment(new ProgramStart);

} // namespace
