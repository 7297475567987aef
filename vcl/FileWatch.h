// Notice that one file has changed: written in place, replaced by another file renamed over it,
// created where there was none, or removed. A form owns one to follow a file the user edits while
// the form is open. Each burst of changes gives one OnChange (TChangeBurst), on the window thread.
// Where the system cannot watch the file (a file system without change notices), OnChange never
// runs and nothing else happens.
#pragma once

#include "vcl/ChangeBurst.h"
#include "vcl/Classes.h"

#include <chrono>
#include <memory>
#include <string>

class TFileWatch : public TObject {
public:
    TFileWatch();
    // Watches path from the start, each change raising the form's handler.
    template <class Form>
    TFileWatch(const std::string& path, Form* form, void (Form::*handler)(TObject*)) : TFileWatch()
    {
        OnChange.Bind(form, handler);
        Watch(path);
    }
    ~TFileWatch() override;
    TFileWatch(const TFileWatch&) = delete;
    TFileWatch& operator=(const TFileWatch&) = delete;

    // Watches the file at this path from now on, in place of any earlier one. The file need not
    // exist; its folder must.
    void Watch(const std::string& path);

    TNotifyEvent OnChange;

    // What each platform provides, one file per platform: it watches the file and its folder, calls
    // Changed for every change to the file (and for none to other files in the folder), and calls
    // Woken once a delay after WakeAfter, a later WakeAfter replacing an earlier one.
    class TPlatformWatch {
    public:
        explicit TPlatformWatch(TFileWatch& owner) : owner_(owner) {}
        virtual ~TPlatformWatch() = default;
        virtual void WakeAfter(std::chrono::milliseconds delay) = 0;

    protected:
        void Changed() { owner_.Changed(); }
        void Woken() { owner_.Woken(); }

    private:
        TFileWatch& owner_;
    };

private:
    // The platform's watch of path for owner; empty where the platform cannot watch it.
    static std::unique_ptr<TPlatformWatch> StartWatching(const std::string& path, TFileWatch& owner);

    void Changed();
    void Woken();
    void WakeWhenDue();

    TChangeBurst burst_;
    std::unique_ptr<TPlatformWatch> platform_;
};
