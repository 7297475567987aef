// A form whose header declares a handler, FormResize, that its description binds to no event.
#pragma once

#include "vcl/Forms.h"

class TForm2 : public TForm {
public:
    TForm2();

    void FormCreate(TObject* Sender);
    void FormResize(TObject*);
};
