// Forms built from stored descriptions, and the application object that creates and runs them.
#pragma once

#include "vcl/Controls.h"

#include <QMainWindow>

#include <exception>
#include <functional>
#include <memory>
#include <string>

class QApplication;
class QEventLoop;

enum class TFormBorderStyle { bsSizeable, bsSingle };

class TForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    // Designed place of the outer window and size of the client area below the menu bar,
    // set by the form description.
    void setLeft(int left) { designedLeft_ = left; }
    void setTop(int top) { designedTop_ = top; }
    void setClientWidth(int width) { designedClientWidth_ = width; }
    void setClientHeight(int height) { designedClientHeight_ = height; }
    // A sizeable form cannot be made smaller than designed; a single-border one keeps its size.
    void setBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }

    // Width and height of the client area below the menu bar.
    int ClientWidth() const;
    int ClientHeight() const;

    // Raises the form's own size-change event, as a real change of size does.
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
    bool created_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

class TApplication {
public:
    // Command-line arguments are not the program's: none reaches Qt either.
    TApplication();
    ~TApplication();

    // Font fallbacks for the names the descriptions use.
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
