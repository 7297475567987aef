// Written by hand because no packaged INI library reproduces these lookup rules (see IniFiles.h).
// One tokenizer splits the file, read in fixed-size chunks, into section lines and key lines and
// hands the pieces to a reader: the lookup, the lookup of several keys or the line listing. Lines are never assembled. The
// lookup compares names as they arrive, keeps at most 2048 bytes of the wanted value and stops
// at the first match or where the wanted section ends.
#include "vcl/IniFiles.h"

#include "vcl/FileReader.h"
#include "vcl/SysUtils.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;
constexpr std::size_t MaxValueLength = 2047;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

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

// Keeps what is needed of a text arriving in pieces: its first bytes after the leading blanks,
// and where its last non-blank byte lies.
class TrimmedText {
public:
    void Feed(const char* begin, const char* end)
    {
        if (length_ == 0)
            while (begin != end && IsBlank(*begin)) ++begin;
        if (begin == end) return;
        const std::size_t count = static_cast<std::size_t>(end - begin);
        const std::size_t copied = std::min(count, kept_.size() - keptLength_);
        std::memcpy(kept_.data() + keptLength_, begin, copied);
        keptLength_ += copied;
        for (const char* p = end; p != begin; --p) {
            if (!IsBlank(p[-1])) {
                trimmedLength_ = length_ + static_cast<std::size_t>(p - begin);
                lastNonBlank_ = p[-1];
                break;
            }
        }
        length_ += count;
    }

    void Clear()
    {
        keptLength_ = 0;
        length_ = trimmedLength_ = 0;
        lastNonBlank_ = 0;
    }

    // The text as a value: without a matching pair of enclosing quotes, at most 2047 bytes.
    std::string Value() const
    {
        const bool quoted = trimmedLength_ >= 2 && (kept_[0] == '"' || kept_[0] == '\'') && lastNonBlank_ == kept_[0];
        const std::uint64_t begin = quoted ? 1 : 0;
        const std::uint64_t end = quoted ? trimmedLength_ - 1 : trimmedLength_;
        return std::string(kept_.data() + begin, std::min<std::uint64_t>(end - begin, MaxValueLength));
    }

    // The text as a name: at most 2047 bytes.
    std::string Name() const { return std::string(kept_.data(), std::min<std::uint64_t>(trimmedLength_, MaxValueLength)); }
    bool LongerThanAName() const { return trimmedLength_ > MaxValueLength; }

private:
    std::array<char, MaxValueLength + 1> kept_; // room for an opening quote and 2047 bytes
    std::size_t keptLength_ = 0;
    std::uint64_t length_ = 0; // bytes seen since the leading blanks
    std::uint64_t trimmedLength_ = 0;
    char lastNonBlank_ = 0;
};

// Finds the next CR or LF in a chunk, remembering both positions so that a chunk is searched
// for each byte value at most once from any point.
class LineEndFinder {
public:
    void NewChunk(const char* end)
    {
        end_ = end;
        nextLf_ = nextCr_ = nullptr;
    }

    const char* Next(const char* from)
    {
        if (nextLf_ == nullptr || nextLf_ < from) nextLf_ = Find(from, '\n');
        if (nextCr_ == nullptr || nextCr_ < from) nextCr_ = Find(from, '\r');
        return std::min(nextLf_, nextCr_);
    }

private:
    const char* Find(const char* from, char c) const
    {
        const void* found = std::memchr(from, c, static_cast<std::size_t>(end_ - from));
        return found ? static_cast<const char*>(found) : end_;
    }

    const char* end_ = nullptr;
    const char* nextLf_ = nullptr;
    const char* nextCr_ = nullptr;
};

// Walks the file's bytes chunk by chunk, line by line, and hands the parts of each section line
// and key line to a Reader, which may pass over the rest of a line and may end the walk:
//   bool SectionStart(std::uint64_t lineNumber);  false: pass over the line
//   bool SectionNameByte(char c);                 false: pass over the rest of the line
//   void SectionEnd();                            the name is complete
//   bool KeyStart(std::uint64_t lineNumber);
//   bool KeyNameByte(char c);
//   bool KeyNameEnd(bool hasEquals);              false: the value is not wanted
//   void ValuePart(const char* begin, const char* end);
//   void ValueEnd();
//   bool Done() const;                            true: the walk ends
// Names go byte by byte so that a lookup can give up on a name at its first wrong byte.
template <class Reader>
class LineTokenizer {
public:
    explicit LineTokenizer(Reader& reader) : reader_(reader) {}

