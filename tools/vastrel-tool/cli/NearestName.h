// "Did you mean": the known name closest to a mistyped one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The number of single-character insertions, deletions, substitutions and swaps of neighbours
// that turn one name into the other, ignoring ASCII letter case.
std::size_t NameDistance(std::string_view a, std::string_view b);

// The candidate closest to name, if it is close enough to be a slip of the keyboard: one edit
// for candidates of three to six characters, one more for every further six, none for shorter
// ones. Ties go to the earlier candidate.
std::optional<std::string> NearestName(std::string_view name, const std::vector<std::string>& candidates);

// Whether some candidate's length lies within a slip of the name's, the least NearestName needs to
// find one: a name takes at least as many edits as it is longer or shorter. Quick to tell.
bool MayBeASlip(std::string_view name, const std::vector<std::string>& candidates);
