#pragma once
// The calendar over the whole primary monitor, above all windows, with every
// other monitor covered by the background picture. A click or a character key
// ends it; one copy runs per user.

#include "qt/targets/DrawingTarget.h"

#include <QPointer>

#include <memory>

namespace orevin {

class ScreenCovers;

class FullScreen : public DrawingTarget {
    Q_OBJECT

public:
    FullScreen();
    ~FullScreen() override;

    std::optional<std::string> prepare(Form& form, FormView& view) override;
    CopyLock copyLock() const override { return {}; }
    QSize layoutSize() const override;
    bool inputEnds() const override { return true; }
    bool mayStayAbove() const override { return true; }
    void show() override;

private:
    QPointer<FormView> view_;
    std::unique_ptr<ScreenCovers> covers_;
};

} // namespace orevin
