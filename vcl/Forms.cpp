#include "vcl/Forms.h"

#include "vcl/Menus.h"
#include "vcl/Peers.h"

#include <cstdlib>
#include <cstring>
#include <iostream>

TApplication* Application = nullptr;

TForm::TForm() : TWinControl(nullptr)
{
    SetWindowed();
    auto peer = CreatePeer(*this);
    formPeer_ = peer.get();
    SetPeer(std::move(peer));
}

TForm::~TForm()
{
    formPeer_->Destroying();
    DestroyComponents();
}

void TForm::SetCaption(const std::string& caption)
{
    caption_ = caption;
    Peer().Invalidate();
}

int TForm::ClientWidth() const
{
    return formPeer_->ClientSize().Width;
}

int TForm::ClientHeight() const
{
    return formPeer_->ClientSize().Height;
}

TRect TForm::AlignRect() const
{
    const TSize client = formPeer_->ClientSize();
    return {0, 0, client.Width, client.Height};
}

TRect TForm::WindowBounds() const
{
    return formPeer_->WindowBounds();
}

void TForm::DoCreate()
{
    if (menu_) AssignAccessKeys(*menu_);
    if (!scaled_) {
        constexpr double DesignedPixelsPerInch = 96;
        TFont designed = Font();
        designed.PixelHeight = FontPixelSize(designed.Size, DesignedPixelsPerInch);
        SetFont(designed);
    }
    formPeer_->PlaceAsDesigned();
    created_ = true;
    OnCreate(this);
}

void TForm::Resized()
{
    if (!created_) return; // size changes while the description loads raise nothing
    ApplyDueSizes();
    AlignControls();
    Resize();
}

void TForm::Resize()
{
    densityOfLastResize_ = formPeer_->Density();
    OnResize(this);
}

void TForm::DensityChanged()
{
    if (created_ && formPeer_->Density() != densityOfLastResize_) Resize();
}

void TForm::Painted()
{
    if (Application) Application->FormPainted(*this);
}

void TForm::Closed()
{
    if (Application) Application->FormClosed(*this);
}

void TForm::Show()
{
    ApplyDueSizes();
    formPeer_->Show();
}

void TForm::Close()
{
    formPeer_->Close();
}

bool TForm::Showing() const
{
    return formPeer_->Showing();
}

int TForm::ShowModal()
{
    ApplyDueSizes();
    formPeer_->ShowModal();
    return 0;
}

TApplication::TApplication(TApplicationUse use) : peer_(CreateApplicationPeer(use))
{
    Application = this;
    if (use == TApplicationUse::DrawingOnly)
        ErrorBox = [](const std::string& title, const std::string& text) { std::cerr << title << ": " << text << "\n"; };
    else
        ErrorBox = [this](const std::string& title, const std::string& text) { peer_->ShowErrorBox(title, text); };
}

TApplication::~TApplication()
{
    forms_.clear();
    peer_.reset();
    Application = nullptr;
}

void TApplication::Initialize()
{
    peer_->Initialize();
}

void TApplication::Adopt(TForm* form)
{
    forms_.emplace_back(form);
    if (!mainForm_) mainForm_ = form;
}

int TApplication::Run()
{
    if (!mainForm_) return 0;
    const char* quit = std::getenv("VASTREL_QUIT_AFTER_FIRST_PAINT");
    quitAfterFirstPaint_ = quit && std::strcmp(quit, "1") == 0;
    return peer_->Run(*mainForm_);
}

void TApplication::FormPainted(const TForm& form)
{
    if (!quitAfterFirstPaint_ || &form != mainForm_) return;
    quitAfterFirstPaint_ = false;
    peer_->QuitAfterPaint(form);
}

void TApplication::FormClosed(const TForm& form)
{
    if (&form == mainForm_) peer_->Quit();
}

void TApplication::ShowException(const std::exception& error)
{
    std::string text = error.what();
    if (!text.empty() && text.back() != '.') text += '.';
    ErrorBox(Title, text);
}
