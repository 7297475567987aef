// A form whose header declares its members in each way the generator's check must read: a control
// after a handler with a body and no parameter name; two controls in one declaration, after an
// access label and a comment; a handler the header binds itself; a member function that is no
// handler; declarations that are only comments.
#pragma once

#include "vcl/FileWatch.h"
#include "vcl/Forms.h"

class TPanel;

class TForm2 : public TForm {
public:
    TForm2();

    void FormCreate(TObject*) {}
    TPanel* Panel1;
    void WatchChange(TObject* Sender);
    void Redraw(int times);

protected:
    // Side by side; TPanel* Panel9; is no member.
    TPanel *Panel2, *Panel3;
    /* void FormResize(TObject* Sender); */

private:
    TFileWatch Watch{"", this, &TForm2::WatchChange};
};
