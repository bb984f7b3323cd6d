#pragma once
// Qt ends a program it cannot give a display with several lines of its own,
// an abort and a core dump. The display is checked before Qt starts (launch/),
// but it may vanish in between, or another platform may fail: between these
// two calls, around the making of the application object, that becomes one
// line on stderr and exit code 1, and so does a display that takes the
// connection and never answers. What the X library writes to stderr itself
// (the server's reason for refusing the connection, a wrong cookie's "Invalid
// MIT-MAGIC-COOKIE-1 key") is held as well and becomes part of that line.
// The messages of a start that succeeds are passed on unchanged once it has.

namespace orevin {

void reportDisplayFailureBriefly();
void displayStarted();

} // namespace orevin
