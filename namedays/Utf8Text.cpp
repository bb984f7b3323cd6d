#include "namedays/Utf8Text.h"

#include "namedays/IconvConversion.h"

namespace orevin {

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Byte offset of character `index` (0-based), or the text's size when it has fewer.
std::size_t offsetOfCharacter(std::string_view text, std::size_t index)
{
    std::size_t offset = 0;
    for (std::size_t seen = 0; offset < text.size(); ++offset) {
        if (isContinuation(static_cast<unsigned char>(text[offset])))
            continue;
        if (seen++ == index)
            return offset;
    }
    return text.size();
}

// Into UTF-32, not UTF-8: glibc's UTF-8 reader lets sequences above U+10FFFF
// through, and only its UTF-32 writer refuses them.
std::unique_ptr<IconvConversion> utf8Checker()
{
    return std::make_unique<IconvConversion>("UTF-32LE", "UTF-8");
}

} // namespace

bool isValidUtf8(std::string_view bytes)
{
    Utf8Validator validator;
    validator.feed(bytes);
    return validator.valid();
}

Utf8Validator::Utf8Validator() : toUtf32_(utf8Checker()) {}

Utf8Validator::~Utf8Validator() = default;

void Utf8Validator::feed(std::string_view bytes)
{
    if (!valid_ || bytes.empty())
        return;
    // Only a character the last piece cut off is carried into this one.
    std::string joined;
    if (!pending_.empty()) {
        joined = pending_ + std::string(bytes);
        bytes = joined;
    }
    const std::size_t converted = toUtf32_->convertibleLength(bytes);
    if (converted == bytes.size())
        pending_.clear();
    else if (toUtf32_->stoppedAtCutOff())
        pending_ = std::string(bytes.substr(converted));
    else
        valid_ = false;
}

void Utf8Validator::restart()
{
    valid_ = true;
    pending_.clear();
}

std::string_view withoutUnfinishedCharacter(std::string_view text)
{
    const auto toUtf32 = utf8Checker();
    const std::size_t converted = toUtf32->convertibleLength(text);
    return converted < text.size() && toUtf32->stoppedAtCutOff() ? text.substr(0, converted) : text;
}

std::string midCharacters(std::string_view text, std::size_t start, std::size_t maxLength)
{
    if (start == 0 || maxLength == 0)
        return {};
    const std::size_t begin = offsetOfCharacter(text, start - 1);
    const std::size_t end = begin + offsetOfCharacter(text.substr(begin), maxLength);
    return std::string(text.substr(begin, end - begin));
}

} // namespace orevin
