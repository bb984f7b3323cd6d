/*
 * Checks where the layout puts labels, images, window and background, and that a change of screen
 * size ends in the same places as a start at that size. Places are twips on a design canvas of
 * 15360 x 11520: labels shift by half the difference between screen and canvas, a few are then
 * placed by rules, and images are placed from the screen's edges or middle. The first tests run
 * the layout steps on a bare form through layOut; the resize tests go through Form_Load, a Timer14
 * tick and followScreenSize. The screen size must be in the services before these run.
 */
#include "handlers/Layout.h"
#include "form/Form.h"
#include "handlers/FormEvents.h"
#include "handlers/HandlerState.h"
#include "support/FakeServices.h"
#include "support/InstalledForm.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

using namespace orevin;
using orevin::testing::FakeServices;
using orevin::testing::TempFolder;

namespace {

// The layout's part of the load event, in the order the load runs it.
void layOut(Form& form)
{
    // Run without Form_Load, so no feast text or timer tick changes a label between the layout and
    // the checks.
    loadPicturesAndPlaceImages(form);
    sizeFormToScreen(form);
    paintBackgroundAndPlaceLabels(form);
}

struct Point {
    double left, top;
};

void expectAt(const Control& control, Point expected)
{
    // EXPECT rather than ASSERT, so a wrong Left does not hide a wrong Top or the controls checked
    // after this one.
    EXPECT_DOUBLE_EQ(control.left(), expected.left) << control.name() << " Left";
    EXPECT_DOUBLE_EQ(control.top(), expected.top) << control.name() << " Top";
}

std::string keyOf(const Label& label)
{
    // The cells of a month share one label name and differ by index, so the name alone would not
    // be unique. A label outside such an array has index -1, which is why the keys in the set
    // below end in (-1).
    return label.name() + "(" + std::to_string(label.index()) + ")";
}

// The labels the placement rules move after the shift.
const std::set<std::string> placedByRules{"Label1(-1)",   "Label2(-1)",   "Label12(-1)", "Label112(-1)",
                                          "Label113(-1)", "Label114(-1)", "Label115(-1)"};

// A pixel is 15 twips here: 1024 x 768 becomes 15360 x 11520.
struct ScreenCase {
    const char* name;
    double width, height; // twips
};

} // namespace

