#include "vcl/Paths.h"

std::string ExtractFilePath(const std::string& fileName)
{
    const std::size_t delimiter = fileName.find_last_of(PathDelimiters);
    return delimiter == std::string::npos ? std::string() : fileName.substr(0, delimiter + 1);
}
