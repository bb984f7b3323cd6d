#pragma once
// Pictures the form shows. A picture file that is missing, not a regular file
// or not decodable gives null, never an error: the form falls back to its
// built-in background.

#include "form/Controls.h"

#include <filesystem>
#include <memory>
#include <string>

namespace orevin {

class Pictures {
public:
    virtual ~Pictures() = default;
    virtual std::shared_ptr<const Picture> loadPicture(const std::filesystem::path& file) = 0;
    // One of the pictures built into the program, by its resource name.
    virtual std::shared_ptr<const Picture> builtinPicture(const std::string& name) = 0;
};

} // namespace orevin
