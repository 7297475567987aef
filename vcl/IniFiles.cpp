// Written by hand because no packaged INI library reproduces these lookup rules (see IniFiles.h).
// The line listing lies here, on the tokenizer and the name rules of IniScan.h; the lookup of values
// is the platform's profile reader (vcl/<runtime>/IniFiles.cpp), and a single value is the
// lookup of one key.
#include "vcl/IniFiles.h"

#include "vcl/IniScan.h"
#include "vcl/SysUtils.h"

#include <unordered_set>

namespace {

using namespace ini_scan;

// Names seen so far: a line counts only as the first of its name, names being the same as SameFolded says.
// A name is copied into the set only the first time it is seen.
class NamesSeen {
public:
    // Whether the name is seen for the first time; it is seen from now on.
    bool FirstSeen(std::string_view name)
    {
        if (names_.contains(name)) return false;
        names_.emplace(name);
        return true;
    }
    // Forgets every name, and the room the names took: a set cleared in place would keep the buckets
    // of its largest section and sweep them all at each later section, however short.
    void Clear() { names_ = Names(); }

private:
    using Names = std::unordered_set<std::string, FoldedNameHash, SameFoldedName>;
    Names names_;
};

// The listing: every section line and key line, marked where a lookup would stop on it. One line is
// kept and filled anew for each, so that its texts reuse their storage.
class LineLister {
public:
    explicit LineLister(const std::function<void(const TIniLine&)>& visit) : visit_(visit) {}

    bool SectionStart(std::uint64_t lineNumber) { return Begin(TIniLine::TKind::Section, lineNumber); }
    bool SectionNamePart(const char* begin, const char* end, bool) { return FeedName(begin, end); }
    void SectionEnd()
    {
        TakeName();
        inCountingSection_ = !line_.NameCut && sectionsSeen_.FirstSeen(line_.Name);
        keysSeen_.Clear();
        line_.Counts = inCountingSection_;
        visit_(line_);
    }

    bool KeyStart(std::uint64_t lineNumber, std::string_view) { return Begin(TIniLine::TKind::Key, lineNumber); }
    bool KeyNamePart(const char* begin, const char* end, bool) { return FeedName(begin, end); }
    bool KeyNameEnd(bool hasEquals)
    {
        TakeName();
        line_.HasEquals = hasEquals;
        if (!hasEquals) EmitKey();
        return hasEquals;
    }
    void ValuePart(const char* begin, const char* end) { value_.Feed(begin, end); }
    void ValueEnd()
    {
        line_.Value.assign(value_.Value());
        EmitKey();
    }

    bool Done() const { return false; }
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
        visit_(line_);
    }

    const std::function<void(const TIniLine&)>& visit_;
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
    LineLister lister(visit);
    return ScanFile(fileName_, lister);
}
