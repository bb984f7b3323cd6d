#pragma once
// The one place that turns where the start asked to draw into a drawing
// target of the Qt layer. A new target is one more line here. Called once
// the application exists: the whole screen depends on Qt's platform.

#include "launch/TargetRequest.h"
#include "qt/targets/DrawingTarget.h"

#include <memory>

namespace orevin {

std::unique_ptr<DrawingTarget> drawingTargetFor(const launch::TargetRequest& request);

} // namespace orevin
