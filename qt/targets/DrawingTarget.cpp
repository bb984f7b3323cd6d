#include "qt/targets/DrawingTarget.h"

#include "qt/system/Twips.h"
#include "qt/view/WindowHandles.h"

#include <QWidget>

namespace orevin {

void DrawingTarget::endedBySignal(int) {}

ScreenSize DrawingTarget::screenSize()
{
    const QSize size = layoutSize();
    return {size.width() * twipsPerPixel, size.height() * twipsPerPixel};
}

long DrawingTarget::SetWindowPos(WindowHandle hWnd, long hWndInsertAfter, int, int, int, int, unsigned flags)
{
    QWidget* window = WindowHandles::widget(hWnd);
    const unsigned keepPlace = SWP_NOSIZE | SWP_NOMOVE;
    if (!window || !mayStayAbove() || hWndInsertAfter != HWND_TOPMOST || (flags & keepPlace) != keepPlace)
        return 0;
    // Only the stacking changes: the window is neither moved, resized nor
    // activated here (it is activated when it is first shown, as any window).
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return 1;
}

} // namespace orevin
