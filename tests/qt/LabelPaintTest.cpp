/*
 * Compares the label layer's painting, pixel by pixel, with that of a real QLabel set up from the
 * same model label. Each comparison goes the same way: change the model, hide the labels that
 * reach into the box, grab the box from the layer, and grab the reference. The remaining checks
 * cover clipping at a fixed box, the order of overlapping labels, and labels painted together in a
 * single pass.
 */
#include "form/Form.h"
#include "qt/system/QtColours.h"
#include "qt/system/QtFonts.h"
#include "qt/view/FormView.h"
#include "support/LabelLayerOf.h"
#include "support/LoadedView.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

using namespace orevin;
using orevin::testing::labelLayerOf;

namespace {

// A plain QLabel set up as the label is: what the label must look like.
QImage asQLabelDrawsIt(FormView& view, const Label& label)
{
    // Lives only for this call and is never shown: grab paints it all the same, and its destructor
    // takes it out of the view again.
    QLabel reference(&view);
    reference.setTextFormat(Qt::PlainText);
    reference.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    reference.setMargin(0);
    reference.setIndent(0);
    reference.setWordWrap(label.wordWrap());
    // A plain box frame is drawn in the WindowText colour, so the palette set below colours the
    // frame and the text together.
    reference.setFrameShape(label.border() ? QFrame::Box : QFrame::NoFrame);
    reference.setLineWidth(1);
    reference.setFont(toQFont(label.font()));
    QPalette colours = reference.palette();
    colours.setColor(QPalette::WindowText, toQColor(label.foreColor()));
    reference.setPalette(colours);
    reference.setText(displayText(label.caption()));
    reference.setGeometry(view.labelBox(label));
    return reference.grab().toImage();
}

// A grown label may reach over its neighbours, which the window draws too.
void hideTheOthersInItsBox(orevin::testing::LoadedView& f, const Label& label)
{
    // The others are hidden in the model and stay hidden. Call this only after the label has its
    // final caption and font, since its box may grow and meet more neighbours.
    for (Label* other : f.form.allLabels()) {
        if (other != &label && f.view.labelBox(*other).intersects(f.view.labelBox(label)))
            other->setVisible(false);
    }
}

QImage asTheWindowDrawsIt(FormView& view, const Label& label)
{
    return labelLayerOf(view).grab(view.labelBox(label)).toImage();
}

} // namespace

TEST(LabelPaint, CaptionsLookAsAPlainLabelDrawsThem)
{
    orevin::testing::LoadedView f;
    struct Case {
        const char* name;
        Label& (*pick)(Form&);
        std::function<void(Label&)> change; // after the label has been painted once
    };
    const auto clock = [](Form& form) -> Label& { return form.label(Label12); };
    const auto nothing = [](Label&) {};
    // All cases share one form and run in this order, so captions and hidden neighbours carry
    // over. A new case must not pick a label that an earlier one has hidden.
    const Case cases[] = {
        {"the clock", clock, nothing},
        {"the clock's next second", clock, [](Label& label) { label.setCaption("10:00:01"); }},
        {"markup is text", clock, [](Label& label) { label.setCaption("<b>12:00</b> & ok"); }},
        {"a day cell", [](Form& form) -> Label& { return form.cell(Label10, 3); }, nothing},
        {"a framed cell in yellow", [](Form& form) -> Label& { return form.cell(Label10, 4); },
         [](Label& label) {
             label.setBorder(true);
             label.setForeColor(colours::yellow);
         }},
        {"a larger font", [](Form& form) -> Label& { return form.cell(Label10, 5); },
         [](Label& label) {
             label.setFontSize(20);
             label.setCaption("Среда 31");
         }},
        {"two lines", [](Form& form) -> Label& { return form.label(Label113); },
         [](Label& label) { label.setCaption("Моли\nБога"); }},
    };
    f.view.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label& label = c.pick(f.form);
        // Painted once and thrown away, so that the change has to replace whatever the layer kept
        // from the first paint. A stale layout would show up in the comparison.
        asTheWindowDrawsIt(f.view, label);
        c.change(label);
        hideTheOthersInItsBox(f, label);
        EXPECT_EQ(asTheWindowDrawsIt(f.view, label), asQLabelDrawsIt(f.view, label));
    }
}

