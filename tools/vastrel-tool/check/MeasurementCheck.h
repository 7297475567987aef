// What the program reads from a measurement file, key by key, and which lines it never reads.
#pragma once

#include "picture/MeasurementFile.h"
#include "vcl/IniFiles.h"
#include "vcl/SysUtils.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

enum class TKeyOutcome {
    AsWritten, // a valid integer in 0..255, used as it stands
    Missing,   // no such key in the section the program reads: 200 is used
    Invalid,   // a text that is no integer (empty, too, or a line without '='): 200 is used
    Wrapped,   // an integer outside 0..255: its low byte is used
};

struct TKeyCheck {
    std::string Section; // "R", "G" or "B"
    std::string Key;     // "50_gradation_0_degree" and so on
    std::optional<std::uint64_t> Line; // the line the program reads
    std::optional<std::string> Text;   // the text the program converts; none when missing
    bool LineHasEquals = true;
    TIntConversion Conversion;         // of Text
    int Level = 0;                     // the level the program uses
    TKeyOutcome Outcome = TKeyOutcome::Missing;
    std::vector<std::uint64_t> IgnoredLines; // further lines of this key the program never reads
};

enum class TUnreadKind {
    KeyOutsideSections, // a key line before the first section
    UnknownSection,     // a section other than R, G and B
    RepeatedSection,    // a second section R, G or B
    UnknownKey,         // a key in R, G or B that is none of the 24
};

struct TUnreadLine {
    std::uint64_t Line = 0;
    TUnreadKind Kind = TUnreadKind::UnknownKey;
    std::string Name;             // the section's or key's name as written
    bool NameCut = false;         // the name is longer than Name holds
    std::string Section;          // unknown keys: the section they stand in
    std::uint64_t FirstLine = 0;  // repeated sections: the section the program reads
    std::string Hint;             // a likely meaning, or why the name is none of the known ones
};

struct TMeasurementCheck {
    std::vector<TKeyCheck> Keys; // every key: channel by channel, within each nominal level by level, within each angle by angle
    // In file order. A file may hold hundreds of thousands: they grow in blocks, never moved or copied
    // whole into fresh memory as a vector would be at each doubling.
    std::deque<TUnreadLine> Unread;
    std::array<TGradationLevels, AngleCount> Levels{}; // every angle's levels as a redraw reads them

    // Every key present once and read as written, and no line the program never reads.
    bool Clean() const;

    // The key of a channel for NominalLevels[nominalIndex] at AngleDegrees[angleIndex].
    TKeyCheck& Key(TChannel channel, int nominalIndex, int angleIndex);
    const TKeyCheck& Key(TChannel channel, int nominalIndex, int angleIndex) const;
};

// Reads the file the way the program does (every key's text and level as ReadGradationLevels finds them) and lists
// its lines to tell where each value stands and what else the file holds. Lines whose name starts
// with ';' or '#' name no key the program reads; they are taken as comments and not listed. The status says
// whether the file could be read; the check is empty when it could not.
struct TCheckResult {
    TIniFileStatus Status;
    TMeasurementCheck Check;
};
TCheckResult CheckMeasurementFile(const std::string& path);

// The same for what needs the keys and whether the file is Clean, not the lines: the listing stops
// at the first line that shows the file is not clean (a line never read or a repeat of a key),
// which is then the only one Unread or IgnoredLines holds, without a hint; no key after it knows
// its line.
TCheckResult CheckWhetherClean(const std::string& path);

// The keys alone, as CheckMeasurementFile finds their texts, levels and outcomes, without the
// listing of the file's lines: no key knows its line or its repeats, and nothing is unread. A file
// that cannot be read leaves every key missing. For what needs the outcomes and not the lines.
TMeasurementCheck CheckKeys(const std::string& path);
