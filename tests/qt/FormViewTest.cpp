#include "handlers/FormEvents.h"
#include "form/Form.h"
#include "qt/ControlWidgets.h"
#include "qt/FormView.h"
#include "namedays/Prayer.h"
#include "support/LoadedView.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace orevin;

namespace {

using Fixture = orevin::testing::LoadedView;

QLabel* widgetOf(FormView& view, const Control& control)
{
    return qobject_cast<QLabel*>(view.widgetFor(control));
}

} // namespace

TEST(FormView, EveryLabelIsAPlainTextWidgetReadersCanReach)
{
    Fixture f;
    int labels = 0;
    for (Label* label : f.form.allLabels()) {
        QLabel* widget = widgetOf(f.view, *label);
        ASSERT_NE(widget, nullptr) << label->name();
        ++labels;
        EXPECT_EQ(widget->textFormat(), Qt::PlainText);
        EXPECT_EQ(widget->text().toStdString(), label->caption());
        EXPECT_EQ(widget->toolTip().toStdString(), label->tooltip());
    }
    EXPECT_EQ(labels, Form::labelCount);

    Label& panel = f.form.label(Label113);
    panel.setCaption("<b>Татьяна</b>");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widgetOf(f.view, panel));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("<b>Татьяна</b>"));
    EXPECT_EQ(reader->text(QAccessible::Description), QStringLiteral("Выбор шрифта - щелчком мышки"));
}

TEST(FormView, MirrorsModelChangesAndTheDesignFonts)
{
    Fixture f;
    Label& cell = f.form.cell(Label10, 3);
    cell.setBorder(true);
    cell.setForeColor(colours::yellow);
    cell.setTooltip("Сегодня 04.01.2026");
    QLabel* widget = widgetOf(f.view, cell);
    EXPECT_EQ(widget->frameShape(), QFrame::Box);
    EXPECT_EQ(widget->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(widget->toolTip(), QStringLiteral("Сегодня 04.01.2026"));
    EXPECT_EQ(widget->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(widget->font().pixelSize(), 11);
    EXPECT_TRUE(widget->font().bold());

    QLabel* title = widgetOf(f.view, f.form.label(Label112));
    EXPECT_EQ(title->font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(title->font().pixelSize(), 37);
    EXPECT_TRUE(title->font().italic());

    f.form.label(Label113).setCaption("Моли\r\nБога");
    EXPECT_EQ(widgetOf(f.view, f.form.label(Label113))->text(), QStringLiteral("Моли\nБога"));
}

TEST(FormView, TheYearFillsFromTheRealTimers)
{
    Fixture f;
    f.services.date = {2026, 3, 4};
    f.view.start();
    QTRY_VERIFY_WITH_TIMEOUT(!f.form.timer(Timer1).enabled() && !f.form.timer(Timer2).enabled() && !f.form.timer(Timer12).enabled(),
                             5000);
    EXPECT_EQ(f.form.cell(Label30, 9).caption(), "4");
    EXPECT_TRUE(f.form.cell(Label30, 9).border());
    EXPECT_EQ(widgetOf(f.view, f.form.cell(Label30, 9))->text(), QStringLiteral("4"));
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
    const Case cases[] = {
        {"letter", [](FormView& view, Form&) { QTest::keyClick(&view, Qt::Key_X); }, true, false},
        {"Escape", [](FormView& view, Form&) { QTest::keyClick(&view, Qt::Key_Escape); }, true, false},
        {"Enter", [](FormView& view, Form&) { QTest::keyClick(&view, Qt::Key_Return); }, true, false},
        {"arrow", [](FormView& view, Form&) { QTest::keyClick(&view, Qt::Key_Left); }, false, false},
        {"Shift", [](FormView& view, Form&) { QTest::keyClick(&view, Qt::Key_Shift); }, false, false},
        {"function key", [](FormView& view, Form&) { QTest::keyClick(&view, Qt::Key_F5); }, false, false},
        {"F10", [](FormView& view, Form&) { QTest::keyClick(&view, Qt::Key_F10); }, false, false},
        {"background click", [](FormView& view, Form&) { QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(5, 700)); },
         true, false},
        {"right click on the background",
         [](FormView& view, Form&) { QTest::mouseClick(&view, Qt::RightButton, {}, QPoint(5, 700)); }, false, false},
        {"click on a day cell",
         [](FormView& view, Form& form) {
             QTest::mouseClick(view.widgetFor(form.cell(Label10, 10)), Qt::LeftButton);
         },
         false, false},
        {"click on the clock",
         [](FormView& view, Form& form) { QTest::mouseClick(view.widgetFor(form.label(Label12)), Qt::LeftButton); },
         false, false},
        {"window closed", [](FormView& view, Form&) { view.close(); }, true, true},
    };
    for (bool hosted : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (hosted ? ", in another program's window" : ", full screen"));
            Fixture f;
            if (hosted)
                f.view.keepRunningOnInput();
            f.view.show();
            c.act(f.view, f.form);
            const bool ends = hosted ? c.endsInHostWindow : c.ends;
            EXPECT_EQ(f.form.ended(), ends);
            EXPECT_EQ(f.services.endCalls, ends ? 1 : 0);
        }
    }
}

TEST(FormView, F10ShowsThePrayerInAnotherProgramsWindowToo)
{
    Fixture f;
    f.view.keepRunningOnInput();
    f.view.show();
    QTest::keyPress(&f.view, Qt::Key_F10);
    EXPECT_EQ(f.form.label(Label113).caption(), patronPrayer);
    QTest::keyRelease(&f.view, Qt::Key_F10);
    EXPECT_NE(f.form.label(Label113).caption(), patronPrayer);
}

TEST(FormView, OnAMonitorAwayFromTheCornerTheFormKeepsItsOwnPlaces)
{
    Fixture f;
    f.view.setScreenOrigin(QPoint(1920, 0));
    EXPECT_EQ(f.view.geometry(), QRect(1920, 0, 1024, 768));
    EXPECT_EQ(f.form.window().rect(), (Rect{0, 0, 15360, 11520}));
    f.form.window().setWidth(12000);
    EXPECT_EQ(f.view.geometry(), QRect(1920, 0, 800, 768));
}
