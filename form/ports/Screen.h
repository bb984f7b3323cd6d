#pragma once
// The screen the form covers and the form's place in the stacking order.

#include <cstdint>

namespace orevin {

// The native window of the form, as the view gives it.
using WindowHandle = std::uintptr_t;

inline constexpr long HWND_TOPMOST = -1;
inline constexpr unsigned SWP_NOSIZE = 0x0001;
inline constexpr unsigned SWP_NOMOVE = 0x0002;
inline constexpr unsigned SWP_NOACTIVATE = 0x0010;

struct ScreenSize {
    double width = 0;  // twips
    double height = 0; // twips
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual ScreenSize screenSize() = 0;
    // Places the window above all others; only HWND_TOPMOST with
    // SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE is asked for. Nonzero on success.
    virtual long SetWindowPos(WindowHandle hWnd, long hWndInsertAfter, int x, int y, int cx, int cy,
                              unsigned flags) = 0;
};

} // namespace orevin
