#pragma once
// Where the program's Windows-form paths land: the current directory and drive
// C for relative and absolute paths, and the program's own folder, which the
// name-day file is read from.

#include "platform/Paths.h"

#include <filesystem>

namespace orevin {

class Files {
public:
    virtual ~Files() = default;
    virtual PathRoots pathRoots() = 0;
    virtual std::filesystem::path programFolder() = 0;
};

} // namespace orevin
