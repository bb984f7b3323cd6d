#include "qt/view/FormView.h"
#include "form/Form.h"
#include "handlers/FormEvents.h"
#include "namedays/Prayer.h"
#include "qt/system/QtServices.h"
#include "support/LabelLayerOf.h"
#include "support/LoadedView.h"

#include "support/Pictures.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace orevin;
using orevin::testing::labelLayerOf;
using orevin::testing::pictureOf;
using orevin::testing::readerOf;

namespace {

using Fixture = orevin::testing::LoadedView;

// Asks the accessibility reader instead of the model, so it gives the text as the window presents
// it, with line ends already converted.
QString shownText(FormView& view, const Label& label)
{
    return readerOf(view, label)->text(QAccessible::Name);
}

// A click as the window system delivers it: to whatever is at the point.
void clickOnWindow(FormView& view, QPoint at)
{
    QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, at);
}

} // namespace

TEST(FormView, EveryLabelIsPlainTextReadersCanReach)
{
    Fixture f;
    f.view.show();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&f.view);
    ASSERT_NE(window, nullptr);
    // Looks the layer up by its index among the window's children, which shows that a reader
    // walking down from the window finds it, not merely that it has an interface.
    QAccessibleInterface* layer =
        window->child(window->indexOfChild(QAccessible::queryAccessibleInterface(&labelLayerOf(f.view))));
    ASSERT_NE(layer, nullptr) << "the labels hang under the window";
    ASSERT_EQ(layer->childCount(), Form::labelCount);

    // A child's index in the layer must equal the label's place in this list; the loop checks that
    // in both directions, through child and indexOfChild.
    const std::vector<Label*> labels = f.form.allLabels();
    for (int i = 0; i < Form::labelCount; ++i) {
        const Label& label = *labels[static_cast<std::size_t>(i)];
        QAccessibleInterface* reader = layer->child(i);
        ASSERT_NE(reader, nullptr) << label.name();
        EXPECT_EQ(reader->parent(), layer);
        EXPECT_EQ(layer->indexOfChild(reader), i);
        EXPECT_EQ(reader->role(), QAccessible::StaticText);
        EXPECT_EQ(reader->text(QAccessible::Name).toStdString(), label.caption());
        EXPECT_EQ(reader->text(QAccessible::Description).toStdString(), label.tooltip());
        // Readers work in screen coordinates while labelBox is relative to the window, hence the
        // mapping.
        const QRect box = f.view.labelBox(label);
        EXPECT_EQ(reader->rect(), QRect(f.view.mapToGlobal(box.topLeft()), box.size()));
        EXPECT_FALSE(reader->state().invisible);
    }

    Label& panel = f.form.label(Label113);
    // The tags must come through as characters. Were the caption taken for rich text, the reader
    // would give the bare name.
    panel.setCaption("<b>Татьяна</b>");
    QAccessibleInterface* reader = readerOf(f.view, panel);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("<b>Татьяна</b>"));
    EXPECT_EQ(reader->text(QAccessible::Description), QStringLiteral("Выбор шрифта - щелчком мышки"));
    const QRect box = f.view.labelBox(panel);
    // childAt takes a screen point too, and must find the same reader that was looked up by label.
    EXPECT_EQ(layer->childAt(f.view.mapToGlobal(box.center()).x(), f.view.mapToGlobal(box.center()).y()), reader);
    panel.setVisible(false);
    // This reader was fetched before the label was hidden, so it has to report the current state
    // and not the state at the time it was fetched.
    EXPECT_TRUE(reader->state().invisible);
}