    // True once the reader is done.
    bool Scan(const char* p, const char* end)
    {
        lineEnds_.NewChunk(end);
        while (p != end) {
            switch (state_) {
            case State::LineStart: p = LineStart(p); break;
            case State::SectionName: p = SectionName(p, end); break;
            case State::KeyName: p = KeyName(p, end); break;
            case State::Value: p = Value(p, end); break;
            case State::SkipLine: p = SkipLine(p, end); break;
            }
            if (reader_.Done()) return true;
        }
        return false;
    }

    // The end of the file ends the last line.
    void Finish()
    {
        if (state_ == State::SectionName) reader_.SectionEnd();
        else if (state_ == State::KeyName) reader_.KeyNameEnd(false);
        else if (state_ == State::Value) reader_.ValueEnd();
        state_ = State::LineStart;
    }

private:
    enum class State { LineStart, SectionName, KeyName, Value, SkipLine };

    static bool EndsSectionName(char c) { return c == ']' || c == '\0' || IsLineEnd(c); }
    static bool EndsKeyName(char c) { return c == '=' || c == '\0' || IsLineEnd(c); }

    // Every line end passes through here, where the lines are counted.
    const char* LineStart(const char* p)
    {
        const char c = *p;
        if (IsLineEnd(c)) {
            if (c == '\r' || !afterCr_) ++lineNumber_; // the LF of a CRLF ends no further line
            afterCr_ = c == '\r';
            return p + 1;
        }
        afterCr_ = false;
        if (IsBlank(c)) return p + 1;
        if (c == '\0') {
            state_ = State::SkipLine;
            return p + 1;
        }
        if (c == '[') {
            state_ = reader_.SectionStart(lineNumber_) ? State::SectionName : State::SkipLine;
            return p + 1;
        }
        state_ = reader_.KeyStart(lineNumber_) ? State::KeyName : State::SkipLine;
        return p;
    }

    const char* SkipLine(const char* p, const char* end)
    {
        const char* lineEnd = lineEnds_.Next(p);
        if (lineEnd != end) state_ = State::LineStart;
        return lineEnd;
    }

    // A section's name ends at ']', at a NUL byte or at the line's end.
    const char* SectionName(const char* p, const char* end)
    {
        const char* stop = p;
        for (; stop != end && !EndsSectionName(*stop); ++stop) {
            if (!reader_.SectionNameByte(*stop)) {
                state_ = State::SkipLine;
                return stop;
            }
        }
        if (stop == end) return stop;
        reader_.SectionEnd();
        return EndOfName(stop);
    }

    // A key's name ends at '=', at a NUL byte or at the line's end; only '=' gives it a value.
    const char* KeyName(const char* p, const char* end)
    {
        const char* stop = p;
        for (; stop != end && !EndsKeyName(*stop); ++stop) {
            if (!reader_.KeyNameByte(*stop)) {
                state_ = State::SkipLine;
                return stop;
            }
        }
        if (stop == end) return stop;
        const bool hasEquals = *stop == '=';
        if (reader_.KeyNameEnd(hasEquals) && hasEquals) {
            state_ = State::Value;
            return stop + 1;
        }
        return EndOfName(stop);
    }

    // After a name: a line end starts the next line, anything else leaves the rest of this one.
    const char* EndOfName(const char* stop)
    {
        if (IsLineEnd(*stop)) {
            state_ = State::LineStart;
            return stop;
        }
        state_ = State::SkipLine;
        return stop + 1;
    }

    const char* Value(const char* p, const char* end)
    {
        const char* lineEnd = lineEnds_.Next(p);
        const void* nul = std::memchr(p, '\0', static_cast<std::size_t>(lineEnd - p));
        const char* contentEnd = nul ? static_cast<const char*>(nul) : lineEnd;
        reader_.ValuePart(p, contentEnd);
        if (contentEnd != end) {
            reader_.ValueEnd();
            state_ = State::SkipLine;
        }
        return contentEnd;
    }

