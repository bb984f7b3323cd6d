#pragma once
// The fixed-date great feasts of the church year, in the order they are searched.

#include <array>
#include <optional>
#include <string_view>

namespace orevin {

struct FixedFeast {
    std::string_view dateText; // dd.mm of the current civil year
    std::string_view text;     // for the feast line
    std::optional<double> fontPoints; // the feast line's new font size, kept for the rest of the run
};

inline constexpr std::array<FixedFeast, 14> fixedFeastTable{{
    {"07.01", "Рождество Христово", {}},
    {"14.01", "Обрезание Господне", {}},
    {"19.01", "Крещение Господне", {}},
    {"15.02", "Сретение Господне", {}},
    {"07.04", "Благовещение Пресвятой Богородицы", {}},
    {"07.07", "Рождество Иоанна Предтечи", {}},
    // The longest text of the table: smaller, so that it fits across the screen.
    {"12.07", "Святых первоверховных апостолов Петра и Павла", 20.0},
    {"19.08", "Преображение Господне (Спас)", {}},
    {"28.08", "Успение Пресвятой Богородицы", {}},
    {"11.09", "Усекновение главы Иоанна Предтечи", {}},
    {"21.09", "Рождество Пресвятой Богородицы", {}},
    {"27.09", "Воздвижение Креста Господня", {}},
    {"14.10", "Покров Пресвятой Богородицы", {}},
    {"04.12", "Введение во храм Пресвятой Богородицы", {}},
}};

} // namespace orevin
