// A form whose header declares a control, Panel9, that its description does not make.
#pragma once

#include "vcl/Forms.h"

class TPanel;

class TForm2 : public TForm {
public:
    TForm2();

    TPanel* Panel9;

    void FormCreate(TObject* Sender);
};
