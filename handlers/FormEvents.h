#pragma once
// Every event the window delivers, routed to the handler that owns it. The
// view calls only these; once the program has been told to end they do nothing.

#include "form/ControlNames.h"

namespace orevin {

class Form;
class Control;
class Label;

void Form_Load(Form& form);
void Form_Unload(Form& form);
// The screen the form covers has changed size.
void Form_Resize(Form& form);
void Form_Click(Form& form);
// Only keys that produce a character arrive here.
void Form_KeyPress(Form& form, int character);
void Form_KeyDown(Form& form, int keyCode, int shift);
void Form_KeyUp(Form& form, int keyCode, int shift);
// The drop point is in window twips.
void Form_DragDrop(Form& form, Control& source, float x, float y);

void Label_Click(Form& form, Label& label);
void Image_Click(Form& form, ImageId image);
void Image_DblClick(Form& form, ImageId image);
// The press point is in twips from the image's own corner; button 1 is the left one.
void Image_MouseDown(Form& form, ImageId image, int button, int shift, float x, float y);

void Timer_Timer(Form& form, TimerId timer);

// Whether a click on this label does anything (the view shows the program's cursor over it).
bool isClickableLabel(const Label& label);

} // namespace orevin
