/*
 * Checks what clock ticks, image clicks and drags leave on a form that is built afresh for each
 * test or table case. A test sets its time, random number or screen size in the fixture's
 * services, then calls the handler directly and reads the result from the controls and from
 * handlerState. A drag takes two calls in order: the press stores the grip point in handlerState,
 * and the drop subtracts it from the mouse position.
 */
#include "handlers/ClockAndImages.h"

#include "form/Form.h"
#include "handlers/FormEvents.h"
#include "handlers/HandlerState.h"
#include "support/StandInForm.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orevin;
using orevin::testing::FakeServices;

namespace {

// Each button is one bit, so a press can carry several: left and right together are 1 | 2 = 3.
constexpr int leftButton = 1, rightButton = 2, middleButton = 4;

// What the window was told about one control.
struct Recorder : ControlObserver {
    // Keeps the kind and order of the changes but not the control, so a recorder tells something
    // definite only while attached to a single control.
    void controlChanged(Control&, Change change) override { changes.push_back(change); }
    std::vector<Change> changes;
};

struct Fixture : orevin::testing::StandInForm {
    Label& clock() { return form.label(Label12); }
    Image& ship() { return form.image(Image2); }
};

} // namespace

// Minutes and seconds keep two digits while the hour does not, so midnight reads "0:00:00".
TEST(Clock, WritesTheTimeWithoutALeadingZeroInTheHour)
{
    struct Case {
        const char* name;
        TimeOfDay time;
        const char* shown;
    };
    const Case cases[] = {
        {"morning", {9, 5, 7}, "9:05:07"},
        {"a minute before midnight", {23, 59, 0}, "23:59:00"},
        {"midnight", {0, 0, 0}, "0:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.services.time = c.time;
        clockTick(f.form, f.services.time);
        EXPECT_EQ(f.clock().caption(), c.shown);
    }
}

// The text grows from seven characters to eight between the two ticks. The rectangle is taken
// after the move and before any tick, so a label that fitted itself to its caption would fail the
// comparison.
TEST(Clock, KeepsItsPlaceAndSizeWhenTheTextGrows)
{
    Fixture f;
    f.clock().move(6675, 9000);
    const Rect placed = f.clock().rect();

    f.services.time = {9, 59, 59};
    clockTick(f.form, f.services.time);
    EXPECT_EQ(f.clock().caption(), "9:59:59");
    f.services.time = {10, 0, 0};
    clockTick(f.form, f.services.time);

    EXPECT_EQ(f.clock().caption(), "10:00:00");
    EXPECT_EQ(f.clock().rect(), placed);
    EXPECT_EQ(placed.width, 2010);
    EXPECT_EQ(placed.height, 540);
}

TEST(Clock, ClickChangesTheColourAndTheNextTickOnlyTheText)
{
    Fixture f;
    f.services.time = {9, 5, 7};
    clockTick(f.form, f.services.time);
    // The draw takes the floor of 16 * r: 16 * 0.5 = 8.
    f.services.randoms = {0.5f}; // palette 8, grey
    Label_Click(f.form, f.clock());
    const Rgb grey{128, 128, 128};
    ASSERT_EQ(f.clock().foreColor(), grey);

    // Attached only after the first tick and the click, so the list holds just what the second
    // tick reports.
    Recorder window;
    f.clock().attach(&window);
    f.services.time = {9, 5, 8};
    clockTick(f.form, f.services.time);

    EXPECT_EQ(f.clock().caption(), "9:05:08");
    EXPECT_EQ(f.clock().foreColor(), grey);
    EXPECT_EQ(window.changes, std::vector<Change>{Change::Caption});
    // The recorder is declared after the fixture and so destroyed before it; detaching keeps the
    // label from holding a dangling pointer.
    f.clock().attach(nullptr);
}

TEST(Clock, SameSecondAgainTellsTheWindowNothing)
{
    Fixture f;
    clockTick(f.form, f.services.time);
    Recorder window;
    f.clock().attach(&window);

    // The time has not moved since the first tick, so the caption would be the same text and no
    // change may be reported.
    clockTick(f.form, f.services.time);

    EXPECT_TRUE(window.changes.empty());
    f.clock().attach(nullptr);
}

TEST(Images, HideForGoodOnTheirClicks)
{
    struct Case {
        const char* name;
        void (*event)(Form&);
        ImageId hidden;
    };
    const Case cases[] = {
        {"double-click on Image1", [](Form& form) { Image_DblClick(form, Image1); }, Image1},
        {"click on Image2", [](Form& form) { Image_Click(form, Image2); }, Image2},
        {"double-click on Image2", [](Form& form) { Image_DblClick(form, Image2); }, Image2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        c.event(f.form);
        // The second call tells hiding from toggling: a toggle would bring the image back.
        c.event(f.form);
        for (ImageId id : {Image1, Image2, Image3, Image4})
            EXPECT_EQ(f.form.image(id).visible(), id != c.hidden) << controlName(id);
    }
}

TEST(Drag, LeftPressStartsTheDragKeepsTheGripAndSendsTheShipBack)
{
    Fixture f;
    // Raises one label first, so the order checked below has to hold for a stacking that has
    // already been changed.
    f.form.label(Label12).bringToFront();

    Image_MouseDown(f.form, Image2, leftButton, 0, 450.0f, 315.0f);

    EXPECT_TRUE(f.ship().dragging());
    EXPECT_EQ(f.form.handlerState().dragStartX, 450.0f);
    EXPECT_EQ(f.form.handlerState().dragStartY, 315.0f);
    for (Label* label : f.form.allLabels())
        EXPECT_LT(f.ship().zOrder(), label->zOrder());
    for (ImageId id : {Image1, Image3, Image4})
        EXPECT_LT(f.ship().zOrder(), f.form.image(id).zOrder());
}

TEST(Drag, OtherButtonsStartNothingAndKeepTheGrip)
{
    // The case of left and right together (3) shows that the left bit alone is not enough: the
    // button value must be exactly 1.
    for (int button : {rightButton, middleButton, leftButton | rightButton, 0}) {
        SCOPED_TRACE(button);
        Fixture f;
        // These values differ from the press point of 600, so a handler that stored the grip
        // before testing the button would be caught.
        f.form.handlerState().dragStartX = 30.0f;
        f.form.handlerState().dragStartY = 45.0f;
        const int zBefore = f.ship().zOrder();

        Image_MouseDown(f.form, Image2, button, 0, 600.0f, 600.0f);

        EXPECT_FALSE(f.ship().dragging());
        EXPECT_EQ(f.form.handlerState().dragStartX, 30.0f);
        EXPECT_EQ(f.form.handlerState().dragStartY, 45.0f);
        EXPECT_EQ(f.ship().zOrder(), zBefore);
    }
}

TEST(Drag, DropPutsTheGrabbedPointUnderTheMouse)
{
    Fixture f;
    f.ship().move(17835, 14295);

    Image_MouseDown(f.form, Image2, leftButton, 0, 450.0f, 315.0f);
    // The new corner is the mouse minus the grip: 9000 - 450 = 8550 and 7500 - 315 = 7185. The
    // ship's old position plays no part.
    Form_DragDrop(f.form, f.ship(), 9000.0f, 7500.0f);
    EXPECT_EQ(f.ship().rect(), (Rect{8550, 7185, 1365, 1065}));

    // The second drag uses the second press point, not the first.
    Image_MouseDown(f.form, Image2, leftButton, 0, 1200.0f, 60.0f);
    // 3000 - 1200 = 1800 and 3000 - 60 = 2940; the first grip would have given 2550 and 2685.
    Form_DragDrop(f.form, f.ship(), 3000.0f, 3000.0f);
    EXPECT_EQ(f.ship().rect(), (Rect{1800, 2940, 1365, 1065}));
}

TEST(Drag, DropNearTheEdgeIsNotPulledBack)
{
    struct Case {
        const char* name;
        float x, y;
        Rect expected;
    };
    // In the first case the left side is 19185 - 450 = 18735, so the right side lies at 20100,
    // beyond the screen's 19200. In the second, 15 - 450 = -435 stays negative.
    const Case cases[] = {
        {"past the right and bottom edges", 19185.0f, 15345.0f, {18735, 15030, 1365, 1065}},
        {"left of and above the window", 15.0f, 0.0f, {-435, -315, 1365, 1065}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.services.screen = {19200, 15360};
        Image_MouseDown(f.form, Image2, leftButton, 0, 450.0f, 315.0f);
        Form_DragDrop(f.form, f.ship(), c.x, c.y);
        EXPECT_EQ(f.ship().rect(), c.expected);
    }
}

TEST(Drag, DifferenceIsTakenInSinglePrecision)
{
    Fixture f;
    Image_MouseDown(f.form, Image2, leftButton, 0, 0.1f, 0.0f);
    Form_DragDrop(f.form, f.ship(), 1000.3f, 0.0f);
    EXPECT_EQ(f.ship().left(), static_cast<double>(1000.3f - 0.1f));
    // Proves that the chosen numbers round differently in float and double; without it the check
    // above could pass for either kind of subtraction.
    EXPECT_NE(f.ship().left(), static_cast<double>(1000.3f) - static_cast<double>(0.1f));
}
