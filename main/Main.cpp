#include "main/Main.h"

#include "about/About.h"
#include "picture/ColorPairs.h"
#include "picture/GradationLevels.h"
#include "picture/HueRing.h"
#include "picture/MeasuredDisc.h"
#include "vcl/ShellApi.h"

TForm1* Form1 = nullptr;

TForm1::TForm1()
{
    setupUi(this);
}

void TForm1::FormCreate(TObject*)
{
    TPanel* const swatches[PairCount] = {Panel3, Panel4, Panel5, Panel6, Panel7, Panel8};
    for (int i = 0; i < PairCount; ++i) swatches[i]->setColor(ColorPairs[i].Nominal);
}

void TForm1::FormResize(TObject*)
{
    RedrawPicture();
}

void RedrawPicture()
{
    const TRingGeometry geometry = DrawHueRing(*Form1->Image1);
    ShowMeasuredColor(Form1->Image1->Canvas(), geometry,
                      {Form1->RadioGroup1->ItemIndex(), Form1->RadioGroup2->ItemIndex(), MeasurementFilePath()},
                      {*Form1->Panel9, *Form1->Panel10, *Form1->Panel11});
}

void TForm1::RadioGroup1Click(TObject*)
{
    Resize();
}

void TForm1::RadioGroup2Click(TObject*)
{
    Resize();
}

void TForm1::A1Click(TObject*)
{
    ShellExecute({"open", "Vastrel.chm", "1.htm", ""});
}

void TForm1::Exit1Click(TObject*)
{
    Close();
}

void TForm1::About2Click(TObject*)
{
    Form2->ShowModal();
}
