// What the About window's tests share: the windows started as the program starts them (main
// window, then the About window), the error boxes shown, and windows made from other texts.
#pragma once

#include "about/About.h"
#include "vcl/Graphics.h"

#include <string>
#include <vector>

struct ShownErrorBox {
    std::string title;
    std::string text;
};

// Every error box shown since the last ClearErrorBoxes(), instead of on the screen.
const std::vector<ShownErrorBox>& ErrorBoxes();
void ClearErrorBoxes();

// A new About window made as the application makes it, from the given enciphered texts. Form2
// refers to it while it is made; afterwards Form2 and the texts are the program's again.
TForm2* CreateAboutWindow(const TAboutTexts& texts);

// The enciphered form of single-byte text under PswKey, as vastrel-encipher writes it.
std::string Enciphered(const std::string& bytes);
// The same for a UTF-8 text, written in code page 1251 first.
std::string EncipheredUtf8(const std::string& utf8);

// The labels of a window, top to bottom.
std::vector<class TLabel*> LinesOf(TForm2& form);

// What the window shows on the screen, client area only, with its designed controls and lines.
TBitmap ClientPixels(TForm2& form);

constexpr TColor WindowGrey = RGB(212, 208, 200);
