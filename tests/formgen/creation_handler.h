// A form with no controls and its creation handler.
#pragma once

#include "vcl/Forms.h"

class TForm2 : public TForm {
public:
    TForm2();

    void FormCreate(TObject* Sender);
};