    Reader& reader_;
    LineEndFinder lineEnds_;
    State state_ = State::LineStart;
    std::uint64_t lineNumber_ = 1;
    bool afterCr_ = false;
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

// The lookup of several keys in one pass: each follows the single lookup's rules on its own, and
// one value buffer serves them all, as only lines that some key wants are kept.
class KeysLookUp {
public:
    explicit KeysLookUp(std::span<const TIniKey> keys)
    {
        wanted_.reserve(keys.size());
        for (const TIniKey& key : keys) wanted_.emplace_back(key);
        candidates_.reserve(keys.size());
        remaining_ = wanted_.size();
    }

    bool SectionStart(std::uint64_t)
    {
        sectionWanted_ = false;
        bool anyOpen = false;
        for (Wanted& w : wanted_) {
            if (w.done) continue;
            if (w.inSection) { // a later section of the same name is not seen
                Finish(w);
                continue;
            }
            w.section.Reset();
            anyOpen = true;
        }
        return anyOpen;
    }
    bool SectionNameByte(char c)
    {
        bool anyLeft = false;
        for (Wanted& w : wanted_) {
            if (w.done || w.section.Failed()) continue;
            w.section.Feed(c);
            anyLeft = anyLeft || !w.section.Failed();
        }
        return anyLeft;
    }
    void SectionEnd()
    {
        sectionWanted_ = false;
        for (Wanted& w : wanted_) {
            if (w.done) continue;
            w.inSection = w.section.Matches();
            sectionWanted_ = sectionWanted_ || w.inSection;
        }
    }

    // Only the keys still waiting in the current section are offered the line, and a key leaves the
    // line's candidates at its name's first wrong byte.
    bool KeyStart(std::uint64_t)
    {
        candidates_.clear();
        if (!sectionWanted_) return false; // most lines of most files
        for (Wanted& w : wanted_) {
            if (w.done || !w.inSection) continue;
            w.key.Reset();
            candidates_.push_back(&w);
        }
        return !candidates_.empty();
    }
    bool KeyNameByte(char c)
    {
        std::size_t kept = 0;
        for (Wanted* w : candidates_) {
            w->key.Feed(c);
            if (!w->key.Failed()) candidates_[kept++] = w;
        }
        candidates_.resize(kept);
        return kept != 0;
    }
    bool KeyNameEnd(bool hasEquals)
    {
        bool anyWaiting = false;
        for (Wanted* w : candidates_) {
            if (!w->key.Matches()) continue;
            if (!hasEquals) { // a key without '=' has an empty value
                w->result = std::string();
                Finish(*w);
                continue;
            }
            w->waitsForValue = true;
            anyWaiting = true;
        }
        value_.Clear();
        return anyWaiting;
    }
    void ValuePart(const char* begin, const char* end) { value_.Feed(begin, end); }
    void ValueEnd()
    {
        const std::string value = value_.Value();
        for (Wanted& w : wanted_) {
            if (!w.waitsForValue) continue;
            w.result = value;
            Finish(w);
        }
    }

    bool Done() const { return remaining_ == 0; }

    std::vector<std::optional<std::string>> Results() const
    {
        std::vector<std::optional<std::string>> results;
        results.reserve(wanted_.size());
        for (const Wanted& w : wanted_) results.push_back(w.result);
        return results;
    }

private:
    struct Wanted {
        explicit Wanted(const TIniKey& wanted) : section(wanted.Section), key(wanted.Key) {}

        NameMatcher section;
        NameMatcher key;
        bool inSection = false;
        bool waitsForValue = false;
        bool done = false;
        std::optional<std::string> result;
    };

    void Finish(Wanted& w)
    {
        w.done = true;
        w.inSection = w.waitsForValue = false;
        --remaining_;
    }

    std::vector<Wanted> wanted_;
    std::vector<Wanted*> candidates_;
    bool sectionWanted_ = false; // some key still waits in the current section
    std::size_t remaining_ = 0;
    TrimmedText value_;
};

std::string Folded(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), FoldCase);
    return name;
}

// The listing: every section line and key line, marked where a lookup would stop on it.
class LineLister {
public:
    explicit LineLister(const std::function<void(const TIniLine&)>& visit) : visit_(visit) {}

    bool SectionStart(std::uint64_t lineNumber) { return Begin(TIniLine::TKind::Section, lineNumber); }
    bool SectionNameByte(char c) { return FeedName(c); }
    void SectionEnd()
    {
        TakeName();
        inCountingSection_ = !line_.NameCut && sectionsSeen_.insert(Folded(line_.Name)).second;
        keysSeen_.clear();
        line_.Counts = inCountingSection_;
        visit_(line_);
    }

