#include "namedays/Utf8Text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace orevin {

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Returned for a sequence that is well-formed as far as the bytes go but
// ends with them.
constexpr std::size_t cutOff = static_cast<std::size_t>(-1);

// Length of the well-formed sequence that starts at `at`, 0 when it is malformed.
std::size_t sequenceLength(std::string_view bytes, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char secondMin = 0x80, secondMax = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            secondMin = 0xA0; // overlong below U+0800
        if (lead == 0xED)
            secondMax = 0x9F; // surrogates U+D800..U+DFFF
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            secondMin = 0x90; // overlong below U+10000
        if (lead == 0xF4)
            secondMax = 0x8F; // above U+10FFFF
    } else
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= bytes.size())
            return cutOff;
        const bool fits = i == 1 ? byte(1) >= secondMin && byte(1) <= secondMax : isContinuation(byte(i));
        if (!fits)
            return 0;
    }
    return length;
}

bool allAscii(const char* eightBytes)
{
    std::uint64_t word;
    std::memcpy(&word, eightBytes, sizeof word);
    return (word & 0x8080808080808080u) == 0;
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

} // namespace

bool isValidUtf8(std::string_view bytes)
{
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = sequenceLength(bytes, at);
        if (length == 0 || length == cutOff)
            return false;
        at += length;
    }
    return true;
}

std::string_view withoutUnfinishedCharacter(std::string_view text)
{
    const std::size_t lookBack = std::min<std::size_t>(text.size(), 3);
    for (std::size_t back = 1; back <= lookBack; ++back) {
        const std::size_t at = text.size() - back;
        if (isContinuation(static_cast<unsigned char>(text[at])))
            continue;
        return sequenceLength(text, at) == cutOff ? text.substr(0, at) : text;
    }
    return text;
}

void Utf8Validator::feed(std::string_view bytes)
{
    while (valid_ && pendingLength_ > 0 && !bytes.empty()) {
        pending_[pendingLength_++] = bytes.front();
        bytes.remove_prefix(1);
        const std::size_t length = sequenceLength(std::string_view(pending_, pendingLength_), 0);
        if (length == 0)
            valid_ = false;
        else if (length != cutOff)
            pendingLength_ = 0;
    }
    std::size_t at = 0;
    while (valid_ && at < bytes.size()) {
        // Name-day files are mostly ASCII; a huge one is mostly passed over here.
        if (at + 8 <= bytes.size() && allAscii(bytes.data() + at)) {
            at += 8;
            continue;
        }
        const std::size_t length = sequenceLength(bytes, at);
        if (length == 0) {
            valid_ = false;
        } else if (length == cutOff) {
            pendingLength_ = bytes.size() - at;
            bytes.copy(pending_, pendingLength_, at);
            return;
        } else {
            at += length;
        }
    }
}

void appendUtf8(std::string& text, char32_t codePoint)
{
    const auto put = [&](unsigned value) { text.push_back(static_cast<char>(value)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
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
