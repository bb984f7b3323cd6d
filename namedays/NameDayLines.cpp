#include "namedays/NameDayLines.h"

#include "namedays/Cp1251.h"

#include <algorithm>

namespace orevin {

namespace {

constexpr std::string_view utf8Bom = "\xEF\xBB\xBF";
constexpr std::size_t longestUtf8Character = 4;

} // namespace

NameDayLines::NameDayLines(std::size_t maxLines, std::size_t keptCharacters)
    : maxLines_(maxLines),
      keptCharacters_(keptCharacters),
      keptBytes_(keptCharacters * longestUtf8Character + utf8Bom.size())
{
}

void NameDayLines::feed(std::string_view bytes)
{
    validator_.feed(bytes);
    bytesFed_ += bytes.size();
    std::size_t at = 0;
    // Found once and kept until passed, so a piece of many short lines is
    // searched once, not once per line.
    std::size_t nextCr = bytes.find('\r');
    std::size_t nextLf = bytes.find('\n');
    while (at < bytes.size()) {
        if (afterCarriageReturn_) {
            // CR LF is one line end.
            afterCarriageReturn_ = false;
            if (bytes[at] == '\n') {
                ++at;
                continue;
            }
        }
        if (nextCr != std::string_view::npos && nextCr < at)
            nextCr = bytes.find('\r', at);
        if (nextLf != std::string_view::npos && nextLf < at)
            nextLf = bytes.find('\n', at);
        const std::size_t end = std::min({nextCr, nextLf, bytes.size()});
        if (end > at) {
            lineOpen_ = true;
            keep(bytes.substr(at, end - at));
        }
        if (end == bytes.size())
            break;
        endLine();
        afterCarriageReturn_ = bytes[end] == '\r';
        at = end + 1;
    }
}

void NameDayLines::keep(std::string_view bytes)
{
    if (rawLines_.size() >= maxLines_ || current_.size() >= keptBytes_)
        return;
    current_.append(bytes.substr(0, keptBytes_ - current_.size()));
}

void NameDayLines::endLine()
{
    if (rawLines_.size() < maxLines_)
        rawLines_.push_back(std::move(current_));
    current_.clear();
    lineOpen_ = false;
}

std::vector<std::string> NameDayLines::finish(bool cutShort) &&
{
    if (lineOpen_)
        endLine();
    const bool utf8 = validator_.valid(cutShort);
    if (utf8 && !rawLines_.empty() && rawLines_.front().starts_with(utf8Bom)) {
        rawLines_.front().erase(0, utf8Bom.size());
        // A file of the BOM alone is an empty text: no line at all.
        if (bytesFed_ == utf8Bom.size())
            rawLines_.clear();
    }
    std::vector<std::string> lines;
    lines.reserve(rawLines_.size());
    for (const std::string& raw : rawLines_) {
        // A line cut where it was kept, or where the reading stopped, may end
        // inside a character.
        const std::string text = utf8 ? std::string(withoutUnfinishedCharacter(raw)) : cp1251ToUtf8(raw);
        lines.push_back(midCharacters(text, 1, keptCharacters_));
    }
    return lines;
}

} // namespace orevin
