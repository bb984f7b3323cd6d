#include "form/Form.h"
#include "qt/FormView.h"
#include "support/LoadedView.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

using namespace orevin;

namespace {

// A plain QLabel set up as the label's widget is: what the label must look like.
QImage asQLabelDrawsIt(QLabel& shown)
{
    QLabel reference(shown.parentWidget());
    reference.setTextFormat(Qt::PlainText);
    reference.setAlignment(shown.alignment());
    reference.setMargin(shown.margin());
    reference.setIndent(shown.indent());
    reference.setWordWrap(shown.wordWrap());
    reference.setFrameShape(shown.frameShape());
    reference.setLineWidth(shown.lineWidth());
    reference.setFont(shown.font());
    reference.setPalette(shown.palette());
    reference.setText(shown.text());
    reference.setGeometry(shown.geometry());
    return reference.grab().toImage();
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
        auto* shown = qobject_cast<QLabel*>(f.view.widgetFor(label));
        ASSERT_NE(shown, nullptr);
        shown->grab();
        c.change(label);
        EXPECT_EQ(shown->grab().toImage(), asQLabelDrawsIt(*shown));
    }
}
