#pragma once
// The form's background for windows of one size, made once and shared while
// any of them shows it: three monitors alike hold one copy of the picture,
// not three.

#include "qt/view/WindowBackground.h"

#include <QSize>

#include <map>
#include <memory>
#include <tuple>

namespace orevin {

class Form;
class Picture;

class SharedBackgrounds {
public:
    explicit SharedBackgrounds(Form& form) : form_(form) {}

    // The form's present background at this size; null when there is none.
    std::shared_ptr<const WindowBackground> at(QSize logicalSize, qreal devicePixelRatio);

private:
    using Key = std::tuple<const Picture*, int, int, qreal>;
    struct Entry {
        // Held so that the key's picture is never another one at the same address.
        std::shared_ptr<const Picture> picture;
        std::weak_ptr<const WindowBackground> background;
    };

    Form& form_;
    std::map<Key, Entry> made_;
};

} // namespace orevin
