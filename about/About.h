// The About window: a logo and five lines of text.
#pragma once

#include "vcl/Forms.h"

#include "ui_About.h"

class TForm2 : public TForm, public Ui::TForm2 {
    Q_OBJECT
public:
    TForm2();
};

extern TForm2* Form2;
