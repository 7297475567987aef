// The main menu: a tree of items with captions, shortcut keys and click events. The form's
// backend builds its menu bar from the tree when the form is created.
#pragma once

#include "vcl/Classes.h"
#include "vcl/Types.h"

#include <string>
#include <vector>

class TMenuItem : public TComponent {
public:
    using TComponent::TComponent;

    // UTF-8, in the system's menu font. "-" makes the item a separator line. "&" before a letter
    // marks the item's access key.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }
    bool IsLine() const { return caption_ == "-"; }

    // 0 for none.
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut shortCut) { shortCut_ = shortCut; }

    // The items of the submenu this item opens, in order.
    const std::vector<TMenuItem*>& Items() const { return items_; }
    void Add(TMenuItem* item) { items_.push_back(item); }

    // The user chose the item (by the menu, its access key or its shortcut).
    void Click() { OnClick(this); }
    TNotifyEvent OnClick;

private:
    std::string caption_;
    TShortCut shortCut_ = 0;
    std::vector<TMenuItem*> items_;
};

class TMainMenu : public TComponent {
public:
    using TComponent::TComponent;

    // The items on the menu bar, in order.
    const std::vector<TMenuItem*>& Items() const { return items_; }
    void Add(TMenuItem* item) { items_.push_back(item); }

private:
    std::vector<TMenuItem*> items_;
};

// Gives every item of the bar and of its submenus the first letter or digit of its caption that
// is still free among its siblings as its access key, unless its caption already marks one. Only
// ASCII letters and digits become keys, so that a mark never splits a UTF-8 character.
void AssignAccessKeys(TMainMenu& menu);

// The shortcut in the platform's usual form: "Ctrl+Q", "F1"; ASCII, so that it joins a
// menu's UTF-8 texts as it is.
std::string ShortCutToText(TShortCut shortCut);
