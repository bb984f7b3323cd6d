#pragma once
// Form1: the one window and all of its controls.
// It needs no display; the Qt view mirrors it.

#include "form/ControlNames.h"
#include "form/Controls.h"
#include "form/ports/Ports.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orevin {

// Everything the handlers keep for themselves; its owner holds it beside the
// form, which only carries it to them (handlers/HandlerState.h).
struct HandlerState;

// The window itself: its place, state and the background painted over it.
class FormWindow {
public:
    const Rect& rect() const { return rect_; }
    void setRect(const Rect& rect);
    void setLeft(double left) { setRect({left, rect_.top, rect_.width, rect_.height}); }
    void setTop(double top) { setRect({rect_.left, top, rect_.width, rect_.height}); }
    void setWidth(double width) { setRect({rect_.left, rect_.top, width, rect_.height}); }
    void setHeight(double height) { setRect({rect_.left, rect_.top, rect_.width, height}); }

    // 0 normal, 1 minimised, 2 maximised.
    int windowState() const { return windowState_; }
    void setWindowState(int state);

    bool topMost() const { return topMost_; }
    void setTopMost(bool topMost);

    // Painted once, stretched to the given size; kept for the whole run.
    const std::shared_ptr<const Picture>& background() const { return background_; }
    double backgroundWidth() const { return backgroundWidth_; }
    double backgroundHeight() const { return backgroundHeight_; }
    void paintBackground(std::shared_ptr<const Picture> picture, double width, double height);

    void onChange(std::function<void(Change)> callback) { changed_ = std::move(callback); }

    // The native window, once the view has made it.
    WindowHandle hWnd = 0;

private:
    void notify(Change change)
    {
        if (changed_)
            changed_(change);
    }

    Rect rect_{0, 0, 20910, 13515};
    int windowState_ = 0;
    bool topMost_ = false;
    std::shared_ptr<const Picture> background_;
    double backgroundWidth_ = 0, backgroundHeight_ = 0;
    std::function<void(Change)> changed_;
};

class Form {
public:
    static constexpr int labelCount = 547;

    Form(const Ports& ports, HandlerState& handlerState);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const Ports& ports() const { return ports_; }
    HandlerState& handlerState() { return handlerState_; }

    // A single label by its number (Label1 .. Label115, not the cell arrays).
    Label& label(LabelId single);
    // Element k (0..36) of a day-cell array, named by its number (Label10, Label20, ...).
    Label& cell(LabelId array, int k);
    // Every label, cell arrays element by element, in creation order.
    std::vector<Label*> allLabels();

    Image& image(ImageId id);
    PictureBox& PctFon() { return *pctFon_; }
    Timer& timer(TimerId id);
    FormWindow& window() { return window_; }

    // Set once the program has been told to end; no handler runs after it.
    bool ended() const { return ended_; }
    void end();

private:
    Ports ports_;
    HandlerState& handlerState_;
    std::vector<std::unique_ptr<Label>> labels_;
    std::array<int, 116> firstLabelOf_{}; // number -> position in labels_
    std::array<std::unique_ptr<Image>, 4> images_;
    std::unique_ptr<PictureBox> pctFon_;
    std::vector<Timer> timers_;
    FormWindow window_;
    bool ended_ = false;

    friend class FormDesign;
};

} // namespace orevin
