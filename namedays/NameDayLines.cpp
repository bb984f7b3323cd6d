#include "namedays/NameDayLines.h"

#include "namedays/LineDecoding.h"

#include <algorithm>

namespace orevin {

namespace {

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
    if (rawLines_.size() >= maxLines_)
        return;
    // The encoding is decided on the whole line, also the part not kept.
    validator_.feed(bytes);
    if (current_.size() < keptBytes_)
        current_.append(bytes.substr(0, keptBytes_ - current_.size()));
}

void NameDayLines::endLine(bool cutShort)
{
    if (rawLines_.size() < maxLines_)
        rawLines_.push_back({std::move(current_), validator_.valid(cutShort)});
    current_.clear();
    validator_.restart();
    lineOpen_ = false;
}

std::vector<std::string> NameDayLines::finish(bool cutShort) &&
{
    if (lineOpen_)
        endLine(cutShort);
    if (!rawLines_.empty() && rawLines_.front().bytes.starts_with(utf8Bom)) {
        rawLines_.front().bytes.erase(0, utf8Bom.size());
        // A file of the BOM alone is an empty text: no line at all.
        if (bytesFed_ == utf8Bom.size())
            rawLines_.clear();
    }
    std::vector<std::string> lines;
    lines.reserve(rawLines_.size());
    for (const RawLine& raw : rawLines_)
        lines.push_back(midCharacters(decodeLine(raw.bytes, raw.utf8), 1, keptCharacters_));
    return lines;
}

} // namespace orevin
