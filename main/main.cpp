#include "about/About.h"
#include "main/Main.h"

int main()
{
    TApplication application;
    Application->Initialize();
    Application->Title = "LCD Vastrel";
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    return Application->Run();
}
