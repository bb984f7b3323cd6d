#pragma once
// On Wayland every output but the calendar's is covered by the background
// picture. The compositor may put the calendar on another output than the
// one asked for, or move it when its output goes: the covers follow the
// calendar's window, so that none ever lies on the calendar's output.

#include "qt/view/ScreenCover.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

class QScreen;
class QWindow;

namespace orevin {

class Form;

class OutputCovers : public QObject {
    Q_OBJECT

public:
    OutputCovers(Form& form, QObject* parent);
    ~OutputCovers() override;

    // After the load, with the calendar's window shown: a cover for each
    // other output, and for each output plugged in later.
    void show(QWindow* calendar);

private:
    void coverOthers();

    Form& form_;
    QPointer<QWindow> calendar_;
    std::map<QScreen*, std::unique_ptr<ScreenCover>> covers_;
};

} // namespace orevin
