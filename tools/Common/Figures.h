#pragma once
// Where the game's skeleton-drawn figures stand, shared by the rig builder that puts them
// there and the content generators that order, shadow and size around them.

namespace Tools {

// Every figure stands this far below its object's origin at its listed scale (the rig's
// "floor" bone lifts the feet there, whatever the figure's height).
constexpr double kFeetBelowOrigin = 35;

}  // namespace Tools
