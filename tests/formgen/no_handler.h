// A form with no controls and no handler, so that nothing in it answers a binding.
#pragma once

#include "vcl/Forms.h"

class TForm2 : public TForm {
public:
    TForm2();
};
