#pragma once
// A window model over the stand-in system: today is FakeServices' date, and
// nothing is installed anywhere.

#include "form/Form.h"
#include "handlers/HandlerState.h"
#include "support/FakeServices.h"

namespace orevin::testing {

struct StandInForm {
    StandInForm() = default;
    explicit StandInForm(Date today) { services.date = today; }

    FakeServices services;
    HandlerState handlerState;
    Form form{services, handlerState};
};

} // namespace orevin::testing
