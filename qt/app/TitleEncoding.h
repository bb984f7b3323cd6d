#pragma once
// Window titles that read right whatever the user's locale.

namespace orevin {

// Qt 6.4 hands Xlib each title as UTF-8, and Xlib encodes WM_NAME by the
// character set of the C library's locale: under the POSIX locale of a fresh
// system the Cyrillic titles land in WM_NAME as raw UTF-8 bytes typed STRING
// (Latin-1), and window managers and tools read them as garbage. With the
// character types switched to UTF-8, the one encoding Qt speaks anyway, Xlib
// writes COMPOUND_TEXT, as it does in any UTF-8 locale. Call once the
// QApplication exists (it applies the environment's locale) and before the
// first window.
void encodeWindowTitlesFromUtf8();

} // namespace orevin
