#include "qt/view/WindowHandles.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace orevin {

namespace {

std::vector<QPointer<QWidget>>& table()
{
    static std::vector<QPointer<QWidget>> widgets;
    return widgets;
}

} // namespace

WindowHandle WindowHandles::add(QWidget* widget)
{
    table().emplace_back(widget);
    // Zero is no window.
    return table().size();
}

QWidget* WindowHandles::widget(WindowHandle handle)
{
    if (handle == 0 || handle > table().size())
        return nullptr;
    return table()[handle - 1];
}

} // namespace orevin
