#include "tools/vastrel-tool/MeasurementCheck.h"

#include "picture/GradationLevels.h"
#include "tools/vastrel-tool/NearestName.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <unordered_map>

namespace {

constexpr std::array<const char*, 3> Channels{"R", "G", "B"};
constexpr int KeysPerChannel = static_cast<int>(NominalLevels.size()) * AngleCount;

// A value never holds a line end, so this text stands for "no such key".
const std::string MissingText = "\n";

std::string Folded(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return name;
}

int ChannelOf(const TIniLine& section)
{
    if (section.NameCut) return -1;
    const std::string name = Folded(section.Name);
    for (std::size_t channel = 0; channel < Channels.size(); ++channel)
        if (name == Folded(Channels[channel])) return static_cast<int>(channel);
    return -1;
}

// The 24 key names of a channel, nominal level by nominal level, angle by angle.
std::vector<std::string> KeyNames()
{
    std::vector<std::string> names;
    for (const int nominal : NominalLevels)
        for (int angle = 0; angle < AngleCount; ++angle) names.push_back(GradationKey(nominal, AngleSuffix(angle)));
    return names;
}

std::optional<int> LeadingNumber(std::string_view& text)
{
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop == text.data()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(stop - text.data()));
    return value;
}

// A key built like the known ones but with a nominal level or an angle the file has no place
// for; the number that is wrong.
std::string OutOfTableHint(const std::string& name)
{
    const std::string folded = Folded(name);
    std::string_view rest(folded);
    const auto nominal = LeadingNumber(rest);
    if (!nominal || !rest.starts_with("_gradation_")) return {};
    rest.remove_prefix(std::string_view("_gradation_").size());
    const auto angle = LeadingNumber(rest);
    if (!angle || rest != "_degree") return {};
    if (std::find(NominalLevels.begin(), NominalLevels.end(), *nominal) == NominalLevels.end())
        return "there is no nominal level " + std::to_string(*nominal) + ": the levels are 50, 150 and 255";
    if (std::find(AngleDegrees.begin(), AngleDegrees.end(), *angle) == AngleDegrees.end())
        return "there is no angle " + std::to_string(*angle) + ": the angles are 0 to 70 degrees in steps of 10";
    return {};
}

std::string UnknownKeyHint(const TIniLine& line, const std::vector<std::string>& keyNames)
{
    if (line.NameCut) return {};
    if (std::string hint = OutOfTableHint(line.Name); !hint.empty()) return hint;
    if (const auto nearest = NearestName(line.Name, keyNames)) return "did you mean " + *nearest + "?";
    return {};
}

