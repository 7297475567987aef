// On Windows the system's profile reader looks values up, as every Windows program reading an
// initialisation file does; where its rules differ from those in IniFiles.h, Windows' rules hold.
#include "vcl/IniFiles.h"

#include "vcl/win32/AnsiText.h"

#include <windows.h>

#include <array>
#include <filesystem>

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const
{
    // A relative name would be looked for in the Windows folder, so the reader gets the absolute path.
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(WideFromAnsi(fileName_)), failed);
    if (failed) return defaultValue;
    // A value never holds a line end, so a default of one tells an absent key from any value, and
    // the caller's default comes back exactly as given, whatever the code page can show.
    static constexpr wchar_t Absent[] = L"\n";
    std::array<wchar_t, 2048> value{};
    const DWORD length = ::GetPrivateProfileStringW(WideFromAnsi(section).c_str(), WideFromAnsi(key).c_str(), Absent, value.data(),
                                                    static_cast<DWORD>(value.size()), absolute.c_str());
    const std::wstring_view found(value.data(), length);
    if (found == Absent) return defaultValue;
    // What GetPrivateProfileStringA returns: the value in the process's ANSI code page.
    return AnsiFromWide(found);
}
