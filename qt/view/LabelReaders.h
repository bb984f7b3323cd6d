#pragma once
// Screen readers reach each label as a child of the label layer: static text
// with the caption as its name and the tooltip as its description.

namespace orevin {

// Once per program; later calls do nothing.
void installLabelReaders();

} // namespace orevin
