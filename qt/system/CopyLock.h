#pragma once
// Which copies of the program exclude each other: every copy of the user's,
// or those drawn into one host window.

#include "platform/InstanceLock.h"

#include <chrono>
#include <string>

namespace orevin {

struct CopyLock {
    std::string name{instanceLockName};
    // How long a start waits for the last copy there to end.
    std::chrono::seconds wait{0};
};

} // namespace orevin
