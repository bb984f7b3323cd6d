/*
 * Checks that a conversion appends what it can convert, stops at the first byte it cannot, and
 * reports how many input bytes it took. The count is in bytes of the input, not in characters or
 * in bytes of the result.
 */
#include "namedays/IconvConversion.h"

#include <gtest/gtest.h>

#include <string>

using namespace orevin;

namespace {

TEST(IconvConversion, StopsAtTheFirstByteItCannotTake)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t converted;
        std::string text;
    };
    // "AЯ" is one byte plus two, hence 3 taken but two bytes out. Literals are split after \xFF
    // and \x80 because a hex escape would swallow the letter that follows.
    const Case cases[] = {
        {"all of it", "Я\xD0\x81", 4, "\xDF\xA8"},
        {"up to a stray byte",
         "AЯ\xFF"
         "B",
         3, "A\xDF"},
        {"up to a sequence cut off at the end", "A\xD0", 1, "A"},
        {"nothing before a stray first byte",
         "\x80"
         "A",
         0, ""},
        {"nothing of nothing", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IconvConversion toCp1251("CP1251", "UTF-8");
        std::string out = "kept:";
        EXPECT_EQ(toCp1251.append(c.bytes, out), c.converted);
        EXPECT_EQ(out, "kept:" + c.text) << "what was there stays, the result follows it";
        // The same converter is asked again after append stopped midway, so nothing of the first
        // run may carry over into the second.
        EXPECT_EQ(toCp1251.convertibleLength(c.bytes), c.converted);
    }
}

// A glibc without the conversion must not stop the program: nothing converts.
TEST(IconvConversion, UnknownEncodingConvertsNothing)
{
    IconvConversion unknown("UTF-8", "NO-SUCH-ENCODING");
    std::string out;
    EXPECT_EQ(unknown.append("abc", out), 0u);
    EXPECT_EQ(out, "");
    EXPECT_EQ(unknown.convertibleLength("abc"), 0u);
}

} // namespace
