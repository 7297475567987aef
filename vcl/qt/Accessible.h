// Graphic controls have no widget for accessibility tools to find: the window's widget names them
// as its children, after its child widgets, each with its role, its text and its place.
#pragma once

// Makes the windows' widgets tell of their graphic controls; once per application.
void InstallGraphicControlAccess();
