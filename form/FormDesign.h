#pragma once

namespace orevin {

class Form;

// Creates every control of the window with its design values.
class FormDesign {
public:
    static void build(Form& form);

private:
    static void addMonthBlocks(Form& form);
    static void addSingleLabels(Form& form);
    static void addImages(Form& form);
    static void addTimers(Form& form);
};

} // namespace orevin
