// Written by hand because no packaged INI library reproduces these lookup rules (see IniFiles.h).
// The line listing lies here, on the tokenizer and the name rules of IniScan.h; the lookup of values
// is the platform's profile reader (vcl/<runtime>/IniFiles.cpp), and a single value is the
// lookup of one key.
#include "vcl/IniFiles.h"

#include "vcl/IniScan.h"
#include "vcl/SysUtils.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using namespace ini_scan;

// Names seen so far: a line counts only as the first of its name, names being the same as SameFolded
// says. A section may hold thousands of names, each looked for once per line: the names lie one after
// another in one run of bytes, found through a table probed in place by their hashes, and a name is
// copied in only the first time it is seen.
class NamesSeen {
public:
    // Whether the name is seen for the first time; it is seen from now on.
    bool FirstSeen(std::string_view name)
    {
        if (2 * (count_ + 1) > slots_.size()) Grow();
        const auto hash = static_cast<std::uint32_t>(FoldedNameHash(name));
        for (std::size_t i = hash & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
            Slot& slot = slots_[i];
            if (slot.length == Free) {
                slot = Slot{bytes_.size(), hash, static_cast<std::uint32_t>(name.size())};
                bytes_.append(name);
                ++count_;
                return true;
            }
            if (slot.hash == hash && slot.length == name.size() && Same(std::string_view(bytes_).substr(slot.offset, slot.length), name))
                return false;
        }
    }

    // Forgets every name, and the table's room: a table kept at the size of the largest section
    // would be swept whole at each later section, however short.
    void Clear()
    {
        std::vector<Slot>().swap(slots_);
        bytes_.clear();
        count_ = 0;
    }

private:
    static constexpr std::uint32_t Free = std::numeric_limits<std::uint32_t>::max(); // as a slot's length
    static constexpr std::size_t FirstSize = 16; // slots, a power of two
    // Sixteen bytes, so that a large section's table stays in as few cache lines as may be: its
    // slots are probed at random, one for nearly every line. A name holds at most MaxValueLength bytes.
    struct Slot {
        std::size_t offset = 0; // in bytes_
        std::uint32_t hash = 0; // the low half of the name's hash
        std::uint32_t length = Free;
    };

    // Names seen again are mostly spelt as before, long ones such as comments as well: the C
    // library compares those many bytes at a time, and letter case is looked at only where they
    // differ.
    static bool Same(std::string_view seen, std::string_view name)
    {
        return std::memcmp(seen.data(), name.data(), name.size()) == 0 || SameFolded(seen, name);
    }

    // Twice the slots (at most half of them taken), each name placed again by its hash.
    void Grow()
    {
        std::vector<Slot> slots(std::max(FirstSize, 2 * slots_.size()));
        for (const Slot& slot : slots_) {
            if (slot.length == Free) continue;
            std::size_t i = slot.hash & (slots.size() - 1);
            while (slots[i].length != Free) i = (i + 1) & (slots.size() - 1);
            slots[i] = slot;
        }
        slots_.swap(slots);
    }

    std::vector<Slot> slots_;
    std::string bytes_;
    std::size_t count_ = 0;
};

// The listing: every section line and key line, marked where a lookup would stop on it, until the
// visitor asks to stop. One line is kept and filled anew for each, so that its texts reuse their
// storage.
class LineLister {
public:
    explicit LineLister(const std::function<bool(const TIniLine&)>& visit) : visit_(visit) {}

    bool SectionStart(std::uint64_t lineNumber) { return Begin(TIniLine::TKind::Section, lineNumber); }
    bool SectionNamePart(const char* begin, const char* end, bool) { return FeedName(begin, end); }
    void SectionEnd()
    {
        TakeName();
        inCountingSection_ = !line_.NameCut && sectionsSeen_.FirstSeen(line_.Name);
        keysSeen_.Clear();
        line_.Counts = inCountingSection_;
        Visit();
    }

    bool KeyStart(std::uint64_t lineNumber, std::string_view) { return Begin(TIniLine::TKind::Key, lineNumber); }
    bool KeyNamePart(const char* begin, const char* end, bool) { return FeedName(begin, end); }
    bool KeyNameEnd(bool hasEquals)
    {
        TakeName();
        line_.HasEquals = hasEquals;
        if (!hasEquals) EmitKey();
        return hasEquals && !done_;
    }
    void ValuePart(const char* begin, const char* end) { value_.Feed(begin, end); }
    void ValueEnd()
    {
        line_.Value.assign(value_.Value());
        EmitKey();
    }

    bool Done() const { return done_; }
    static constexpr bool NumbersLines = true;

private:
    bool Begin(TIniLine::TKind kind, std::uint64_t lineNumber)
    {
        line_.Kind = kind;
        line_.Number = lineNumber;
        line_.Name.clear();
        line_.NameCut = false;
        line_.Value.clear();
        line_.HasEquals = false;
        line_.Counts = false;
        name_.Clear();
        value_.Clear();
        return true;
    }
    bool FeedName(const char* begin, const char* end)
    {
        name_.Feed(begin, end);
        return true;
    }
    void TakeName()
    {
        line_.Name.assign(name_.Name());
        line_.NameCut = name_.LongerThanAName();
    }
    void EmitKey()
    {
        line_.Counts = inCountingSection_ && !line_.NameCut && keysSeen_.FirstSeen(line_.Name);
        Visit();
    }
    void Visit() { done_ = !visit_(line_); }

    const std::function<bool(const TIniLine&)>& visit_;
    bool done_ = false;
    TIniLine line_;
    TrimmedText name_;
    TrimmedText value_;
    bool inCountingSection_ = false;
    NamesSeen sectionsSeen_;
    NamesSeen keysSeen_;
};

} // namespace

TIniFile::TIniFile(const std::string& fileName) : fileName_(fileName) {}

const std::string& TIniFile::FileName() const { return fileName_; }

std::string TIniFile::ReadString(std::string_view section, std::string_view key, const std::string& defaultValue) const
{
    const TIniKey wanted{section, key};
    return ReadValues(std::span(&wanted, 1)).front().value_or(defaultValue);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const
{
    // An empty text is not a valid integer either, so it gives the default as well.
    return StrToIntDef(ReadString(section, key, std::string()), defaultValue);
}

TIniFileStatus TIniFile::ReadLines(const std::function<void(const TIniLine&)>& visit) const
{
    return ReadLinesWhile([&visit](const TIniLine& line) {
        visit(line);
        return true;
    });
}

TIniFileStatus TIniFile::ReadLinesWhile(const std::function<bool(const TIniLine&)>& visit) const
{
    LineLister lister(visit);
    return ScanFile(fileName_, lister);
}
