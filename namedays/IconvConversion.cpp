#include "namedays/IconvConversion.h"

#include <array>
#include <cerrno>

namespace orevin {

namespace {

const iconv_t noDescriptor = reinterpret_cast<iconv_t>(-1);
constexpr std::size_t failed = static_cast<std::size_t>(-1);

} // namespace

IconvConversion::IconvConversion(const char* to, const char* from) : descriptor_(::iconv_open(to, from)) {}

IconvConversion::~IconvConversion()
{
    if (descriptor_ != noDescriptor)
        ::iconv_close(descriptor_);
}

std::size_t IconvConversion::append(std::string_view bytes, std::string& out)
{
    return convert(bytes, &out);
}

std::size_t IconvConversion::convertibleLength(std::string_view bytes)
{
    return convert(bytes, nullptr);
}

std::size_t IconvConversion::convert(std::string_view bytes, std::string* out)
{
    if (descriptor_ == noDescriptor)
        return 0;
    // glibc's iconv takes the input as char** but does not write to it.
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    stoppedAtCutOff_ = false;
    std::array<char, 4096> buffer;
    while (inLeft > 0) {
        char* at = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t result = ::iconv(descriptor_, &in, &inLeft, &at, &outLeft);
        if (out != nullptr)
            out->append(buffer.data(), at);
        // E2BIG only says the buffer is full; anything else stops at a byte it cannot take.
        if (result == failed && errno != E2BIG) {
            stoppedAtCutOff_ = errno == EINVAL;
            break;
        }
    }
    return bytes.size() - inLeft;
}

} // namespace orevin
