/*
 * Plays mouse and drag events into a loaded form and checks where Image2 ends up, who receives the
 * mouse, and which cursor is shown. A gesture has three parts: a press on the ship's widget
 * records the grip in the handler state, synthetic drag events sent to the window move the image,
 * and a release ends the drag. The model holds positions in twips, 15 to a pixel, while widgets
 * and events use pixels, so many expected values are products of 15. Some tests send events
 * straight to a widget; others go through the window handle, so that Qt itself picks the receiver.
 */
#include "form/Form.h"
#include "handlers/FormEvents.h"
#include "handlers/HandlerState.h"
#include "qt/view/ControlWidgets.h"
#include "qt/view/FormView.h"
#include "support/LabelLayerOf.h"
#include "support/LoadedView.h"

#include <QApplication>
#include <QDropEvent>
#include <QIcon>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace orevin;

namespace {

// A screen of 1024 x 768 pixels: Image2 stands at (933, 697), 91 x 71.
struct Fixture : orevin::testing::LoadedView {
    // The window must be shown before any test runs: isVisible is false for children of a hidden
    // window, and the tests that press through windowHandle need a native window.
    Fixture() { view.show(); }

    Image& ship() { return form.image(Image2); }
    QWidget* shipWidget() { return view.widgetFor(ship()); }

    void press(Qt::MouseButton button, QPoint onShip) { QTest::mousePress(shipWidget(), button, {}, onShip); }
    void release(Qt::MouseButton button, QPoint onShip)
    {
        QTest::mouseRelease(shipWidget(), button, {}, onShip);
        // Runs whatever the release has posted to the event queue, so that a test sees the final
        // state as soon as release returns.
        QApplication::processEvents();
    }

    // What the window's drag handling makes of a drag of Image2 that ends at a point.
    bool dropAt(QPoint at)
    {
        // The payload names Image2 whether or not a press came first, so a refusal comes from the
        // form's state or the point, not from the data.
        QMimeData mime;
        mime.setData("application/x-orevin-control", "Image2");
        // The enter has to come first: Qt passes the later move and drop on to the widget that
        // accepted the enter. If none did, the drop goes nowhere and stays unaccepted.
        QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&view, &enter);
        QDragMoveEvent move(at, Qt::MoveAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&view, &move);
        QDropEvent drop(at, Qt::MoveAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(&view, &drop);
        return drop.isAccepted();
    }

    // Neither a visible label nor an image at the point.
    bool bareAt(QPoint at)
    {
        if (view.labelAt(at))
            return false;
        // Hidden images are passed over, so a ship that has been hidden by a click does not count
        // as covering the point.
        for (ImageId id : {Image1, Image2, Image3, Image4}) {
            const QWidget* image = view.widgetFor(form.image(id));
            if (image->isVisible() && image->geometry().contains(at))
                return false;
        }
        return true;
    }

    // Press, let go over the point, release: the whole gesture with the grip at onShip.
    bool dragTo(QPoint onShip, QPoint at)
    {
        // The press must precede the drop, because it sets the grip and marks the ship as dragged.
        // The release lands on the ship and so also counts as a click, which hides it.
        press(Qt::LeftButton, onShip);
        const bool dropped = dropAt(at);
        release(Qt::LeftButton, onShip);
        return dropped;
    }
};

QImage cursorPicture(const QWidget* widget)
{
    return widget->cursor().pixmap().toImage();
}

} // namespace

TEST(ViewDrag, LeftPressKeepsTheGripInTwipsAndLowersTheShip)
{
    Fixture f;
    f.press(Qt::LeftButton, QPoint(30, 21));

    // The grip is measured from the ship's own corner: 30 x 15 = 450 and 21 x 15 = 315.
    EXPECT_EQ(f.form.handlerState().dragStartX, 450.0f);
    EXPECT_EQ(f.form.handlerState().dragStartY, 315.0f);
    EXPECT_TRUE(f.ship().dragging());
    // Qt keeps direct children in stacking order with the bottom one first, so a lowered widget is
    // the first in this list.
    const QList<QWidget*> stacking = f.view.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(stacking.isEmpty());
    EXPECT_EQ(stacking.first(), f.shipWidget()) << "drawn first, under everything else";

    f.release(Qt::LeftButton, QPoint(30, 21));
    EXPECT_FALSE(f.ship().dragging()) << "the drag is over with the button";
}

TEST(ViewDrag, RightAndMiddlePressesStartNothing)
{
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        // A fresh form for each button, so that a grip of 0 means this press stored nothing.
        Fixture f;
        const Rect before = f.ship().rect();
        f.press(button, QPoint(30, 21));
        EXPECT_FALSE(f.ship().dragging());
        EXPECT_EQ(f.form.handlerState().dragStartX, 0.0f);
        EXPECT_EQ(f.form.handlerState().dragStartY, 0.0f);
        EXPECT_FALSE(f.dropAt(QPoint(10, 300))) << "no drag to drop";
        f.release(button, QPoint(30, 21));
        EXPECT_EQ(f.ship().rect(), before);
        // Only a left click hides the ship; pressing and releasing another button over it leaves
        // it on show.
        EXPECT_TRUE(f.ship().visible());
    }
}

