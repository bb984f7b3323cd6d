#include "form/Form.h"

#include "form/FormDesign.h"

#include "calendar/MonthGrid.h"

#include <stdexcept>

namespace orevin {

void FormWindow::setRect(const Rect& rect)
{
    if (rect_ == rect)
        return;
    rect_ = rect;
    notify(Change::Geometry);
}

void FormWindow::setWindowState(int state)
{
    if (windowState_ == state)
        return;
    windowState_ = state;
    notify(Change::Visibility);
}

void FormWindow::setTopMost(bool topMost)
{
    if (topMost_ == topMost)
        return;
    topMost_ = topMost;
    notify(Change::ZOrder);
}

void FormWindow::paintBackground(std::shared_ptr<const Picture> picture, double width, double height)
{
    background_ = std::move(picture);
    backgroundWidth_ = width;
    backgroundHeight_ = height;
    notify(Change::Colour);
}

Form::Form(const Ports& ports, HandlerState& handlerState) : ports_(ports), handlerState_(handlerState)
{
    FormDesign::build(*this);
}

Label& Form::label(LabelId single)
{
    return *labels_.at(static_cast<std::size_t>(firstLabelOf_.at(static_cast<std::size_t>(number(single)))));
}

Label& Form::cell(LabelId array, int k)
{
    if (k < 0 || k >= cellsPerMonth)
        throw std::out_of_range("day cell index");
    return *labels_.at(static_cast<std::size_t>(firstLabelOf_.at(static_cast<std::size_t>(number(array)))) +
                       static_cast<std::size_t>(k));
}

std::vector<Label*> Form::allLabels()
{
    std::vector<Label*> all;
    all.reserve(labels_.size());
    for (auto& label : labels_)
        all.push_back(label.get());
    return all;
}

Image& Form::image(ImageId id)
{
    return *images_.at(static_cast<std::size_t>(number(id) - 1));
}

Timer& Form::timer(TimerId id)
{
    return timers_.at(static_cast<std::size_t>(number(id) - 1));
}

void Form::end()
{
    if (ended_)
        return;
    ended_ = true;
    ports_.process.endProgram();
}

} // namespace orevin
