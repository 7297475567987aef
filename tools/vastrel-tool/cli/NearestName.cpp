#include "tools/vastrel-tool/cli/NearestName.h"

#include "vcl/IniScan.h"

#include <algorithm>
#include <limits>

namespace {

using ini_scan::FoldCase;

// One- and two-character names are too short for a slip to be told from another name.
std::size_t AllowedEdits(std::string_view name) { return name.size() <= 2 ? 0 : (name.size() + 5) / 6; }

std::size_t LengthDifference(std::string_view a, std::string_view b) { return a.size() > b.size() ? a.size() - b.size() : b.size() - a.size(); }

// NameDistance when it is at most limit; otherwise some number above limit. A name takes at least
// as many edits as it is longer than the other; and once two rows running hold nothing within the
// limit (the one before it nothing below), no later row can, as each cell grows from those of the
// two rows above it, so the count stops there.
std::size_t NameDistanceUpTo(std::string_view a, std::string_view b, std::size_t limit)
{
    const std::size_t beyond = limit + 1;
    if (LengthDifference(a, b) > limit) return beyond;
    // Optimal string alignment: three rows of the edit-distance table suffice.
    std::vector<std::size_t> beforePrevious(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    std::size_t previousLeast = 0;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        std::size_t least = current[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = FoldCase(a[i - 1]) == FoldCase(b[j - 1]);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && FoldCase(a[i - 1]) == FoldCase(b[j - 2]) && FoldCase(a[i - 2]) == FoldCase(b[j - 1]))
                current[j] = std::min(current[j], beforePrevious[j - 2] + 1);
            least = std::min(least, current[j]);
        }
        if (least > limit && previousLeast >= limit) return beyond;
        previousLeast = least;
        std::swap(beforePrevious, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

} // namespace

std::size_t NameDistance(std::string_view a, std::string_view b)
{
    return NameDistanceUpTo(a, b, std::numeric_limits<std::size_t>::max() - 1);
}

std::optional<std::string> NearestName(std::string_view name, const std::vector<std::string>& candidates)
{
    std::optional<std::string> nearest;
    std::size_t nearestDistance = 0;
    for (const std::string& candidate : candidates) {
        // A later candidate counts only when nearer than the nearest so far, ties going to the earlier.
        if (nearest && nearestDistance == 0) break;
        const std::size_t limit = nearest ? std::min(AllowedEdits(candidate), nearestDistance - 1) : AllowedEdits(candidate);
        const std::size_t distance = NameDistanceUpTo(name, candidate, limit);
        if (distance > limit) continue;
        nearest = candidate;
        nearestDistance = distance;
    }
    return nearest;
}

bool MayBeASlip(std::string_view name, const std::vector<std::string>& candidates)
{
    return std::ranges::any_of(candidates, [&](const std::string& candidate) { return LengthDifference(name, candidate) <= AllowedEdits(candidate); });
}
