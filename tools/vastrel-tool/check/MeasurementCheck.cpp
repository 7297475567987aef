#include "tools/vastrel-tool/check/MeasurementCheck.h"

#include "picture/MeasurementFile.h"
#include "tools/vastrel-tool/cli/MeasurementValues.h"
#include "tools/vastrel-tool/cli/NearestName.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace {

std::optional<TChannel> ChannelOf(const TIniLine& section)
{
    if (section.NameCut) return std::nullopt;
    return ChannelOfSection(section.Name);
}

// The 24 key names of a channel, nominal level by nominal level, angle by angle.
std::vector<std::string> KeyNames()
{
    std::vector<std::string> names;
    for (const int nominal : NominalLevels)
        for (int angle = 0; angle < AngleCount; ++angle) names.push_back(GradationKey(nominal, AngleSuffix(angle)));
    return names;
}

// A key built like the known ones but with a nominal level or an angle the file has no place
// for; the number that is wrong.
std::string OutOfTableHint(const std::string& name)
{
    const auto numbers = ParseGradationKey(name);
    if (!numbers) return {};
    if (!NominalLevelIndex(numbers->NominalLevel))
        return "there is no nominal level " + std::to_string(numbers->NominalLevel) + ": the levels are " + NominalLevelList();
    if (!AngleIndexOf(numbers->Degrees)) return "there is no angle " + std::to_string(numbers->Degrees) + ": the angles are " + AngleRange();
    return {};
}

// The hint of a name that may be a slip of a key.
std::string UnknownKeyHint(const std::string& name, const std::vector<std::string>& keyNames)
{
    if (std::string hint = OutOfTableHint(name); !hint.empty()) return hint;
    if (const auto nearest = NearestName(name, keyNames)) return "did you mean " + *nearest + "?";
    return {};
}

std::string UnknownSectionHint(const TIniLine& line)
{
    static const std::vector<std::string> names = {"Red", "Green", "Blue"};
    if (line.NameCut) return {};
    const auto nearest = NearestName(line.Name, names);
    if (!nearest) return {};
    const auto channel = Channels[static_cast<std::size_t>(std::find(names.begin(), names.end(), *nearest) - names.begin())];
    return "did you mean [" + std::string(SectionName(channel)) + "]?";
}

bool IsCommentName(const std::string& name)
{
    return name.starts_with(';') || name.starts_with('#');
}

TKeyOutcome OutcomeOf(const TKeyCheck& key)
{
    if (!key.Text) return TKeyOutcome::Missing;
    if (!key.Conversion.Value) return TKeyOutcome::Invalid;
    if (*key.Conversion.Value < 0 || *key.Conversion.Value > 255) return TKeyOutcome::Wrapped;
    return TKeyOutcome::AsWritten;
}

// What the listing of a check holds: every line never read, with its hint; or only whether the
// file is clean, up to the first line that shows it is not.
enum class TListing { Whole, UntilUnclean };

// Where each known key stands and which lines are never read, from the file's listing.
class LinePlacer {
public:
    LinePlacer(TMeasurementCheck& check, const std::vector<std::string>& keyNames, TListing listing)
        : check_(check), keyNames_(keyNames), listing_(listing) {}

    // Whether the lines after this one are wanted.
    bool Place(const TIniLine& line)
    {
        if (line.Kind == TIniLine::TKind::Section) PlaceSection(line);
        else PlaceKey(line);
        return listing_ == TListing::Whole || clean_;
    }

private:
    void PlaceSection(const TIniLine& line)
    {
        section_ = line;
        channel_ = ChannelOf(line);
        if (!channel_) {
            TUnreadLine& unread = Unread(line, TUnreadKind::UnknownSection);
            if (listing_ == TListing::Whole) unread.Hint = UnknownSectionHint(line);
        } else if (!line.Counts) {
            Unread(line, TUnreadKind::RepeatedSection).FirstLine = firstLines_[static_cast<std::size_t>(*channel_)];
        } else {
            firstLines_[static_cast<std::size_t>(*channel_)] = line.Number;
        }
    }

    void PlaceKey(const TIniLine& line)
    {
        if (IsCommentName(line.Name)) return;
        if (!section_) {
            Unread(line, TUnreadKind::KeyOutsideSections);
            return;
        }
        if (!channel_) return; // the unknown section is listed once, not line by line
        const auto known = line.NameCut ? std::nullopt : KeyPlaceOf(line.Name);
        if (!known) {
            if (!section_->Counts) return; // so is a repeated section
            TUnreadLine& unread = Unread(line, TUnreadKind::UnknownKey);
            unread.Section = section_->Name;
            if (listing_ == TListing::Whole && !line.NameCut) unread.Hint = HintOfUnknownKey(line.Name);
            return;
        }
        TKeyCheck& key = check_.Key(*channel_, known->NominalIndex, known->AngleIndex);
        if (line.Counts) {
            key.Line = line.Number;
            key.LineHasEquals = line.HasEquals;
        } else {
            key.IgnoredLines.push_back(line.Number);
            clean_ = false;
        }
    }