TEST(LabelPaint, TextPastAFixedBoxIsCutAtTheBox)
{
    orevin::testing::LoadedView f;
    f.view.show();
    Label& clock = f.form.label(Label12);
    // A label that sizes itself would grow with the long caption, and there would be nothing to
    // cut.
    ASSERT_FALSE(clock.autoSize());
    const QRect box = f.view.labelBox(clock);
    // right() is the last column inside the box, so the strip starts one further, at the first
    // pixel that the text must not touch.
    const QRect right(box.right() + 1, box.top(), 300, box.height());
    LabelLayer& layer = labelLayerOf(f.view);
    const QImage before = layer.grab(right).toImage();

    clock.setCaption("10:00:00 и ещё много-много слов после времени");

    // Compared before the neighbours are hidden, because hiding them could change the strip and
    // look like spilt text.
    EXPECT_EQ(layer.grab(right).toImage(), before);
    hideTheOthersInItsBox(f, clock);
    EXPECT_EQ(asTheWindowDrawsIt(f.view, clock), asQLabelDrawsIt(f.view, clock));
}

TEST(LabelPaint, LaterLabelsAreDrawnOverEarlierOnesUntilOneIsRaised)
{
    orevin::testing::LoadedView f;
    f.view.show();
    Label& earlier = f.form.cell(Label10, 3);
    Label& later = f.form.cell(Label10, 4);
    // Puts the two boxes corner to corner, so that one pixel tells by its frame colour which label
    // was drawn last.
    later.move(earlier.left(), earlier.top());
    ASSERT_EQ(f.view.labelBox(later).topLeft(), f.view.labelBox(earlier).topLeft());
    earlier.setBorder(true);
    earlier.setForeColor(colours::yellow);
    later.setBorder(true);
    later.setForeColor(colours::blue);
    const QPoint corner = f.view.labelBox(earlier).topLeft();
    LabelLayer& layer = labelLayerOf(f.view);
    const auto cornerColour = [&] { return layer.grab(QRect(corner, QSize(1, 1))).toImage().pixelColor(0, 0); };

    EXPECT_EQ(cornerColour(), QColor(0, 0, 255));
    // The label that is found at a point must be the one seen there, so drawing and mouse lookup
    // are checked side by side, before and after the raise.
    EXPECT_EQ(f.view.labelAt(corner), &later);

    earlier.bringToFront();

    EXPECT_EQ(cornerColour(), QColor(255, 255, 0));
    EXPECT_EQ(f.view.labelAt(corner), &earlier);
}

// Painted in one go, as the first paint draws the whole window, labels with
// the same caption in the same font share its layout; each still looks as a
// plain label draws it: another caption, font or colour is its own.
TEST(LabelPaint, LabelsAlikeInOnePaintEachLookAsAPlainLabelDrawsThem)
{
    orevin::testing::LoadedView f;
    f.view.show();
    Label& plain = f.form.cell(Label10, 3);
    Label& alike = f.form.cell(Label10, 4);
    Label& otherCaption = f.form.cell(Label10, 5);
    // The five cells have to stay clear of one another, even with this one grown to size 20. Where
    // two boxes met, the hiding below would remove one of the labels under test.
    Label& larger = f.form.cell(Label10, 17);
    Label& coloured = f.form.cell(Label10, 24);
    const std::initializer_list<Label*> labels{&plain, &alike, &otherCaption, &larger, &coloured};
    for (Label* label : labels)
        label->setCaption("17");
    // Overrides the shared caption after the loop. This label, the larger one and the coloured one
    // each differ from the first in one respect, and so would show a layout or colour wrongly
    // taken over.
    otherCaption.setCaption("18");
    larger.setFontSize(20);
    coloured.setForeColor(colours::yellow);
    for (Label* label : labels)
        hideTheOthersInItsBox(f, *label);

    // One grab of the whole layer paints all five in the same pass; grabbing box by box would
    // paint each on its own and never put the sharing to the test.
    const QImage window = labelLayerOf(f.view).grab().toImage();

    for (Label* label : labels) {
        SCOPED_TRACE(label->name() + "(" + std::to_string(label->index()) + ")");
        EXPECT_EQ(window.copy(f.view.labelBox(*label)), asQLabelDrawsIt(f.view, *label));
    }
}
