// vastrel-encipher: prepares the enciphered texts of the About window's lines.
#include "tools/encipher/PswEncode.h"
#include "vcl/CodePage1251.h"

#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Usage =
    "Usage: vastrel-encipher --key KEY [--seed SEED] [TEXT...]\n"
    "\n"
    "Enciphers each TEXT, or each line of standard input when no TEXT is given, under KEY and\n"
    "prints its upper-case hexadecimal digits, one line per text. Texts are UTF-8 and are\n"
    "enciphered as Windows code page 1251 bytes.\n"
    "\n"
    "  --key KEY    the 32-bit key, decimal or hexadecimal with a leading 0x or $\n"
    "  --seed SEED  the chaining seed, written like KEY; random when not given.\n"
    "               All texts of one run carry the same seed.\n"
    "  --help       show this text\n";

// Decimal, or hexadecimal after "0x", "0X" or "$"; the whole text must fit in 32 bits.
std::optional<std::uint32_t> ParseWord(std::string_view text)
{
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    } else if (text.starts_with("$")) {
        text.remove_prefix(1);
        base = 16;
    }
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

struct Options {
    std::optional<std::uint32_t> key;
    std::optional<std::uint32_t> seed;
    std::vector<std::string> texts;
    bool help = false;
};

// std::nullopt, after a message on standard error, for a command line that cannot be used.
std::optional<Options> ParseArguments(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--key" || argument == "--seed") {
            const auto value = i + 1 < argc ? ParseWord(argv[++i]) : std::nullopt;
            if (!value) {
                std::cerr << "vastrel-encipher: " << argument << " needs a 32-bit number\n";
                return std::nullopt;
            }
            (argument == "--key" ? options.key : options.seed) = value;
        } else if (argument == "--") {
            options.texts.insert(options.texts.end(), argv + i + 1, argv + argc);
            break;
        } else if (argument.starts_with("--")) {
            std::cerr << "vastrel-encipher: unknown option " << argument << "\n";
            return std::nullopt;
        } else {
            options.texts.emplace_back(argument);
        }
    }
    if (!options.help && !options.key) {
        std::cerr << "vastrel-encipher: --key is required (see --help)\n";
        return std::nullopt;
    }
    return options;
}

std::vector<std::string> ReadLines(std::istream& input)
{
    std::vector<std::string> lines;
    for (std::string line; std::getline(input, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = ParseArguments(argc, argv);
    if (!options) return 2;
    if (options->help) {
        std::cout << Usage;
        return 0;
    }

    const std::vector<std::string> texts = options->texts.empty() ? ReadLines(std::cin) : options->texts;
    std::random_device random;
    const std::uint32_t seed = options->seed.value_or(random());
    for (const std::string& text : texts) {
        const auto bytes = Utf8ToCodePage1251(text);
        if (!bytes) {
            std::cerr << "vastrel-encipher: not UTF-8, or not writable in code page 1251: " << text << "\n";
            return 1;
        }
        std::cout << PswEncode(*options->key, *bytes, seed, random()) << "\n";
    }
    return 0;
}
