#include "vcl/CodePage1251.h"

#include <cerrno>
#include <iconv.h>

namespace {

constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (IsOpen()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of input as it can into output, which must have room for all of it;
    // afterwards input holds what is left, starting at the first byte that failed.
    bool Convert(std::string_view& input, std::string& output)
    {
        char* in = const_cast<char*>(input.data()); // iconv takes char** but does not write
        std::size_t inLeft = input.size();
        const std::size_t start = output.size();
        output.resize(start + MaxGrowth * input.size());
        char* out = output.data() + start;
        std::size_t outLeft = output.size() - start;
        const bool complete = iconv(handle_, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
        output.resize(output.size() - outLeft);
        input.remove_prefix(input.size() - inLeft);
        return complete;
    }

    // No character of either direction grows by more than this factor.
    static constexpr std::size_t MaxGrowth = 3;

private:
    iconv_t handle_;
};

} // namespace

std::optional<std::string> Utf8ToCodePage1251(std::string_view utf8)
{
    Converter converter("CP1251", "UTF-8");
    if (!converter.IsOpen()) return std::nullopt;
    std::string output;
    if (!converter.Convert(utf8, output)) return std::nullopt;
    return output;
}

std::string CodePage1251ToUtf8(std::string_view bytes)
{
    Converter converter("UTF-8", "CP1251");
    std::string output;
    if (!converter.IsOpen()) return output;
    while (!converter.Convert(bytes, output) && errno == EILSEQ && !bytes.empty()) {
        output += ReplacementCharacter;
        bytes.remove_prefix(1);
    }
    return output;
}
