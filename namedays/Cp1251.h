#pragma once
// Windows-1251, the Russian ANSI code page the name-day file is written in.

#include <string>
#include <string_view>

namespace orevin {

// Every byte is a character of the code page, so decoding never fails. The
// byte 0x98, which the code page leaves unassigned, passes through as U+0098.
std::string cp1251ToUtf8(std::string_view bytes);

} // namespace orevin
