#include "form/FormDesign.h"

#include "form/Form.h"
#include "form/MonthBlocks.h"

#include <string>

namespace orevin {

namespace {

constexpr Font blockFont{FontFace::MsSansSerif, 8.25, true, false};
constexpr Rgb headerBrown{128, 64, 0};
constexpr double rowHeight = 195;
constexpr double rowPitch = 240;

struct SingleLabel {
    LabelId id;
    const char* caption;
    Rect design;
    Font font;
    Rgb colour;
    const char* tooltip;
    bool autoSize;
    bool wordWrap;
};

constexpr Font serif(double points, bool italic)
{
    return Font{FontFace::TimesNewRoman, points, true, italic};
}

// The maker's name and address are our own invention; the address lies under a
// reserved example domain.
// clang-format off
constexpr SingleLabel singleLabels[] = {
    {Label1, "Ravoduz ozidevov-evav \"Варлон\"", {6218, 120, 5565, 420}, serif(18, true), colours::blue,
     "Автор заставки  Евстафий Волнорезов", true, false},
    {Label2, "www.varlon.example", {7898, 600, 2205, 285}, serif(12, false), {0, 0, 192},
     "Адрес сайта Ravoduz ozidevov-evav \"Варлон\" в Интернете", true, false},
    {Label12, "", {8175, 2040, 2010, 540}, serif(24, false), {0, 255, 255}, "Выбор цвета щелчком мышки", false,
     false},
    {Label112, "Оревин", {5625, 3840, 4110, 645}, serif(27.75, true), colours::blue,
     "Выбор цвета шрифта - щелчком мышки", true, false},
    {Label113, "", {2880, 6240, 7680, 330}, serif(14.25, false), {128, 0, 0}, "Выбор шрифта - щелчком мышки", true,
     true},
    {Label114, "", {7080, 10680, 2570, 645}, serif(27.75, true), {0, 255, 0}, "Выбор цвета шрифта - щелчком мышки",
     true, true},
    {Label115, "", {0, 0, 12885, 645}, serif(27.75, true), colours::red, "Выбор цвета шрифта - щелчком мышки", true,
     false},
};
// clang-format on

// Left of week column c, measured from the header column.
double columnOffset(const MonthBlock& block, int column)
{
    if (block.evenColumnSteps)
        return 360.0 + 360.0 * column;
    return column == 0 ? 360.0 : 240.0 + 360.0 * column;
}

double headerWidth(int row)
{
    return row == 0 ? 240 : row == 1 ? 210 : 225;
}

} // namespace

void FormDesign::build(Form& form)
{
    form.firstLabelOf_.fill(-1);
    addSingleLabels(form);
    addMonthBlocks(form);
    addImages(form);
    addTimers(form);
}

void FormDesign::addSingleLabels(Form& form)
{
    for (const SingleLabel& row : singleLabels) {
        form.firstLabelOf_[static_cast<std::size_t>(number(row.id))] = static_cast<int>(form.labels_.size());
        form.labels_.push_back(std::make_unique<Label>(
            row.id, -1, row.design,
            Label::Design{row.caption, row.font, row.colour, row.tooltip, row.autoSize, row.wordWrap},
            &form.ports().textMeasure));
    }
}

void FormDesign::addMonthBlocks(Form& form)
{
    auto add = [&form](LabelId id, int index, Rect design, Label::Design look) {
        if (index <= 0)
            form.firstLabelOf_[static_cast<std::size_t>(number(id))] = static_cast<int>(form.labels_.size());
        form.labels_.push_back(std::make_unique<Label>(id, index, design, std::move(look), &form.ports().textMeasure));
    };

    for (const MonthBlock& block : monthBlocks) {
        const std::string title(block.title);
        const bool fixedSize = block.titleLabel == Label85;
        const TextSize titleSize = form.ports().textMeasure.measure(title, blockFont, std::nullopt);
        const std::string titleTooltip =
            block.month == 1 ? "Все названия месяцев: щелчок мышки - выбор цвета шрифта дней месяца" : "";
        add(block.titleLabel, -1, {block.titleLeft, block.titleTop, titleSize.width, rowHeight},
            {title, blockFont, colours::black, titleTooltip, !fixedSize, false});

        const double mondayTop = block.titleTop + block.mondayRowOffset;
        for (int row = 0; row < 7; ++row) {
            add(headerLabel(block, row), -1,
                {block.headerLeft, mondayTop + rowPitch * row, headerWidth(row), rowHeight},
                {std::string(weekdayCaptions[static_cast<std::size_t>(row)]), blockFont, headerBrown, "", true, false});
        }

        for (int k = 0; k < cellsPerMonth; ++k) {
            const std::string caption = std::to_string(k + 1);
            const Rect design{block.headerLeft + columnOffset(block, k / 7), mondayTop + rowPitch * (k % 7),
                              caption.size() == 1 ? 120.0 : 225.0, rowHeight};
            add(block.cellsLabel, k, design, {caption, blockFont, colours::black, "", true, false});
        }
    }
}

void FormDesign::addImages(Form& form)
{
    form.images_[0] =
        std::make_unique<Image>(Image1, Rect{4800, 960, 915, 750}, "image1.gif", "Включить музыку!", false);
    form.images_[1] = std::make_unique<Image>(Image2, Rect{6960, 9360, 1365, 1065}, "image2.gif",
                                              "Отбуксируй меня на глубоководье!", false);
    form.images_[2] = std::make_unique<Image>(Image3, Rect{6480, 1680, 915, 750}, "image3.gif",
                                              "Выбор цвета шрифта дней недели", false);
    form.images_[3] =
        std::make_unique<Image>(Image4, Rect{7440, 960, 1530, 1860}, "image4.jpg", "Спас Нерукотворный", true);
    form.pctFon_ = std::make_unique<PictureBox>("PctFon", Rect{16560, 840, 2055, 1575},
                                                form.ports().pictures.builtinPicture("pctfon.jpg"));
}

void FormDesign::addTimers(Form& form)
{
    for (int month = 1; month <= 12; ++month)
        form.timers_.emplace_back(1);
    form.timers_.emplace_back(1000); // Timer13, the clock
    form.timers_.emplace_back(1500); // Timer14, the fixed feasts
}

} // namespace orevin