TEST(ViewDrag, DropOnTheWindowsOwnSurfaceOnly)
{
    struct Case {
        const char* name;
        // Targets are functions because label boxes and image places are known only once a form is
        // loaded. The lambdas capture nothing, which lets them convert to plain function pointers.
        QPoint (*target)(Fixture& f);
        bool moves;
    };
    const Case cases[] = {
        {"bare background", [](Fixture&) { return QPoint(10, 300); }, true},
        {"over the program title", [](Fixture& f) { return f.view.labelBox(f.form.label(Label112)).center(); }, false},
        {"over a day cell", [](Fixture& f) { return f.view.labelBox(f.form.cell(Label10, 8)).center(); }, false},
        {"over Image4", [](Fixture& f) { return f.view.widgetFor(f.form.image(Image4))->geometry().center(); }, false},
        {"over its own old place", [](Fixture& f) { return f.shipWidget()->geometry().center(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        const QPoint at = c.target(f);
        // Taken before the gesture, as a refused drop must leave the ship exactly here.
        const Rect before = f.ship().rect();

        const bool dropped = f.dragTo(QPoint(30, 21), at);

        EXPECT_EQ(dropped, c.moves);
        if (c.moves) {
            // Checked after the gesture, when the release has hidden the ship. Were it still
            // visible it would cover the point itself, since the point lies at (30, 21) inside it.
            ASSERT_TRUE(f.bareAt(at)) << "the point must be bare background";
            // The new corner is the drop point less the grip. For (10, 300) that is 150 - 450 =
            // -300 and 4500 - 315 = 4185 twips, or (-20, 279) in pixels. The size stays 91 x 71
            // pixels, which is 1365 x 1065 twips.
            EXPECT_EQ(f.ship().rect(), (Rect{at.x() * 15.0 - 450, at.y() * 15.0 - 315, 1365, 1065}));
            EXPECT_EQ(f.shipWidget()->geometry(), QRect(at.x() - 30, at.y() - 21, 91, 71));
        } else {
            EXPECT_EQ(f.ship().rect(), before);
        }
    }
}

TEST(ViewDrag, SecondDragUsesTheSecondGripAndTheEdgeDoesNotHoldItBack)
{
    Fixture f;
    ASSERT_TRUE(f.dragTo(QPoint(30, 21), QPoint(10, 300)));
    // A negative left is kept: the ship may hang over the edge and is not pushed back into the
    // window.
    ASSERT_EQ(f.shipWidget()->geometry().topLeft(), QPoint(-20, 279));

    // A different grip shows that the first one is not reused: 1020 x 15 - 80 x 15 = 14100 and 765
    // x 15 - 60 x 15 = 10575. The old grip would give 14850 and 11160.
    ASSERT_TRUE(f.dragTo(QPoint(80, 60), QPoint(1020, 765)));

    // In pixels the ship now spans 940 to 1031 across and 705 to 776 down, past the window's 1024
    // x 768.
    EXPECT_EQ(f.ship().rect(), (Rect{14100, 10575, 1365, 1065}));
    EXPECT_EQ(f.shipWidget()->geometry(), QRect(940, 705, 91, 71)) << "partly past the window's corner";
}

TEST(ViewDrag, TheLoweredShipTakesTheMouseWhereNoLabelIsDrawnOverIt)
{
    // Once dropped the ship stays under the labels; the window's own
    // delivery, not a press sent to its widget, must still find it.
    struct Case {
        const char* name;
        // Where to drop it (grip 30, 21), and where to press then.
        QPoint (*dropAt)(Fixture& f);
        QPoint (*pressAt)(Fixture& f);
        bool shipPressed;
    };
    // Both second presses land at a new grip, (45, 31) in the first case and (45, 24) in the
    // second, so the values left by the first press at (30, 21) cannot pass for them. In the title
    // case the drop point lies 10 pixels left of the title, on bare ground, while the ship, 91
    // wide, reaches 50 pixels into it.
    const Case cases[] = {
        {"bare of labels", [](Fixture&) { return QPoint(10, 300); }, [](Fixture&) { return QPoint(25, 310); }, true},
        {"under the program title",
         [](Fixture& f) {
             const QRect title = f.view.labelBox(f.form.label(Label112));
             return QPoint(title.left() - 10, title.center().y());
         },
         [](Fixture& f) {
             const QRect title = f.view.labelBox(f.form.label(Label112));
             return QPoint(title.left() + 5, title.center().y() + 3);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Pressed and dropped by hand instead of with dragTo, whose release over the ship would
        // hide it before the second press.
        f.press(Qt::LeftButton, QPoint(30, 21));
        ASSERT_TRUE(f.dropAt(c.dropAt(f)));
        // Let go off the ship: a release over it is a click, which hides it.
        f.release(Qt::LeftButton, QPoint(-5, -5));
        const QPoint at = c.pressAt(f);
        // Without these two checks, a ship that was hidden or lay elsewhere would make the title
        // case pass for the wrong reason.
        ASSERT_TRUE(f.shipWidget()->isVisible());
        ASSERT_TRUE(f.shipWidget()->geometry().contains(at));
        const QPoint grip = at - f.shipWidget()->pos();

        QTest::mousePress(f.view.windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(f.view.windowHandle(), Qt::LeftButton, {}, at);
        QApplication::processEvents();

        // Both sides are yes or no: the stored grip matches the second press exactly when the ship
        // was the one to receive it. When the label took the press, the grip is still 450, 315.
        EXPECT_EQ(f.form.handlerState().dragStartX == static_cast<float>(grip.x()) * 15.0f, c.shipPressed);
        EXPECT_EQ(f.form.handlerState().dragStartY == static_cast<float>(grip.y()) * 15.0f, c.shipPressed);
        EXPECT_FALSE(f.form.ended()) << "the press and release never reach the background";
    }
}

TEST(ViewDrag, ADragOfNoImageIsRefused)
{
    Fixture f;
    const Rect before = f.ship().rect();
    EXPECT_FALSE(f.dropAt(QPoint(10, 300))) << "Image2 carried, but no press started its drag";
    EXPECT_EQ(f.ship().rect(), before);
}

TEST(ViewImages, DoubleClickHidesTheImageAndItsReleaseDoesNotReachTheBackground)
{
    // As the system delivers the second click of a double-click once the first
    // has gone into a drag: a press, the double-click, the release.
    for (ImageId id : {Image1, Image2}) {
        SCOPED_TRACE(controlName(id));
        Fixture f;
        QWidget* widget = f.view.widgetFor(f.form.image(id));
        // The same spot in window coordinates as (30, 21) on the widget, so all three events fall
        // on one point although they are sent by two routes.
        const QPoint at = widget->geometry().topLeft() + QPoint(30, 21);
        QTest::mousePress(f.view.windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, QPoint(30, 21));
        QTest::mouseRelease(f.view.windowHandle(), Qt::LeftButton, {}, at);
        QApplication::processEvents();

        EXPECT_FALSE(f.form.image(id).visible());
        EXPECT_FALSE(widget->isVisible());
        // The press before the double-click opens a drag of Image2, and hiding the image must not
        // leave that drag open.
        EXPECT_FALSE(f.form.image(id).dragging());
        EXPECT_FALSE(f.form.ended()) << "the release is the image's, not a click on the background";
    }
}

TEST(ViewCursors, ProgramIconOverTheClickableControlsMusicIconOverImage1)
{
    Fixture f;
    const QImage program = QIcon(QStringLiteral(":/pictures/orevin.ico")).pixmap(32, 32).toImage();
    const QImage music = QIcon(QStringLiteral(":/pictures/music.ico")).pixmap(32, 32).toImage();
    ASSERT_FALSE(program.isNull());
    ASSERT_FALSE(music.isNull());
    // If the two icons looked alike, the comparisons below could not tell which of them is set.
    ASSERT_NE(program, music);

    // The pointer over each label, where it is the label drawn on top.
    LabelLayer& layer = orevin::testing::labelLayerOf(f.view);
    // Counted because the loop skips covered labels: without the total, a layout that covered
    // every title would pass with nothing checked.
    int withProgramIcon = 0;
    for (Label* label : f.form.allLabels()) {
        const QPoint at = f.view.labelBox(*label).center();
        // Where another label lies on top, the cursor belongs to that one, so this point says
        // nothing about the label at hand.
        if (f.view.labelAt(at) != label)
            continue;
        // The labels share one widget, so the cursor has to be changed as the pointer moves from
        // label to label. A move event without buttons stands in for the pointer.
        QMouseEvent move(QEvent::MouseMove, at, f.view.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&layer, &move);
        if (isClickableLabel(*label)) {
            ++withProgramIcon;
            EXPECT_EQ(cursorPicture(&layer), program) << label->name();
            // The middle of the 32 x 32 picture is the point that clicks.
            EXPECT_EQ(layer.cursor().hotSpot(), QPoint(16, 16));
        } else {
            // WA_SetCursor is on only while a widget has a cursor of its own. Here it also shows
            // that the icon from a clickable label visited earlier has been taken off again.
            EXPECT_FALSE(layer.testAttribute(Qt::WA_SetCursor)) << label->name() << "(" << label->index() << ")";
        }
    }
    EXPECT_EQ(withProgramIcon, 17) << "twelve titles, the clock and Label112 to Label115";

    EXPECT_EQ(cursorPicture(f.view.widgetFor(f.form.image(Image2))), program);
    EXPECT_EQ(cursorPicture(f.view.widgetFor(f.form.image(Image3))), program);
    EXPECT_EQ(cursorPicture(f.view.widgetFor(f.form.image(Image1))), music);
    EXPECT_FALSE(f.view.widgetFor(f.form.image(Image4))->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(f.view.testAttribute(Qt::WA_SetCursor));
}