TEST(FormView, MirrorsModelChangesAndTheDesignFonts)
{
    Fixture f;
    f.view.show();
    LabelLayer& layer = labelLayerOf(f.view);
    // Returns a reference into the layer, so each call reads the look as it stands after the
    // latest change to the model.
    const auto lookOf = [&layer](const Label& label) -> const LabelLook& { return layer.look(layer.indexOf(label)); };
    Label& cell = f.form.cell(Label10, 3);
    cell.setBorder(true);
    cell.setForeColor(colours::yellow);
    cell.setTooltip("Сегодня 04.01.2026");
    const QRect box = f.view.labelBox(cell);
    // The frame is one pixel wide and starts at the box's corner, so pixel (0, 0) carries its
    // colour with no text in the way.
    EXPECT_EQ(layer.grab(box).toImage().pixelColor(0, 0), QColor(255, 255, 0)) << "a frame in the text's colour";
    EXPECT_EQ(lookOf(cell).colour, QColor(255, 255, 0));
    EXPECT_EQ(readerOf(f.view, cell)->text(QAccessible::Description), QStringLiteral("Сегодня 04.01.2026"));
    EXPECT_EQ(lookOf(cell).font.family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(lookOf(cell).font.pixelSize(), 11);
    EXPECT_TRUE(lookOf(cell).font.bold());

    const QFont title = lookOf(f.form.label(Label112)).font;
    EXPECT_EQ(title.family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(title.pixelSize(), 37);
    EXPECT_TRUE(title.italic());

    // The carriage return is dropped and the line feed kept, so that one line break does not turn
    // into two.
    f.form.label(Label113).setCaption("Моли\r\nБога");
    EXPECT_EQ(shownText(f.view, f.form.label(Label113)), QStringLiteral("Моли\nБога"));
}

TEST(FormView, TheYearFillsFromTheRealTimers)
{
    Fixture f;
    // The date has to be in place before start, since the timers it sets going fill the cells from
    // it.
    f.services.date = {2026, 3, 4};
    f.view.start();
    // Keeps the event loop running until all three timers have switched themselves off, which
    // marks the end of the filling, or fails after five seconds. Waiting on the state spares the
    // test a fixed delay.
    QTRY_VERIFY_WITH_TIMEOUT(
        !f.form.timer(Timer1).enabled() && !f.form.timer(Timer2).enabled() && !f.form.timer(Timer12).enabled(), 5000);
    // 1 March 2026 is a Sunday, so in weeks that begin on Monday, counting from 0, it takes place
    // 6 and the 4th takes place 9. The border marks that day as today.
    EXPECT_EQ(f.form.cell(Label30, 9).caption(), "4");
    EXPECT_TRUE(f.form.cell(Label30, 9).border());
    EXPECT_EQ(shownText(f.view, f.form.cell(Label30, 9)), QStringLiteral("4"));
    EXPECT_EQ(f.form.label(Label114).caption(), "04.03.2026");
    EXPECT_FALSE(f.form.ended());
}

TEST(FormView, WaysOutAndKeysThatAreNot)
{
    struct Case {
        const char* name;
        void (*act)(FormView& view, Form& form);
        bool ends;
        // Drawn into another program's window, only the host ends it.
        bool endsInHostWindow;
    };
    // Keys that type or confirm end the program; arrows, modifiers and function keys do not. For
    // the mouse, the place of the press decides, not that of the release. Background clicks at (5,
    // 700) go to the view itself, while clicks on labels go through the window handle, so that the
    // layer has the chance to catch them.
    const Case cases[] = {
        {"letter", [](FormView& view, Form&) { QTest::keyClick(&view, Qt::Key_X); }, true, false},
        {"Escape", [](FormView& view, Form&) { QTest::keyClick(&view, Qt::Key_Escape); }, true, false},
        {"Enter", [](FormView& view, Form&) { QTest::keyClick(&view, Qt::Key_Return); }, true, false},
        {"arrow", [](FormView& view, Form&) { QTest::keyClick(&view, Qt::Key_Left); }, false, false},
        {"Shift", [](FormView& view, Form&) { QTest::keyClick(&view, Qt::Key_Shift); }, false, false},
        {"function key", [](FormView& view, Form&) { QTest::keyClick(&view, Qt::Key_F5); }, false, false},
        {"F10", [](FormView& view, Form&) { QTest::keyClick(&view, Qt::Key_F10); }, false, false},
        {"background click",
         [](FormView& view, Form&) { QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(5, 700)); }, true, false},
        {"right click on the background",
         [](FormView& view, Form&) { QTest::mouseClick(&view, Qt::RightButton, {}, QPoint(5, 700)); }, false, false},
        {"click on a day cell",
         [](FormView& view, Form& form) { clickOnWindow(view, view.labelBox(form.cell(Label10, 10)).center()); }, false,
         false},
        {"click on the clock",
         [](FormView& view, Form& form) { clickOnWindow(view, view.labelBox(form.label(Label12)).center()); }, false,
         false},
        {"pressed on a day cell, let go over the background",
         [](FormView& view, Form& form) {
             // The press makes the label layer the receiver until the button is let go, so the
             // background never sees a full click even though the release falls on it.
             QTest::mousePress(view.windowHandle(), Qt::LeftButton, {}, view.labelBox(form.cell(Label10, 10)).center());
             QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, {}, QPoint(5, 700));
         },
         false, false},
        {"pressed on the background, let go over a day cell",
         [](FormView& view, Form& form) {
             // The reverse: the background took the press and gets the release as well, so this
             // counts as its click and ends the program.
             QTest::mousePress(view.windowHandle(), Qt::LeftButton, {}, QPoint(5, 700));
             QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, {},
                                 view.labelBox(form.cell(Label10, 10)).center());
         },
         true, false},
        {"window closed", [](FormView& view, Form&) { view.close(); }, true, true},
    };
    for (bool hosted : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (hosted ? ", in another program's window" : ", full screen"));
            // A new form for every run, because ended and the count of end calls would otherwise
            // carry over from the case before.
            Fixture f;
            // Switched on before the window is shown, so that no input can reach it in the
            // full-screen mode.
            if (hosted)
                f.view.keepRunningOnInput();
            f.view.show();
            c.act(f.view, f.form);
            const bool ends = hosted ? c.endsInHostWindow : c.ends;
            EXPECT_EQ(f.form.ended(), ends);
            // Exactly one call: a key or button sends both a press and a release, and the two
            // together must not end the program twice.
            EXPECT_EQ(f.services.endCalls, ends ? 1 : 0);
        }
    }
}

