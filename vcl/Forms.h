// Forms built from stored descriptions, and the application object that creates and runs them.
#pragma once

#include "vcl/Controls.h"
#include "vcl/Types.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TApplicationPeer;
class TFormPeer;
class TMainMenu;

enum class TFormBorderStyle { bsSizeable, bsSingle };

class TForm : public TWinControl {
public:
    TForm();
    // Frees the components the form owns, wherever they are shown, before the window goes.
    ~TForm() override;

    // A form's bounds (SetBounds, from its description) are the designed place of the outer window
    // (Left and Top) and the designed size of the client area below the menu bar (Width and
    // Height); the window's own place and size are WindowBounds and the client size.

    // A sizeable form cannot be made smaller than designed; a single-border one keeps its size.
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }
    // An unscaled form keeps its designed font at its pixel height (points at 96 pixels per
    // inch) whatever the screen's text size.
    bool Scaled() const { return scaled_; }
    void SetScaled(bool scaled) { scaled_ = scaled; }

    // The window's title, UTF-8.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // A full-screen form fills the screen the mouse pointer is on when it is placed, without a
    // frame, above the other windows and the task bar; its designed place and size are not used.
    // Set before DoCreate.
    bool FullScreen() const { return fullScreen_; }
    void SetFullScreen(bool fullScreen) { fullScreen_ = fullScreen; }

    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu) { menu_ = menu; }

    // The size of the window's client area below the menu bar.
    int ClientWidth() const;
    int ClientHeight() const;
    TRect AlignRect() const override;
    // The outer window's place and size on the screen.
    TRect WindowBounds() const;

    // Raises the form's own size-change event, as a real change of size does, and as a move to
    // a screen of another pixel density does.
    void Resize();
    // Show and ShowModal work out the controls' due sizes (see TControl::ContentChanged) before
    // the window appears.
    void Show();
    void Close();
    // Whether the window is on the screen (the user may have closed it).
    bool Showing() const override;
    // Shows the form and returns when it is closed; other windows take no input meanwhile.
    int ShowModal();

    // Runs once the description is loaded: assigns the menu's access keys, places and sizes the
    // form as designed and raises OnCreate. From then on size changes raise OnResize.
    void DoCreate();
    bool Created() const { return created_; }

    // The backend reports that the window's client area has a new size: the controls' due sizes
    // are worked out, the aligned controls follow, then OnResize is raised (not while the
    // description loads).
    void Resized();
    // The backend reports that the window's screen has another pixel density, once the window has
    // taken its size there. What is drawn in screen pixels must be drawn again, so OnResize is
    // raised unless it last ran at this density (a change of the layout's size raised it already).
    void DensityChanged();
    // The backend reports that the window, or a control in it, has been painted.
    void Painted();
    // The backend reports that the window was closed (by the user or by Close); closing the main
    // form ends the application.
    void Closed();
    // The backend reports a key pressed on the form that none of its controls took.
    void KeyDown(TKey key) { OnKeyDown(this, key); }

    TNotifyEvent OnCreate;
    TNotifyEvent OnResize;
    TEvent<TObject*, TKey> OnKeyDown;

private:
    TFormPeer* formPeer_;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    bool scaled_ = true;
    bool fullScreen_ = false;
    bool created_ = false;
    double densityOfLastResize_ = 0; // the screen's density when OnResize last ran
    std::string caption_;
    TMainMenu* menu_ = nullptr;
};

// What an application object is made for.
enum class TApplicationUse {
    Windows,     // windows on the user's screen
    DrawingOnly, // pictures drawn in memory by a program that shows no window, with or without a
                 // display; the platform's failures reach ErrorBox, its lesser remarks nobody
};

class TApplication {
public:
    explicit TApplication(TApplicationUse use = TApplicationUse::Windows);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Font fallbacks for the names the descriptions use, and the program's icon for every window.
    void Initialize();

    // Builds a form from its description and raises its OnCreate; ref refers to the form from
    // then on. The first form created is the main form. An error raised meanwhile is shown in
    // the standard error box and creation carries on.
    template <class Form>
    void CreateForm(Form*& ref)
    {
        try {
            ref = new Form();
            Adopt(ref);
            ref->DoCreate();
        } catch (const std::exception& error) {
            ShowException(error);
        }
    }

    // Shows the main form and dispatches events until it closes; returns the exit code.
    // With VASTREL_QUIT_AFTER_FIRST_PAINT=1 in the environment it returns 0 right after the
    // main form's first paint instead (start-up measurements, smoke tests).
    int Run();

    // The standard error box: the message followed by a full stop, with the error icon,
    // under the application's title; for drawing only, "title: message" on standard error.
    void ShowException(const std::exception& error);
    // Where ShowException sends its text (replaceable so tests can intercept the box). Title and
    // text are narrow text as file names are (a message names a file): the ANSI code page on
    // Windows, UTF-8 elsewhere.
    std::function<void(const std::string& title, const std::string& text)> ErrorBox;

    // Heads the error boxes.
    std::string Title;
    TForm* MainForm() const { return mainForm_; }

private:
    friend class TForm;
    void Adopt(TForm* form);
    void FormPainted(const TForm& form);
    void FormClosed(const TForm& form);

    std::unique_ptr<TApplicationPeer> peer_;
    TForm* mainForm_ = nullptr;
    bool quitAfterFirstPaint_ = false; // until the main form's first paint, when asked for
    std::vector<std::unique_ptr<TForm>> forms_;
};

// The one application object, set while a TApplication exists.
extern TApplication* Application;

// The program's icon, one picture per size, linked in by the build; every window shows it.
extern const TPictureResource MainIcon;
