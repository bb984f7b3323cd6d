#pragma once
// Name-day files built by the tests: the text written in the test as UTF-8,
// the file in the encoding and with the line ends a case asks for.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

#include <unistd.h>

namespace orevin::testing {

// Windows-1251 bytes of a text of ASCII and Russian letters. Worked out from
// the code page's layout, not from the program's table, so that a wrong
// table row shows up as a difference.
inline std::string toCp1251(std::string_view utf8)
{
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            bytes.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        const auto c = static_cast<char32_t>(((lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
        i += 2;
        if (c >= U'А' && c <= U'я')
            bytes.push_back(static_cast<char>(0xC0 + (c - U'А')));
        else if (c == U'Ё')
            bytes.push_back('\xA8');
        else if (c == U'ё')
            bytes.push_back('\xB8');
        else
            ADD_FAILURE() << "no Windows-1251 byte for U+" << std::hex << static_cast<unsigned>(c);
    }
    return bytes;
}

// Each line followed by the given line end.
inline std::string joinLines(std::initializer_list<std::string_view> lines, std::string_view lineEnd = "\r\n")
{
    std::string text;
    for (std::string_view line : lines)
        (text += line) += lineEnd;
    return text;
}

inline std::string repeated(std::string_view unit, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

// A program folder of its own for one test, with Data/name.txt written on demand.
class ProgramFolder {
public:
    ProgramFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("orevin-namedays-" + std::to_string(::getpid()) + "-" + std::to_string(++made_)))
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "Data");
    }
    ~ProgramFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void writeNameFile(std::string_view bytes) const
    {
        std::ofstream out(path_ / "Data" / "name.txt", std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    static inline int made_ = 0;
    std::filesystem::path path_;
};

} // namespace orevin::testing
