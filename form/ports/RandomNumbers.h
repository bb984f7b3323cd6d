#pragma once
// The colour play's random draw: numbers in [0, 1), seeded from the clock once
// per run by randomize(), so that every run plays differently.

namespace orevin {

class RandomNumbers {
public:
    virtual ~RandomNumbers() = default;
    virtual void randomize() = 0;
    virtual float nextRandom() = 0;
};

} // namespace orevin
