// A file made for writing that must not exist yet.
#pragma once

#include <cstdio>
#include <filesystem>

// Opens a new file for writing in binary. Making sure that nothing is there and creating the file
// are one step, so a file that appears in between is never replaced; a link counts as something
// there, even one that leads nowhere. nullptr with errno set (EEXIST when something is there) when
// the file cannot be made.
std::FILE* CreateNewFile(const std::filesystem::path& path);
