#include "form/Controls.h"

#include "form/ports/TextMeasure.h"

namespace orevin {

namespace {
// Shared by all controls of the one window: each bring-to-front lands above
// everything drawn so far, each send-to-back below it.
int topZ = 0;
int bottomZ = 0;
} // namespace

Control::Control(ControlKind kind, std::string name, int index, Rect design)
    : kind_(kind), name_(std::move(name)), index_(index), rect_(design)
{
}

const char* Control::typeName() const
{
    switch (kind_) {
    case ControlKind::Label:
        return "Label";
    case ControlKind::Image:
        return "Image";
    case ControlKind::PictureBox:
        return "PictureBox";
    }
    return "";
}

void Control::notify(Change change)
{
    if (observer_)
        observer_->controlChanged(*this, change);
}

void Control::setLeft(double left)
{
    move(left, rect_.top);
}

void Control::setTop(double top)
{
    move(rect_.left, top);
}

void Control::move(double left, double top)
{
    if (rect_.left == left && rect_.top == top)
        return;
    rect_.left = left;
    rect_.top = top;
    notify(Change::Geometry);
}

void Control::setSize(double width, double height)
{
    if (rect_.width == width && rect_.height == height)
        return;
    rect_.width = width;
    rect_.height = height;
    notify(Change::Geometry);
}

void Control::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    notify(Change::Visibility);
}

void Control::setTooltip(std::string tooltip)
{
    if (tooltip_ == tooltip)
        return;
    tooltip_ = std::move(tooltip);
    notify(Change::Tooltip);
}

void Control::setBorder(bool singleLine)
{
    if (border_ == singleLine)
        return;
    border_ = singleLine;
    notify(Change::Border);
}

void Control::bringToFront()
{
    zOrder_ = ++topZ;
    notify(Change::ZOrder);
}

void Control::sendToBack()
{
    zOrder_ = --bottomZ;
    notify(Change::ZOrder);
}

Label::Label(LabelId id, int index, Rect design, Design look, const TextMeasure* measure)
    : Control(ControlKind::Label, controlName(id), index, design),
      id_(id),
      caption_(std::move(look.caption)),
      font_(look.font),
      foreColor_(look.colour),
      autoSize_(look.autoSize),
      wordWrap_(look.wordWrap),
      measure_(measure)
{
    setTooltip(std::move(look.tooltip));
}

void Label::setCaption(std::string caption)
{
    if (caption_ == caption)
        return;
    caption_ = std::move(caption);
    notify(Change::Caption);
    fitToText();
}

void Label::setFontSize(double points)
{
    if (font_.points == points)
        return;
    font_.points = points;
    notify(Change::Font);
    fitToText();
}

void Label::setForeColor(Rgb colour)
{
    if (foreColor_ == colour)
        return;
    foreColor_ = colour;
    notify(Change::Colour);
}

void Label::fitToText()
{
    if (!autoSize_ || !measure_)
        return;
    if (wordWrap_) {
        const TextSize size = measure_->measure(caption_, font_, width());
        setSize(width(), size.height);
    } else {
        const TextSize size = measure_->measure(caption_, font_, std::nullopt);
        setSize(size.width, size.height);
    }
}

Image::Image(ImageId id, Rect design, std::string pictureName, std::string tooltip, bool border)
    : Control(ControlKind::Image, controlName(id), -1, design), id_(id), pictureName_(std::move(pictureName))
{
    setTooltip(std::move(tooltip));
    setBorder(border);
}

void Image::beginDrag()
{
    dragging_ = true;
    notify(Change::Drag);
}

PictureBox::PictureBox(std::string name, Rect design, std::shared_ptr<const Picture> picture)
    : Control(ControlKind::PictureBox, std::move(name), -1, design), picture_(std::move(picture))
{
    setVisible(false);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (changed_)
        changed_(*this);
}

} // namespace orevin
