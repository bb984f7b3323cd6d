#pragma once
// The controls' own names, for addressing them through Form::label, cell,
// image and timer.

namespace orevin {

// Single labels outside the month blocks, and the ones the layout reads.
inline constexpr int Label1 = 1;      // maker's caption
inline constexpr int Label2 = 2;      // maker's web address
inline constexpr int Label12 = 12;    // clock
inline constexpr int Label21 = 21;    // February title
inline constexpr int Label79 = 79;    // September's Friday header
inline constexpr int Label82 = 82;    // September's Tuesday header
inline constexpr int Label85 = 85;    // October title, fixed size
inline constexpr int Label112 = 112;  // program title
inline constexpr int Label113 = 113;  // names panel
inline constexpr int Label114 = 114;  // date line
inline constexpr int Label115 = 115;  // feast line

// Day-cell arrays, January to December.
inline constexpr int Label10 = 10;
inline constexpr int Label20 = 20;
inline constexpr int Label30 = 30;
inline constexpr int Label39 = 39;
inline constexpr int Label48 = 48;
inline constexpr int Label57 = 57;
inline constexpr int Label66 = 66;
inline constexpr int Label75 = 75;
inline constexpr int Label84 = 84;
inline constexpr int Label93 = 93;
inline constexpr int Label102 = 102;
inline constexpr int Label111 = 111;

inline constexpr int Image1 = 1; // music button
inline constexpr int Image2 = 2; // draggable picture
inline constexpr int Image3 = 3; // weekday-colour button
inline constexpr int Image4 = 4; // framed picture

inline constexpr int Timer13 = 13; // clock
inline constexpr int Timer14 = 14; // fixed feasts of the feast line

} // namespace orevin
