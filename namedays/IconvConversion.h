#pragma once
// A conversion between two encodings by glibc's iconv, for encodings that
// keep no shift state (Windows-1251, UTF-8, UTF-32).

#include <cstddef>
#include <string>
#include <string_view>

#include <iconv.h>

namespace orevin {

class IconvConversion {
public:
    // Names as iconv_open takes them. When glibc lacks the conversion,
    // nothing converts: the name-day lookup must not stop the program.
    IconvConversion(const char* to, const char* from);
    ~IconvConversion();
    IconvConversion(const IconvConversion&) = delete;
    IconvConversion& operator=(const IconvConversion&) = delete;

    // Converts from the start of `bytes` and appends the result to `out`.
    // Returns how many bytes were converted: all of them, or those before the
    // first byte that is not a character of the source encoding or that
    // starts a sequence cut off at the end.
    std::size_t append(std::string_view bytes, std::string& out);

    // How many bytes from the start convert, as append counts them, without
    // keeping the result: the memory used does not grow with the text.
    std::size_t convertibleLength(std::string_view bytes);

    // Whether the last conversion stopped at a sequence the end of its bytes
    // cut off, rather than at a byte the source encoding has no place for.
    bool stoppedAtCutOff() const { return stoppedAtCutOff_; }

private:
    std::size_t convert(std::string_view bytes, std::string* out);

    iconv_t descriptor_;
    bool stoppedAtCutOff_ = false;
};

} // namespace orevin
