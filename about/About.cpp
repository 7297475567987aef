#include "about/About.h"

#include "decoder/QelPswCoderUnit.h"
#include "vcl/Label.h"

TForm2* Form2 = nullptr;

// Made with one run of the encipher tool, one argument per line, so that all five share one seed:
//   vastrel-encipher --key 0x7E1C4A93 --seed 0x4C434456 "LCD Vastrel 1.0" "Viewing-angle colour shift"
//     "of liquid-crystal displays" "Изменение цвета ЖК-дисплея с углом обзора"
//     "Copyright © 2026 the LCD Vastrel developers"
// The tool picks each discarded word at random, so another run prints other digits for the same lines.
const std::uint32_t PswKey = 0x7E1C4A93;

const TAboutTexts AboutTexts = {
    "5644434CE85370FB19E438111D78A6ABCE69E534177632",
    "5644434C064EBFA1E1B44D49AA9893E0450E7D44BD0DF89D0D8CC7CB397CB31CEA67",
    "5644434C750FD30C850DB968231A06589D1023D783079945C93CA611F6399F982B57",
    "5644434CC733D4177590BFECCB1FECCD9934EF49A17FAAAD6C2DFFCADD4192B79CFE7183E4E88577BB7DA6E25382389B30",
    "5644434C2AE6C07B2AF51AA49448B99FF375B4DE2810BABBDA9BCFC860C09540BAC39960C4969BAF2A37FA7667BC94EDA580EC",
};

namespace {

TAboutTexts currentTexts = AboutTexts;

// Three lines right of the logo, two below it, 21 pixels apart.
struct LinePlace {
    int Left;
    int Top;
};
constexpr std::array<LinePlace, 5> LinePlaces = {{{90, 7}, {90, 28}, {90, 49}, {10, 70}, {10, 91}}};

} // namespace

void SetAboutTexts(const TAboutTexts& texts)
{
    currentTexts = texts;
}

void TForm2::FormCreate(TObject*)
{
    Form2->SetColor(RGB(212, 208, 200));
    for (std::size_t line = 0; line < LinePlaces.size(); ++line) {
        auto* label = new TLabel(Form2);
        label->SetParent(Form2);
        label->SetLeft(LinePlaces[line].Left);
        label->SetTop(LinePlaces[line].Top);
        label->SetHeight(21);
        label->SetWidth(300);
        label->SetCaption(PswDecode(PswKey, currentTexts[line]));
        label->SetVisible(true);
    }
}
