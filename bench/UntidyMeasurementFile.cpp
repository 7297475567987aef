#include "UntidyMeasurementFile.h"

#include "picture/MeasurementFile.h"

#include <cstdint>
#include <fstream>
#include <random>
#include <string>

namespace {

// Draws the lines of one section from a fixed seed, so every run writes the same bytes.
class LineMaker {
public:
    std::string Line()
    {
        const std::uint32_t kind = Below(100);
        if (kind < 25) return GradationKey(Nominal(), Angle()) + "=" + std::to_string(Below(300));
        if (kind < 30) return "  " + Shouted(GradationKey(Nominal(), Angle())) + " = " + std::to_string(Below(256)) + " ; read again";
        if (kind < 45) return "note_" + std::to_string(Below(2000)) + "=kept by hand";
        if (kind < 55) return "reading_" + std::to_string(unique_++) + "=" + std::to_string(Below(100000));
        if (kind < 65) return "; " + Repeated("comment about the panel and the light in the room, ", 4 + Below(50));
        if (kind < 70) return Repeated("long_name_", 10 + Below(300)) + "=" + std::to_string(Below(256));
        if (kind < 78) return Mistyped(GradationKey(Nominal(), Angle())) + "=12";
        if (kind < 85) return GradationKey(Nominal(), "75_degree") + "=40";
        if (kind < 92) return "";
        return "# " + std::to_string(Below(1000000));
    }

    std::uint32_t Below(std::uint32_t bound) { return static_cast<std::uint32_t>(random_() % bound); }

private:
    int Nominal() { return NominalLevels[Below(NominalLevels.size())]; }
    std::string Angle() { return AngleSuffix(static_cast<int>(Below(AngleCount))); }

    static std::string Shouted(std::string text)
    {
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return text;
    }
    // The name without its last letter: "150_gradation_30_degre".
    static std::string Mistyped(std::string name)
    {
        name.pop_back();
        return name;
    }
    static std::string Repeated(const std::string& piece, std::uint32_t times)
    {
        std::string text;
        for (std::uint32_t i = 0; i < times; ++i) text += piece;
        return text;
    }

    std::minstd_rand random_{20240601};
    std::uint64_t unique_ = 0;
};

} // namespace

void WriteUntidyMeasurementFile(const std::string& path, std::size_t bytes)
{
    std::ofstream out(path, std::ios::binary);
    LineMaker maker;
    std::size_t written = 0;
    const auto write = [&](const std::string& line) {
        out << line << "\n";
        written += line.size() + 1;
    };
    const std::size_t inChannelSections = bytes / 10 * 9;
    for (std::size_t channel = 0; channel < Channels.size(); ++channel) {
        write("[" + std::string(SectionName(Channels[channel])) + "]");
        while (written < inChannelSections / Channels.size() * (channel + 1)) write(maker.Line());
    }
    for (int section = 0; written < bytes; ++section) {
        const bool repeat = maker.Below(3) == 0;
        write(repeat ? "[" + std::string(SectionName(Channels[maker.Below(Channels.size())])) + "]" : "[Notes " + std::to_string(section) + "]");
        for (int line = 0; line < 20; ++line) write(maker.Line());
    }
}
