// Forms built from stored descriptions, and the application object that creates and runs them.
#pragma once

#include "vcl/Controls.h"
#include "vcl/Types.h"

#include <QMainWindow>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class QEventLoop;

enum class TFormBorderStyle { bsSizeable, bsSingle };

class TForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);
    // Frees the components the form owns, wherever they are shown.
    ~TForm() override;

    // Designed place of the outer window and size of the client area below the menu bar,
    // set by the form description.
    void setLeft(int left) { designedLeft_ = left; }
    void setTop(int top) { designedTop_ = top; }
    void setClientWidth(int width) { designedClientWidth_ = width; }
    void setClientHeight(int height) { designedClientHeight_ = height; }
    // A sizeable form cannot be made smaller than designed; a single-border one keeps its size.
    void setBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }
    // An unscaled form keeps its designed font at its pixel height (points at 96 pixels per
    // inch) whatever the screen's text size.
    void setScaled(bool scaled) { scaled_ = scaled; }

    // The background of the form and of the controls that take their parent's colour; it stays
    // whatever colour scheme the system has. Until one is set, the system's window colour.
    void setColor(TColor color);

    // Where controls placed on the form go: the area below the menu bar.
    QWidget* ClientArea();

    // Takes ownership of a component (a control created at run time): the form frees it.
    void InsertComponent(QObject* component);

    // Width and height of the client area below the menu bar.
    int ClientWidth() const;
    int ClientHeight() const;

    // Raises the form's own size-change event, as a real change of size does, and as a move to
    // a screen of another pixel density does.
    void Resize();
    void Close() { close(); }
    // Shows the form and returns when it is closed; other windows take no input meanwhile.
    int ShowModal();

    // Runs once the description is loaded: places and sizes the form as designed, assigns
    // the menu's access keys and raises OnCreate. From then on size changes raise OnResize.
    void DoCreate();

signals:
    void OnCreate(TObject* Sender);
    void OnResize(TObject* Sender);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int menuBarHeight() const;

    int designedLeft_ = 0;
    int designedTop_ = 0;
    int designedClientWidth_ = 0;
    int designedClientHeight_ = 0;
    TFormBorderStyle borderStyle_ = TFormBorderStyle::bsSizeable;
    bool scaled_ = true;
    bool created_ = false;
    qreal ratioOfLastResize_ = 0; // screen pixels per layout pixel when OnResize last ran
    std::vector<QPointer<QObject>> components_;
    QEventLoop* modalLoop_ = nullptr;
};

class TApplication {
public:
    // Command-line arguments are not the program's: none reaches Qt either.
    TApplication();
    ~TApplication();

    // Font fallbacks for the names the descriptions use, and the program's icon (the picture
    // files of the resource folder :/MAINICON) for every window.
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
    // under the application's title.
    void ShowException(const std::exception& error);
    // Where ShowException sends its text (replaceable so tests can intercept the box).
    std::function<void(const std::string& title, const std::string& text)> ErrorBox;

    // Heads the error boxes. It is not Qt's display name, which would be appended to every
    // other window's caption ("About - LCD Vastrel").
    std::string Title;
    TForm* MainForm() const { return mainForm_; }

private:
    void Adopt(TForm* form);

    int argc_ = 1;
    char* argv_[2];
    std::unique_ptr<QApplication> qapp_;
    TForm* mainForm_ = nullptr;
    std::vector<std::unique_ptr<TForm>> forms_;
};

// The one application object, set while a TApplication exists.
extern TApplication* Application;
