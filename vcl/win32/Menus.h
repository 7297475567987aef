// The menu bar a form shows for its main menu, with the shortcut keys as accelerators.
#pragma once

#include <windows.h>

#include <vector>

class TMainMenu;
class TMenuItem;

class TWin32MenuBar {
public:
    // Submenus become pop-up menus of the bar, the other items commands.
    explicit TWin32MenuBar(const TMainMenu& menu);
    ~TWin32MenuBar();
    TWin32MenuBar(const TWin32MenuBar&) = delete;
    TWin32MenuBar& operator=(const TWin32MenuBar&) = delete;

    // The bar, which the window destroys with itself once given to it.
    HMENU Bar() const { return bar_; }
    // The shortcut keys, each sending its item's command.
    HACCEL Accelerators() const { return accelerators_; }
    // The item a command of the menu or of a shortcut stands for; nullptr for none of this menu's.
    TMenuItem* ItemOf(WORD command) const;

private:
    HMENU bar_;
    HACCEL accelerators_ = nullptr;
    std::vector<TMenuItem*> commands_;
};