std::string UnknownSectionHint(const TIniLine& line)
{
    static const std::vector<std::string> names = {"Red", "Green", "Blue"};
    if (line.NameCut) return {};
    const auto nearest = NearestName(line.Name, names);
    if (!nearest) return {};
    return std::string("did you mean [") + Channels[static_cast<std::size_t>(std::find(names.begin(), names.end(), *nearest) - names.begin())] + "]?";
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

// Where each known key stands and which lines are never read, from the file's listing.
class LinePlacer {
public:
    LinePlacer(TMeasurementCheck& check, const std::vector<std::string>& keyNames) : check_(check), keyNames_(keyNames)
    {
        for (std::size_t index = 0; index < keyNames.size(); ++index) keyIndex_[Folded(keyNames[index])] = static_cast<int>(index);
    }

    void Place(const TIniLine& line)
    {
        if (line.Kind == TIniLine::TKind::Section) PlaceSection(line);
        else PlaceKey(line);
    }

private:
    void PlaceSection(const TIniLine& line)
    {
        section_ = line;
        channel_ = ChannelOf(line);
        if (channel_ < 0) {
            Unread(line, TUnreadKind::UnknownSection).Hint = UnknownSectionHint(line);
        } else if (!line.Counts) {
            Unread(line, TUnreadKind::RepeatedSection).FirstLine = firstLines_[static_cast<std::size_t>(channel_)];
        } else {
            firstLines_[static_cast<std::size_t>(channel_)] = line.Number;
        }
    }

    void PlaceKey(const TIniLine& line)
    {
        if (IsCommentName(line.Name)) return;
        if (!section_) {
            Unread(line, TUnreadKind::KeyOutsideSections);
            return;
        }
        if (channel_ < 0) return; // the unknown section is listed once, not line by line
        const auto known = line.NameCut ? keyIndex_.end() : keyIndex_.find(Folded(line.Name));
        if (known == keyIndex_.end()) {
            if (!section_->Counts) return; // so is a repeated section
            TUnreadLine& unread = Unread(line, TUnreadKind::UnknownKey);
            unread.Section = section_->Name;
            unread.Hint = UnknownKeyHint(line, keyNames_);
            return;
        }
        TKeyCheck& key = check_.Keys[static_cast<std::size_t>(channel_ * KeysPerChannel + known->second)];
        if (line.Counts) {
            key.Line = line.Number;
            key.LineHasEquals = line.HasEquals;
        } else {
            key.IgnoredLines.push_back(line.Number);
        }
    }

    TUnreadLine& Unread(const TIniLine& line, TUnreadKind kind)
    {
        TUnreadLine& unread = check_.Unread.emplace_back();
        unread.Line = line.Number;
        unread.Kind = kind;
        unread.Name = line.Name;
        unread.NameCut = line.NameCut;
        return unread;
    }

    TMeasurementCheck& check_;
    const std::vector<std::string>& keyNames_;
    std::unordered_map<std::string, int> keyIndex_;
    std::optional<TIniLine> section_;
    int channel_ = -1;
    std::array<std::uint64_t, Channels.size()> firstLines_{};
};

// The levels exactly as a redraw reads them, angle by angle.
void ReadLevelsAsTheProgramDoes(const std::string& path, TMeasurementCheck& check)
{
    for (int angle = 0; angle < AngleCount; ++angle) {
        const TGradationLevels l = ReadGradationLevels(path, AngleSuffix(angle));
        const std::array<std::uint8_t, 9> levels{l.R50, l.R150, l.R255, l.G50, l.G150, l.G255, l.B50, l.B150, l.B255};
        for (std::size_t channel = 0; channel < Channels.size(); ++channel)
            for (std::size_t nominal = 0; nominal < NominalLevels.size(); ++nominal)
                check.Keys[channel * KeysPerChannel + nominal * AngleCount + static_cast<std::size_t>(angle)].Level =
                    levels[channel * NominalLevels.size() + nominal];
    }
}

} // namespace

bool TMeasurementCheck::Clean() const
{
    return Unread.empty() && std::all_of(Keys.begin(), Keys.end(), [](const TKeyCheck& key) {
        return key.Outcome == TKeyOutcome::AsWritten && key.IgnoredLines.empty();
    });
}

TCheckResult CheckMeasurementFile(const std::string& path)
{
    TCheckResult result;
    TMeasurementCheck& check = result.Check;
    const std::vector<std::string> keyNames = KeyNames();
    for (const char* section : Channels)
        for (const std::string& name : keyNames) {
            TKeyCheck& key = check.Keys.emplace_back();
            key.Section = section;
            key.Key = name;
        }

    LinePlacer placer(check, keyNames);
    const TIniFile file(path);
    result.Status = file.ReadLines([&](const TIniLine& line) { placer.Place(line); });
    if (result.Status.Code != TIniFileStatus::TCode::Read) {
        check = {};
        return result;
    }

    ReadLevelsAsTheProgramDoes(path, check);
    for (TKeyCheck& key : check.Keys) {
        const std::string text = file.ReadString(key.Section, key.Key, MissingText);
        if (text != MissingText) key.Text = text;
        key.Conversion = TryStrToIntWithReason(key.Text.value_or(std::string()));
        key.Outcome = OutcomeOf(key);
    }
    return result;
}
