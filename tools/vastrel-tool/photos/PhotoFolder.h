// The photos a --photos PATH names: one photo, or every photo in one folder, in any order and under
// any names. Photos are told by their first bytes; other files in a folder are passed over, so a
// camera's side files (.xmp, .thm) may stay where they are.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TPhotoList {
    std::vector<std::string> Photos; // in the order of their names, so every run takes them alike
};

// Why PATH names no photo (missing, a file that is no photo, a folder without one), or nothing.
std::optional<std::string> ListPhotos(const std::string& path, TPhotoList& list);
