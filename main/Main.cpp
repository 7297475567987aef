#include "main/Main.h"

#include "about/About.h"
#include "picture/HueRing.h"
#include "vcl/Paths.h"
#include "vcl/ShellApi.h"
#include "vcl/SysUtils.h"

TForm1* Form1 = nullptr;

TForm1::TForm1()
{
    setupUi(this);
}

void TForm1::FormCreate(TObject*)
{
    Panel3->setColor(RGB(150, 255, 50));
    Panel4->setColor(RGB(50, 255, 150));
    Panel5->setColor(RGB(50, 150, 255));
    Panel6->setColor(RGB(150, 50, 255));
    Panel7->setColor(RGB(255, 50, 150));
    Panel8->setColor(RGB(255, 150, 50));
}

void TForm1::FormResize(TObject*)
{
    RedrawPicture();
}

void RedrawPicture()
{
    DrawHueRing(*Form1->Image1);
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
    // The document is looked up in the working folder; a launcher on the desktop starts the program
    // in the home folder, so the copy beside the program stands in when the working folder has none.
    const std::string programFolder = ExtractFilePath(ExeFileName());
    std::string document = "Vastrel.chm";
    if (!FileExists(document) && FileExists(programFolder + document)) document = programFolder + document;
    // Most Linux desktops have no viewer for compiled help; its topics beside the program are web pages.
    if (!ShellExecute({"open", document, "1.htm", ""})) ShellExecute({"open", programFolder + "help/1.htm", "", ""});
}

void TForm1::Exit1Click(TObject*)
{
    Close();
}

void TForm1::About2Click(TObject*)
{
    Form2->ShowModal();
}
