// The menu bar a form shows for its main menu.
#pragma once

class QMenuBar;
class QWidget;
class TMainMenu;

// Submenus become menus of the bar, the other items actions that click their item when chosen.
QMenuBar* QtMenuBar(const TMainMenu& menu, QWidget* window);
