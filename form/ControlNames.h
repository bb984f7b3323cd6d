#pragma once
// The controls' own numbered names, one type per kind of control, so that a
// label's number cannot be asked for as an image or a timer.

#include <string>

namespace orevin {

// Every label's number; the twelve day-cell arrays share one number per
// array (Label10, Label20, ...) with an index of 0 to 36.
// clang-format off
enum class LabelId : int {
    Label1 = 1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10,
    Label11, Label12, Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20,
    Label21, Label22, Label23, Label24, Label25, Label26, Label27, Label28, Label29, Label30,
    Label31, Label32, Label33, Label34, Label35, Label36, Label37, Label38, Label39, Label40,
    Label41, Label42, Label43, Label44, Label45, Label46, Label47, Label48, Label49, Label50,
    Label51, Label52, Label53, Label54, Label55, Label56, Label57, Label58, Label59, Label60,
    Label61, Label62, Label63, Label64, Label65, Label66, Label67, Label68, Label69, Label70,
    Label71, Label72, Label73, Label74, Label75, Label76, Label77, Label78, Label79, Label80,
    Label81, Label82, Label83, Label84, Label85, Label86, Label87, Label88, Label89, Label90,
    Label91, Label92, Label93, Label94, Label95, Label96, Label97, Label98, Label99, Label100,
    Label101, Label102, Label103, Label104, Label105, Label106, Label107, Label108, Label109, Label110,
    Label111, Label112, Label113, Label114, Label115,
};

enum class ImageId : int { Image1 = 1, Image2, Image3, Image4 };

enum class TimerId : int {
    Timer1 = 1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer8, Timer9, Timer10, Timer11, Timer12, Timer13, Timer14,
};

using enum LabelId;
using enum ImageId;
using enum TimerId;

constexpr int number(LabelId id) { return static_cast<int>(id); }
constexpr int number(ImageId id) { return static_cast<int>(id); }
constexpr int number(TimerId id) { return static_cast<int>(id); }

// The names the controls are known by: "Label113", "Image2", "Timer14".
inline std::string controlName(LabelId id) { return "Label" + std::to_string(number(id)); }
inline std::string controlName(ImageId id) { return "Image" + std::to_string(number(id)); }

// The single labels the handlers write, by what they are for.
inline constexpr LabelId makerCaption = Label1;
inline constexpr LabelId makerAddress = Label2;
inline constexpr LabelId clockLabel = Label12;  // fixed size
inline constexpr LabelId programTitle = Label112;
inline constexpr LabelId namesPanel = Label113;
inline constexpr LabelId dateLine = Label114;
inline constexpr LabelId feastLine = Label115;
// clang-format on
// Of the month blocks the layout also reads Label21, February's title, and
// Label79 and Label82, September's Friday and Tuesday headers; Label85,
// October's title, keeps its size (form/MonthBlocks.h).
// Image1 music button, Image2 draggable picture, Image3 weekday-colour
// button, Image4 framed picture. Timer1..Timer12 fill the months, Timer13 is
// the clock, Timer14 the fixed feasts of the feast line.

} // namespace orevin