TEST(FormView, F10ShowsThePrayerInAnotherProgramsWindowToo)
{
    Fixture f;
    f.view.keepRunningOnInput();
    f.view.show();
    // Press and release are sent apart because the prayer stays only while the key is held;
    // keyClick would send both and leave nothing to look at in between.
    QTest::keyPress(&f.view, Qt::Key_F10);
    EXPECT_EQ(f.form.label(Label113).caption(), patronPrayer);
    QTest::keyRelease(&f.view, Qt::Key_F10);
    EXPECT_NE(f.form.label(Label113).caption(), patronPrayer);
}

TEST(FormView, OnAMonitorAwayFromTheCornerTheFormKeepsItsOwnPlaces)
{
    Fixture f;
    // The origin is added only when the window is placed. The form still believes it stands at (0,
    // 0), with 1024 x 15 = 15360 by 768 x 15 = 11520 twips.
    f.view.setScreenOrigin(QPoint(1920, 0));
    EXPECT_EQ(f.view.geometry(), QRect(1920, 0, 1024, 768));
    EXPECT_EQ(f.form.window().rect(), (Rect{0, 0, 15360, 11520}));
    // 12000 / 15 = 800 pixels. A change from the model must keep the monitor's offset of 1920 and
    // not pull the window back to the primary screen.
    f.form.window().setWidth(12000);
    EXPECT_EQ(f.view.geometry(), QRect(1920, 0, 800, 768));
}

TEST(FormView, TheBackgroundIsThePictureStretchedOverNavy)
{
    const QColor green(0, 160, 60);
    const QColor navy(0, 40, 80);
    const auto solid = [](QSize size, QColor colour) {
        // RGB32 has no alpha, so the transparent case needs ARGB32; otherwise the fill would come
        // out opaque and navy would not show through.
        QImage image(size, colour.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    };
    struct Case {
        const char* name;
        std::shared_ptr<const Picture> picture;
        QColor shown;
    };
    // The three navy cases reach the fallback colour by different ways: a picture that lets it
    // through, no picture at all, and bytes that fail to decode although the sizes given with them
    // look valid.
    const Case cases[] = {
        {"a picture smaller than the window", pictureOf(solid({64, 48}, green)), green},
        {"a picture larger than the window", pictureOf(solid({2048, 1536}, green)), green},
        {"a picture with transparency", pictureOf(solid({64, 48}, Qt::transparent)), navy},
        {"no picture", nullptr, navy},
        {"a picture that does not decode", std::make_shared<const Picture>(Picture{"not a picture", 64, 48}), navy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.form.window().paintBackground(c.picture, 15360, 11520);
        const QImage shown = f.view.grab().toImage();
        // Both points lie outside 64 x 48 pixels, near opposite edges, so a small picture drawn at
        // its own size would miss them and show navy.
        EXPECT_EQ(shown.pixelColor(5, 700), c.shown) << "bare background";
        EXPECT_EQ(shown.pixelColor(1019, 400), c.shown) << "bare background by the right edge";
    }
}