TEST(Layout, PlacesTheRuledControlsOnEachScreen)
{
    struct Case {
        ScreenCase screen;
        // These labels end up where the plain shift would put them. On 19200 x 15360 both dx and
        // dy are 1920, so the clock goes from 6675, 9000 to 8595, 10920; on 12000 x 9000 dy is
        // -1260 and the maker caption's Top of 120 becomes -1140, above the screen.
        Point clock, feastLine, namesPanel, dateLine, makerCaption, webAddress, title;
        // Images hang on the screen instead. Music stays at 0, 0, the ship sits at W - 1365, H -
        // 1065 and the palette at W - 915, 0, so a screen 19200 wide has the ship at 17835 and the
        // palette at 18285.
        Point music, ship, palette, icon;
    };
    // Worked by hand from the design places: dx = (W - 15360) / 2, dy = (H - 11520) / 2.
    // clang-format off
    const Case cases[] = {
        {{"1024 x 768, the design canvas itself", 15360, 11520},
         {6675, 9000}, {0, 5437.5}, {2880, 4490}, {6395, 9720}, {4897.5, 120}, {6577.5, 600}, {5625, 3840},
         {0, 0}, {13995, 10455}, {14445, 0}, {6915, 1152}},
        {{"1280 x 1024, wider: the icon level with the February title", 19200, 15360},
         {8595, 10920}, {1920, 7357.5}, {4800, 6410}, {8315, 11640}, {6817.5, 2040}, {8497.5, 2520}, {7545, 5760},
         {0, 0}, {17835, 14295}, {18285, 0}, {8835, 3120}},
        {{"800 x 600, smaller: negative offsets", 12000, 9000},
         {4995, 7740}, {-1680, 4177.5}, {1200, 3230}, {4715, 8460}, {3217.5, -1140}, {4897.5, -660}, {3945, 2580},
         {0, 0}, {10635, 7935}, {11085, 0}, {5235, 900}},
        {{"1024 x 800, W exactly the canvas: the icon stays at H / 10", 15360, 12000},
         {6675, 9240}, {0, 5677.5}, {2880, 4730}, {6395, 9960}, {4897.5, 360}, {6577.5, 840}, {5625, 4080},
         {0, 0}, {13995, 10935}, {14445, 0}, {6915, 1200}},
        {{"1025 x 768, one pixel wider: half twips kept", 15375, 11520},
         {6682.5, 9000}, {7.5, 5437.5}, {2887.5, 4490}, {6402.5, 9720}, {4905, 120}, {6585, 600}, {5632.5, 3840},
         {0, 0}, {14010, 10455}, {14460, 0}, {6922.5, 1200}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        FakeServices services;
        services.screen = {c.screen.width, c.screen.height};
        HandlerState state;
        Form form(services, state);

        layOut(form);

        expectAt(form.label(Label12), c.clock);
        expectAt(form.label(Label115), c.feastLine);
        expectAt(form.label(Label113), c.namesPanel);
        expectAt(form.label(Label114), c.dateLine);
        expectAt(form.label(Label1), c.makerCaption);
        expectAt(form.label(Label2), c.webAddress);
        expectAt(form.label(Label112), c.title);
        expectAt(form.image(Image1), c.music);
        expectAt(form.image(Image2), c.ship);
        expectAt(form.image(Image3), c.palette);
        // The icon's Left is W / 2 - 765. Its Top depends on the width alone: up to and including
        // 15360 it is H / 10, above that 1200 + dy. So 15360 x 12000 gives 1200 from H / 10, while
        // 15375 x 11520 gives 1200 from the second rule, where H / 10 would be 1152.
        expectAt(form.image(Image4), c.icon);
        EXPECT_EQ(form.window().rect(), (Rect{0, 0, c.screen.width, c.screen.height}));
    }
}

TEST(Layout, ShiftsEveryOtherLabelOnceAndNeitherResizesNorMovesTheRest)
{
    const ScreenCase screens[] = {{"800 x 600", 12000, 9000}, {"1280 x 1024", 19200, 15360}};
    for (const ScreenCase& screen : screens) {
        SCOPED_TRACE(screen.name);
        FakeServices services;
        services.screen = {screen.width, screen.height};
        HandlerState designState;
        // This form is not laid out and so keeps the design places that the shifted ones are
        // measured against.
        Form design(services, designState);
        HandlerState state;
        Form form(services, state);
        // For 12000 x 9000 this gives dx = -1680 and dy = -1260; for 19200 x 15360 both are 1920.
        const double dx = (screen.width - 15360) / 2;
        const double dy = (screen.height - 11520) / 2;

        layOut(form);

        const std::vector<Label*> before = design.allLabels();
        const std::vector<Label*> after = form.allLabels();
        // ASSERT, because the loop below indexes both lists with the same i and relies on their
        // having the same labels in the same order.
        ASSERT_EQ(after.size(), 547u);
        for (std::size_t i = 0; i < after.size(); ++i) {
            const Rect was = before[i]->rect();
            const Rect now = after[i]->rect();
            EXPECT_DOUBLE_EQ(now.width, was.width) << keyOf(*after[i]);
            EXPECT_DOUBLE_EQ(now.height, was.height) << keyOf(*after[i]);
            // Skips the place check alone; the size checks above hold for the rule-placed labels
            // too.
            if (placedByRules.count(keyOf(*after[i])))
                continue;
            EXPECT_DOUBLE_EQ(now.left, was.left + dx) << keyOf(*after[i]);
            EXPECT_DOUBLE_EQ(now.top, was.top + dy) << keyOf(*after[i]);
        }
        // The rule-placed labels keep the shifted coordinate their rule leaves alone.
        EXPECT_DOUBLE_EQ(form.label(Label1).top(), 120 + dy);
        EXPECT_DOUBLE_EQ(form.label(Label2).top(), 600 + dy);
        EXPECT_DOUBLE_EQ(form.label(Label112).top(), 3840 + dy);
        EXPECT_DOUBLE_EQ(form.label(Label113).left(), 2880 + dx);
        EXPECT_DOUBLE_EQ(form.label(Label115).left(), 0 + dx);

        // Images are placed, never shifted; the picture box keeps its design box.
        EXPECT_EQ(form.PctFon().rect(), (Rect{16560, 840, 2055, 1575}));
        for (ImageId id : {Image1, Image2, Image3, Image4}) {
            EXPECT_DOUBLE_EQ(form.image(id).width(), design.image(id).width());
            EXPECT_DOUBLE_EQ(form.image(id).height(), design.image(id).height());
        }
    }
}

TEST(Layout, OffTheScreenCellsStayWhereTheShiftPutsThem)
{
    FakeServices services;
    services.screen = {12000, 9000};
    HandlerState state;
    Form form(services, state);

    layOut(form);

    // January's Monday header at design Left 360 and its first week column.
    EXPECT_DOUBLE_EQ(form.label(Label3).left(), -1320);
    // dx is -1680 and dy -1260, so this cell stood at 720, 1560 by design. Nothing is pulled back
    // to 0 when the shift takes it past the left edge.
    EXPECT_DOUBLE_EQ(form.cell(Label10, 0).left(), -960);
    EXPECT_DOUBLE_EQ(form.cell(Label10, 0).top(), 300);
}

TEST(Layout, FeastLineIsBroughtToTheFront)
{
    FakeServices services;
    HandlerState state;
    Form form(services, state);
    // Puts another label on top first, so the test can't pass merely because the feast line was in
    // front from the start.
    form.label(Label112).bringToFront();

    layOut(form);

    for (Label* label : form.allLabels()) {
        // Compares addresses to leave out the feast line itself, which can't be below its own
        // z-order.
        if (label != &form.label(Label115)) {
            EXPECT_LT(label->zOrder(), form.label(Label115).zOrder()) << keyOf(*label);
        }
    }
}

TEST(Layout, BackgroundIsTheInstalledPictureOrElseTheBuiltInOne)
{
    struct Case {
        const char* name;
        const char* contents; // of Data/orevin.jpg in the current directory; null: no file
        bool installedUsed;
    };
    // clang-format off
    const Case cases[] = {
        {"readable file", "picture", true},
        {"missing file", nullptr, false},
        {"unreadable (empty) file", "", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder temp;
        FakeServices services;
        services.screen = {19200, 15360};
        services.roots = {temp.path() / "cwd", temp.path() / "drive_c"};
        std::filesystem::create_directories(services.roots.currentDir / "Data");
        const std::filesystem::path file = services.roots.currentDir / "Data" / "orevin.jpg";
        // Null leaves no file, while an empty string creates a file of no bytes. The temporary
        // stream closes at the end of the statement, so the contents are on disk before the layout
        // looks for them.
        if (c.contents)
            std::ofstream(file) << c.contents;
        HandlerState state;
        Form form(services, state);
        int paints = 0;
        // Attached after the form is built and before the layout, so it counts the layout's own
        // colour changes; the comparison adds 1 or 0.
        form.window().onChange([&paints](Change change) { paints += change == Change::Colour; });

        layOut(form);

        const auto* painted = form.window().background().get();
        ASSERT_NE(painted, nullptr);
        // The encoded field tells which source was used: the file's path for the installed
        // picture, the resource name for the built-in one.
        EXPECT_EQ(painted->encoded, c.installedUsed ? file.string() : ":/pictures/pctfon.jpg");
        // Equal pointers mean that the picture box and the window hold the same picture object,
        // not two loaded copies.
        EXPECT_EQ(form.PctFon().picture().get(), painted);
        EXPECT_DOUBLE_EQ(form.window().backgroundWidth(), 19200);
        EXPECT_DOUBLE_EQ(form.window().backgroundHeight(), 15360);
        EXPECT_EQ(paints, 1) << "painted once";
    }
}

TEST(Layout, BackgroundFileIsLookedForInTheCurrentDirectoryOnly)
{
    TempFolder temp;
    FakeServices services;
    services.roots = {temp.path() / "cwd", temp.path() / "drive_c"};
    services.programDir = temp.path() / "program";
    std::filesystem::create_directories(services.roots.currentDir);
    std::filesystem::create_directories(services.programDir / "Data");
    // The picture exists under the program folder alone, and the current directory has no Data
    // folder. A search that fell back to the program folder would find it and fail the check.
    std::ofstream(services.programDir / "Data" / "orevin.jpg") << "picture";
    HandlerState state;
    Form form(services, state);

    layOut(form);

    const auto* painted = form.window().background().get();
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(painted->encoded, ":/pictures/pctfon.jpg");
}

namespace {

// A start on Christmas at one screen size, with the feast line re-centred by
// its first tick, the ship dropped elsewhere and the music hidden.
struct RunAt : orevin::testing::InstalledForm {
    explicit RunAt(const ScreenCase& screen)
    {
        // The base class has built the form before this body runs, so the date and screen size are
        // set here, ahead of the load that lays the form out.
        services.date = {2026, 1, 7};
        services.screen = {screen.width, screen.height};
        Form_Load(form);
        Timer_Timer(form, Timer14);
    }
};

void expectSameRect(const Control& actual, const Control& expected, const std::string& key)
{
    EXPECT_DOUBLE_EQ(actual.left(), expected.left()) << key << " Left";
    EXPECT_DOUBLE_EQ(actual.top(), expected.top()) << key << " Top";
    EXPECT_DOUBLE_EQ(actual.width(), expected.width()) << key << " Width";
    EXPECT_DOUBLE_EQ(actual.height(), expected.height()) << key << " Height";
}

} // namespace

TEST(Layout, AResizedScreenIsLaidOutAsAStartAtThatSizeWould)
{
    // The move has to come out as the difference between two shifts. From 19200 to 12000 wide, dx
    // goes from 1920 to -1680, so a label with design Left 360 goes from 2280 to -1320. In the
    // last case dx is 967.5, which must not be rounded.
    struct Case {
        const char* name;
        ScreenCase from, to;
    };
    // clang-format off
    const Case cases[] = {
        {"the canvas to a wider screen: the icon moves to the titles' row",
         {"1024 x 768", 15360, 11520}, {"1280 x 1024", 19200, 15360}},
        {"a wide screen to a smaller one than the canvas: the icon back at H / 10",
         {"1280 x 1024", 19200, 15360}, {"800 x 600", 12000, 9000}},
        {"smaller to much larger", {"800 x 600", 12000, 9000}, {"1920 x 1080", 28800, 16200}},
        {"an odd width: half twips", {"1024 x 768", 15360, 11520}, {"1153 x 768", 17295, 11520}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunAt resized(c.from);
        const Rect shipWas = resized.form.image(Image2).rect();
        // Only the resized run gets its ship dropped and its music image hidden; the run it is
        // compared with stays as started.
        Form_DragDrop(resized.form, resized.form.image(Image2), 3000, 3000);
        // Without a real move here, the later comparison would not show that a resize puts a
        // dropped ship back in its place.
        ASSERT_NE(resized.form.image(Image2).rect(), shipWas) << "the drop moved nothing";
        Image_DblClick(resized.form, Image1);
        int paints = 0;
        // Attached after the first load, so the paint of the start is not counted.
        resized.form.window().onChange([&paints](Change change) { paints += change == Change::Colour; });

        resized.services.screen = {c.to.width, c.to.height};
        followScreenSize(resized.form);
        // The reference is a full start at the new size. Its feast line is centred for the
        // Christmas text, so the resize must centre from the width of the present caption as well.
        RunAt started(c.to);

        const std::vector<Label*> labels = resized.form.allLabels();
        const std::vector<Label*> expected = started.form.allLabels();
        for (std::size_t i = 0; i < labels.size(); ++i)
            expectSameRect(*labels[i], *expected[i], keyOf(*labels[i]));
        // Takes in the hidden Image1: it is placed for the new size although it is not shown.
        for (ImageId id : {Image1, Image2, Image3, Image4})
            expectSameRect(resized.form.image(id), started.form.image(id), resized.form.image(id).name());
        EXPECT_FALSE(resized.form.image(Image1).visible()) << "a hidden image stays hidden";
        EXPECT_EQ(resized.form.window().rect(), started.form.window().rect());
        EXPECT_DOUBLE_EQ(resized.form.window().backgroundWidth(), c.to.width);
        EXPECT_DOUBLE_EQ(resized.form.window().backgroundHeight(), c.to.height);
        EXPECT_EQ(paints, 1) << "the background painted once for the new size";
        EXPECT_EQ(resized.form.label(Label115).caption(), "Рождество Христово");
    }
}

TEST(Layout, TheSameScreenSizeChangesNothing)
{
    RunAt run({"1280 x 1024", 19200, 15360});
    std::vector<Rect> before;
    for (Label* label : run.form.allLabels())
        before.push_back(label->rect());
    int changes = 0;
    // Counts changes of any kind, not just colour, because an unchanged size must leave the window
    // entirely alone.
    run.form.window().onChange([&changes](Change) { ++changes; });

    followScreenSize(run.form);

    const std::vector<Label*> after = run.form.allLabels();
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i]->rect(), before[i]) << keyOf(*after[i]);
    EXPECT_EQ(changes, 0);
}
