// What the tokenizer asks of its reader, held at compile time: a reader with every member is one,
// and a reader missing any of them is refused by the concept rather than deep inside the tokenizer.
#include "vcl/IniScan.h"

#include <utility>

namespace {

enum Member { None, SectionStart, SectionNamePart, SectionEnd, KeyStart, KeyNamePart, KeyNameEnd, ValuePart, ValueEnd, Done,
              NumbersLines, WaitsForKeys, MemberCount };

template <Member Missing, bool Numbers>
struct LineNumbering {
    static constexpr bool NumbersLines = Numbers;
};
template <bool Numbers>
struct LineNumbering<NumbersLines, Numbers> {};

// A reader without the member Missing.
template <Member Missing, bool Numbers = false>
struct Reader : LineNumbering<Missing, Numbers> {
    bool SectionStart(std::uint64_t) requires(Missing != Member::SectionStart) { return true; }
    bool SectionNamePart(const char*, const char*, bool) requires(Missing != Member::SectionNamePart) { return true; }
    void SectionEnd() requires(Missing != Member::SectionEnd) {}
    bool KeyStart(std::uint64_t, std::string_view) requires(Missing != Member::KeyStart) { return true; }
    bool KeyNamePart(const char*, const char*, bool) requires(Missing != Member::KeyNamePart) { return true; }
    bool KeyNameEnd(bool) requires(Missing != Member::KeyNameEnd) { return true; }
    void ValuePart(const char*, const char*) requires(Missing != Member::ValuePart) {}
    void ValueEnd() requires(Missing != Member::ValueEnd) {}
    bool Done() const requires(Missing != Member::Done) { return false; }
    bool WaitsForKeys() const requires(Missing != Member::WaitsForKeys) { return true; }
};

template <std::size_t... Missing>
constexpr bool EachMissingMemberIsRefused(std::index_sequence<Missing...>)
{
    return (!ini_scan::TokenReader<Reader<static_cast<Member>(Missing + 1)>> && ...);
}

static_assert(ini_scan::TokenReader<Reader<None>>);
static_assert(EachMissingMemberIsRefused(std::make_index_sequence<MemberCount - 1>()));
// A reader that numbers the lines walks every line, so it is never asked whether it waits for keys.
static_assert(ini_scan::TokenReader<Reader<WaitsForKeys, true>>);
// A reader with a member of another shape is refused as well.
struct ValueEndGivingBool : Reader<ValueEnd> {
    bool ValueEnd() { return true; }
};
static_assert(!ini_scan::TokenReader<ValueEndGivingBool>);

} // namespace