    bool KeyStart(std::uint64_t lineNumber) { return Begin(TIniLine::TKind::Key, lineNumber); }
    bool KeyNameByte(char c) { return FeedName(c); }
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
        line_.Value = value_.Value();
        EmitKey();
    }

    bool Done() const { return false; }

private:
    bool Begin(TIniLine::TKind kind, std::uint64_t lineNumber)
    {
        line_ = TIniLine{};
        line_.Kind = kind;
        line_.Number = lineNumber;
        name_.Clear();
        value_.Clear();
        return true;
    }
    bool FeedName(char c)
    {
        name_.Feed(&c, &c + 1);
        return true;
    }
    void TakeName()
    {
        line_.Name = name_.Name();
        line_.NameCut = name_.LongerThanAName();
    }
    void EmitKey()
    {
        line_.Counts = inCountingSection_ && !line_.NameCut && keysSeen_.insert(Folded(line_.Name)).second;
        visit_(line_);
    }

    const std::function<void(const TIniLine&)>& visit_;
    TIniLine line_;
    TrimmedText name_;
    TrimmedText value_;
    bool inCountingSection_ = false;
    std::unordered_set<std::string> sectionsSeen_;
    std::unordered_set<std::string> keysSeen_;
};

// One pass of the tokenizer over the file, until its end or until the reader is done.
template <class Reader>
TIniFileStatus ScanFile(const std::string& fileName, Reader& reader)
{
    TFileReader file(fileName);
    switch (file.OpenResult()) {
    case TFileReader::TOpenResult::Opened: break;
    case TFileReader::TOpenResult::CannotOpen: return {TIniFileStatus::TCode::CannotOpen, file.SystemError()};
    case TFileReader::TOpenResult::NotARegularFile: return {TIniFileStatus::TCode::NotARegularFile, 0};
    }
    const auto failedRead = [&file] { return TIniFileStatus{TIniFileStatus::TCode::CannotRead, file.SystemError()}; };

    const auto buffer = std::make_unique_for_overwrite<char[]>(ChunkSize);
    LineTokenizer<Reader> tokenizer(reader);

    // The first chunk holds at least the three bytes that may be a byte-order mark.
    std::size_t length = 0;
    while (length < ByteOrderMark.size()) {
        const std::optional<std::size_t> count = file.Read(buffer.get() + length, ChunkSize - length);
        if (!count) return failedRead();
        if (*count == 0) break;
        length += *count;
    }
    const std::string_view first(buffer.get(), length);
    const std::size_t skipped = first.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    if (tokenizer.Scan(buffer.get() + skipped, buffer.get() + length)) return {};

    for (;;) {
        const std::optional<std::size_t> count = file.Read(buffer.get(), ChunkSize);
        if (!count) return failedRead();
        if (*count == 0) break;
        if (tokenizer.Scan(buffer.get(), buffer.get() + *count)) return {};
    }
    tokenizer.Finish();
    return {};
}

std::optional<std::string> LookUp(const std::string& fileName, std::string_view section, std::string_view key)
{
    KeyLookUp lookUp(section, key);
    if (ScanFile(fileName, lookUp).Code != TIniFileStatus::TCode::Read) return std::nullopt;
    return lookUp.Result();
}

} // namespace

TIniFile::TIniFile(const std::string& fileName) : fileName_(fileName) {}

const std::string& TIniFile::FileName() const { return fileName_; }

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const
{
    return LookUp(fileName_, section, key).value_or(defaultValue);
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const
{
    // An empty text is not a valid integer either, so it gives the default as well.
    return StrToIntDef(ReadString(section, key, std::string()), defaultValue);
}

std::vector<std::optional<std::string>> TIniFile::ReadValues(std::span<const TIniKey> keys) const
{
    KeysLookUp lookUp(keys);
    if (ScanFile(fileName_, lookUp).Code != TIniFileStatus::TCode::Read) return std::vector<std::optional<std::string>>(keys.size());
    return lookUp.Results();
}

TIniFileStatus TIniFile::ReadLines(const std::function<void(const TIniLine&)>& visit) const
{
    LineLister lister(visit);
    return ScanFile(fileName_, lister);
}