    // A file may repeat an unknown name many times; its hint is found once. A name whose length
    // rules out a slip of any key has at most the hint of its numbers, found at once, and is not
    // kept: files hold many names, each on one line.
    std::string HintOfUnknownKey(const std::string& name)
    {
        if (!MayBeASlip(name, keyNames_)) return OutOfTableHint(name);
        auto found = unknownKeyHints_.find(name);
        if (found == unknownKeyHints_.end()) found = unknownKeyHints_.emplace(name, UnknownKeyHint(name, keyNames_)).first;
        return found->second;
    }

    TUnreadLine& Unread(const TIniLine& line, TUnreadKind kind)
    {
        clean_ = false;
        TUnreadLine& unread = check_.Unread.emplace_back();
        unread.Line = line.Number;
        unread.Kind = kind;
        unread.Name = line.Name;
        unread.NameCut = line.NameCut;
        return unread;
    }

    TMeasurementCheck& check_;
    const std::vector<std::string>& keyNames_;
    TListing listing_;
    bool clean_ = true; // no line so far is never read, none a repeat of a key
    std::optional<TIniLine> section_;
    std::optional<TChannel> channel_;
    std::array<std::uint64_t, Channels.size()> firstLines_{};
    std::unordered_map<std::string, std::string> unknownKeyHints_;
};

// Every key in its place, nothing read yet.
std::vector<TKeyCheck> UnreadKeys(const std::vector<std::string>& keyNames)
{
    std::vector<TKeyCheck> keys;
    for (const TChannel channel : Channels)
        for (const std::string& name : keyNames) {
            TKeyCheck& key = keys.emplace_back();
            key.Section = SectionName(channel);
            key.Key = name;
        }
    return keys;
}

// The text, the level and the outcome of every key, as the program reads them: the texts of every
// key from one pass, the levels from those texts as a redraw takes them.
void ReadKeysAsTheProgramDoes(const std::string& path, TMeasurementCheck& check)
{
    const std::vector<std::optional<std::string>> texts = ReadEveryGradationText(path);
    check.Levels = LevelsOfEveryAngle(texts);
    for (int angle = 0; angle < AngleCount; ++angle)
        for (const TChannel channel : Channels)
            for (int nominal = 0; nominal < static_cast<int>(NominalLevels.size()); ++nominal) {
                TKeyCheck& key = check.Key(channel, nominal, angle);
                key.Text = texts[GradationTextIndex(angle, channel, nominal)];
                key.Level = LevelOf(check.Levels[static_cast<std::size_t>(angle)], channel, nominal);
            }
    for (TKeyCheck& key : check.Keys) {
        key.Conversion = TryStrToIntWithReason(key.Text.value_or(std::string()));
        key.Outcome = OutcomeOf(key);
    }
}

TCheckResult CheckFile(const std::string& path, TListing listing)
{
    TCheckResult result;
    TMeasurementCheck& check = result.Check;
    const std::vector<std::string> keyNames = KeyNames();
    check.Keys = UnreadKeys(keyNames);

    LinePlacer placer(check, keyNames, listing);
    result.Status = TIniFile(path).ReadLinesWhile([&](const TIniLine& line) { return placer.Place(line); });
    if (result.Status.Code != TIniFileStatus::TCode::Read) {
        check = {};
        return result;
    }
    ReadKeysAsTheProgramDoes(path, check);
    return result;
}

} // namespace

bool TMeasurementCheck::Clean() const
{
    return Unread.empty() && std::all_of(Keys.begin(), Keys.end(), [](const TKeyCheck& key) {
        return key.Outcome == TKeyOutcome::AsWritten && key.IgnoredLines.empty();
    });
}

TKeyCheck& TMeasurementCheck::Key(TChannel channel, int nominalIndex, int angleIndex)
{
    return Keys.at(static_cast<std::size_t>((static_cast<int>(channel) * static_cast<int>(NominalLevels.size()) + nominalIndex) * AngleCount + angleIndex));
}

const TKeyCheck& TMeasurementCheck::Key(TChannel channel, int nominalIndex, int angleIndex) const
{
    return const_cast<TMeasurementCheck&>(*this).Key(channel, nominalIndex, angleIndex);
}

TCheckResult CheckMeasurementFile(const std::string& path)
{
    return CheckFile(path, TListing::Whole);
}

TCheckResult CheckWhetherClean(const std::string& path)
{
    return CheckFile(path, TListing::UntilUnclean);
}

TMeasurementCheck CheckKeys(const std::string& path)
{
    TMeasurementCheck check;
    check.Keys = UnreadKeys(KeyNames());
    ReadKeysAsTheProgramDoes(path, check);
    return check;
}
