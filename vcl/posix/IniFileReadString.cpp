// On POSIX systems the program's own streaming reader is the profile reader. It compares names as
// they arrive, keeps at most 2048 bytes of the wanted value and stops at the first match or where
// the wanted section ends.
#include "vcl/IniFiles.h"

#include "vcl/IniScan.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace ini_scan;

// Compares a name arriving byte by byte with the wanted name, ignoring the arriving name's
// surrounding blanks and ASCII letter case.
class NameMatcher {
public:
    explicit NameMatcher(std::string_view wanted) : wanted_(wanted) {}

    void Reset() { *this = NameMatcher(wanted_); }

    void Feed(char c)
    {
        if (failed_) return;
        if (IsBlank(c)) {
            if (matched_ == 0) return; // leading blank
            if (matched_ < wanted_.size() && wanted_[matched_] == c) ++matched_;
            else unmatchedBlank_ = true; // fine only if it turns out to be trailing
            return;
        }
        if (unmatchedBlank_ || matched_ == wanted_.size() || FoldCase(wanted_[matched_]) != FoldCase(c)) {
            failed_ = true;
            return;
        }
        matchedWithoutTrailingBlanks_ = ++matched_;
    }

    bool Failed() const { return failed_; }
    bool Matches() const { return !failed_ && matchedWithoutTrailingBlanks_ == wanted_.size(); }

private:
    std::string_view wanted_;
    std::size_t matched_ = 0; // bytes of wanted_ matched so far, blanks included
    std::size_t matchedWithoutTrailingBlanks_ = 0;
    bool unmatchedBlank_ = false;
    bool failed_ = false;
};

// The lookup: the first line of the key in the first section of the name.
class KeyLookUp {
public:
    KeyLookUp(std::string_view section, std::string_view key) : section_(section), key_(key) {}

    bool SectionStart(std::uint64_t)
    {
        if (inWantedSection_) { // a later section of the same name is not seen
            done_ = true;
            return false;
        }
        section_.Reset();
        return true;
    }
    bool SectionNameByte(char c)
    {
        section_.Feed(c);
        return !section_.Failed();
    }
    void SectionEnd() { inWantedSection_ = section_.Matches(); }

    bool KeyStart(std::uint64_t)
    {
        key_.Reset();
        return inWantedSection_;
    }
    bool KeyNameByte(char c)
    {
        key_.Feed(c);
        return !key_.Failed();
    }
    bool KeyNameEnd(bool hasEquals)
    {
        if (!key_.Matches()) return false;
        if (!hasEquals) { // a key without '=' has an empty value
            result_ = std::string();
            done_ = true;
        }
        return hasEquals;
    }
    void ValuePart(const char* begin, const char* end) { value_.Feed(begin, end); }
    void ValueEnd()
    {
        result_ = value_.Value();
        done_ = true;
    }

    bool Done() const { return done_; }
    const std::optional<std::string>& Result() const { return result_; }

private:
    NameMatcher section_;
    NameMatcher key_;
    TrimmedText value_;
    bool inWantedSection_ = false;
    bool done_ = false;
    std::optional<std::string> result_;
};

std::optional<std::string> LookUp(const std::string& fileName, std::string_view section, std::string_view key)
{
    KeyLookUp lookUp(section, key);
    if (ScanFile(fileName, lookUp).Code != TIniFileStatus::TCode::Read) return std::nullopt;
    return lookUp.Result();
}

} // namespace

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const
{
    return LookUp(fileName_, section, key).value_or(defaultValue);
}
