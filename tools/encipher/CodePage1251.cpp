#include "tools/encipher/CodePage1251.h"

#include <iconv.h>

namespace {

class Converter {
public:
    Converter() : handle_(iconv_open("CP1251", "UTF-8")) {}
    ~Converter()
    {
        if (IsOpen()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t Handle() const { return handle_; }

private:
    iconv_t handle_;
};

} // namespace

std::optional<std::string> Utf8ToCodePage1251(const std::string& utf8)
{
    Converter converter;
    if (!converter.IsOpen()) return std::nullopt;

    // A code page 1251 character is never longer than its UTF-8 form.
    std::string input = utf8;
    std::string output(utf8.size(), '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    if (iconv(converter.Handle(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    output.resize(output.size() - outLeft);
    return output;
}
