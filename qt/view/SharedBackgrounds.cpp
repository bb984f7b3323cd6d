#include "qt/view/SharedBackgrounds.h"

#include "form/Form.h"

namespace orevin {

std::shared_ptr<const WindowBackground> SharedBackgrounds::at(QSize logicalSize, qreal devicePixelRatio)
{
    const std::shared_ptr<const Picture>& picture = form_.window().background();
    // Sizes nobody shows any more are let go.
    std::erase_if(made_, [](const auto& entry) { return entry.second.background.expired(); });
    const Key key{picture.get(), logicalSize.width(), logicalSize.height(), devicePixelRatio};
    if (const auto found = made_.find(key); found != made_.end())
        return found->second.background.lock();
    auto made = std::make_shared<const WindowBackground>(picture.get(), logicalSize, devicePixelRatio);
    made_[key] = {picture, made};
    return made;
}

} // namespace orevin
