#pragma once
// The system's local clock, read afresh on every call: the calendar shows the
// day the user lives in, so nothing here may be cached.

#include "platform/Date.h"

namespace orevin {

class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() = 0;
    virtual TimeOfDay timeOfDay() = 0;
};

} // namespace orevin
