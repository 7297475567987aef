// The main window: the two selectors, the readouts, the picture and the menu.
#pragma once

#include "vcl/FileWatch.h"
#include "vcl/Forms.h"

#include "ui_Main.h"

class TForm1 : public TForm, public Ui::TForm1 {
    Q_OBJECT
public:
    TForm1();

public slots:
    void FormResize(TObject* Sender = nullptr);
    void FormCreate(TObject* Sender = nullptr);
    void RadioGroup2Click(TObject* Sender = nullptr);
    void RadioGroup1Click(TObject* Sender = nullptr);
    void A1Click(TObject* Sender = nullptr);
    void Exit1Click(TObject* Sender = nullptr);
    void About2Click(TObject* Sender = nullptr);
    void FileWatch1Change(TObject* Sender = nullptr);

private:
    // Follows the measurement file while the user edits it beside the running program.
    TFileWatch FileWatch1;
};

extern TForm1* Form1;

// Draws the whole picture afresh: the ring for the picture's current size, then the disc.
void RedrawPicture();
