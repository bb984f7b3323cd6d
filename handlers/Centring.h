#pragma once
// The one centring rule of the layout: the Left that puts a control's middle
// on the middle of a span. The precision is the caller's: the load works in
// double, the feast line's tick in single precision (see FeastLine.cpp).

namespace orevin {

template <class Real>
constexpr Real centredLeft(Real span, Real width)
{
    return span / Real(2) - width / Real(2);
}

} // namespace orevin
