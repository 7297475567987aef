// The About window: the logo and five lines of text that exist only enciphered and are deciphered
// when the window is created.
#pragma once

#include "vcl/Forms.h"

#include <array>
#include <cstdint>
#include <string>

class TImage;

// The constructor is made by the build from About.ui, which places the logo and binds FormCreate.
class TForm2 : public TForm {
public:
    TForm2();

    TImage* Image1;

    void FormCreate(TObject* Sender);
};

extern TForm2* Form2;

// The key of the five lines; it only keeps the texts out of plain sight.
extern const std::uint32_t PswKey;

// The enciphered texts of the five lines, top to bottom.
using TAboutTexts = std::array<std::string, 5>;
extern const TAboutTexts AboutTexts;

// Puts other enciphered texts in place of AboutTexts for windows created from now on, so that
// tests can show what a faulty text does.
void SetAboutTexts(const TAboutTexts& texts);
