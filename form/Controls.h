#pragma once
// The controls of the window as plain data: what each shows and where, in twips.
// Every change goes through a setter, which tells the view (if one is attached)
// what changed; a setter that changes nothing tells nobody.

#include "form/Colour.h"
#include "form/ControlNames.h"
#include "form/Font.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace orevin {

class Control;
class TextMeasure;

enum class Change : unsigned {
    Caption = 1u << 0,
    Font = 1u << 1,
    Colour = 1u << 2,
    Tooltip = 1u << 3,
    Border = 1u << 4,
    Geometry = 1u << 5,
    Visibility = 1u << 6,
    ZOrder = 1u << 7,
    Drag = 1u << 8,
};

class ControlObserver {
public:
    virtual ~ControlObserver() = default;
    virtual void controlChanged(Control& control, Change change) = 0;
};

struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

enum class ControlKind { Label, Image, PictureBox };

// A picture file as the Pictures port read it: its bytes, known to decode,
// and the size it shows at (turned as its Exif orientation says). The view
// decodes it at each size it is drawn at.
struct Picture {
    std::string encoded;
    int width = 0;
    int height = 0;
};

class Control {
public:
    Control(ControlKind kind, std::string name, int index, Rect design);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    // "Label" for every label, as the label walk asks.
    const char* typeName() const;
    const std::string& name() const { return name_; }
    int index() const { return index_; } // element of a control array, -1 for a single control

    const Rect& rect() const { return rect_; }
    double left() const { return rect_.left; }
    double top() const { return rect_.top; }
    double width() const { return rect_.width; }
    double height() const { return rect_.height; }
    void setLeft(double left);
    void setTop(double top);
    void move(double left, double top);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    const std::string& tooltip() const { return tooltip_; }
    void setTooltip(std::string tooltip);
    bool border() const { return border_; }
    void setBorder(bool singleLine);

    // Drawing order: higher is drawn later, over lower ones.
    int zOrder() const { return zOrder_; }
    void bringToFront();
    void sendToBack();

    void attach(ControlObserver* observer) { observer_ = observer; }

protected:
    void setSize(double width, double height);
    void notify(Change change);

private:
    ControlKind kind_;
    std::string name_;
    int index_;
    Rect rect_;
    bool visible_ = true;
    std::string tooltip_;
    bool border_ = false;
    int zOrder_ = 0;
    ControlObserver* observer_ = nullptr;
};

class Label : public Control {
public:
    struct Design {
        std::string caption;
        Font font;
        Rgb colour;
        std::string tooltip;
        bool autoSize = true;
        bool wordWrap = false;
    };
    Label(LabelId id, int index, Rect design, Design look, const TextMeasure* measure);

    LabelId id() const { return id_; }
    // This single label (not an element of a day-cell array).
    bool is(LabelId single) const { return index() < 0 && id_ == single; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const Font& font() const { return font_; }
    void setFontSize(double points);
    Rgb foreColor() const { return foreColor_; }
    void setForeColor(Rgb colour);
    bool autoSize() const { return autoSize_; }
    bool wordWrap() const { return wordWrap_; }

private:
    void fitToText();

    LabelId id_;
    std::string caption_;
    Font font_;
    Rgb foreColor_;
    bool autoSize_;
    bool wordWrap_;
    const TextMeasure* measure_;
};

class Image : public Control {
public:
    Image(ImageId id, Rect design, std::string pictureName, std::string tooltip, bool border);

    ImageId id() const { return id_; }

    // Name of the built-in picture it shows.
    const std::string& pictureName() const { return pictureName_; }
    // A manual drag: the view moves an outline with the mouse until release.
    bool dragging() const { return dragging_; }
    void beginDrag();
    void endDrag() { dragging_ = false; }

private:
    ImageId id_;
    std::string pictureName_;
    bool dragging_ = false;
};

class PictureBox : public Control {
public:
    PictureBox(std::string name, Rect design, std::shared_ptr<const Picture> picture);
    const std::shared_ptr<const Picture>& picture() const { return picture_; }
    void setPicture(std::shared_ptr<const Picture> picture) { picture_ = std::move(picture); }

private:
    std::shared_ptr<const Picture> picture_;
};

class Timer {
public:
    explicit Timer(int intervalMs) : interval_(intervalMs) {}
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // The view keeps its real timer in step through this.
    void onEnabledChanged(std::function<void(Timer&)> callback) { changed_ = std::move(callback); }

private:
    int interval_;
    bool enabled_ = true;
    std::function<void(Timer&)> changed_;
};

} // namespace orevin
