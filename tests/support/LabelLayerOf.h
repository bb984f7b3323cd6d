#pragma once
// The one widget that draws a window's labels, and what screen readers are
// told of one label, for tests that look past the window's own queries.

#include "form/Controls.h"
#include "qt/view/FormView.h"
#include "qt/view/LabelLayer.h"

#include <QAccessible>

namespace orevin::testing {

inline LabelLayer& labelLayerOf(FormView& view)
{
    return *view.findChild<LabelLayer*>();
}

inline QAccessibleInterface* readerOf(FormView& view, const Label& label)
{
    LabelLayer& layer = labelLayerOf(view);
    return QAccessible::queryAccessibleInterface(&layer)->child(layer.indexOf(label));
}

} // namespace orevin::testing
