#pragma once
// The form names its window by a number, as the Windows API did; this table
// says which widget a number stands for, so no pointer becomes a number.

#include "form/ports/Screen.h"

class QWidget;

namespace orevin {

class WindowHandles {
public:
    static WindowHandle add(QWidget* widget);
    // Nothing for a number never given or a widget since deleted.
    static QWidget* widget(WindowHandle handle);
};

} // namespace orevin
