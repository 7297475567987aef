// A form whose header declares its members in each way the generator's check must read: two
// controls in one declaration, a handler with a body and no parameter name, a handler the header
// binds itself, a member function that is no handler, and declarations inside comments only.
#pragma once

#include "vcl/FileWatch.h"
#include "vcl/Forms.h"

class TPanel;

class TForm2 : public TForm {
public:
    TForm2();

    TPanel *Panel1, *Panel2;
    // TPanel* Panel9;
    /* void FormResize(TObject* Sender); */

    void FormCreate(TObject*) {}
    void WatchChange(TObject* Sender);
    void Redraw(int times);

private:
    TFileWatch Watch{"", this, &TForm2::WatchChange};
};
