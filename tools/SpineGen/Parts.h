#pragma once
// Shapes and placements the characters share: colours from hex, cel tones, the signed
// distances pictures are made of (in a picture's pixels, y up from its centre), and the
// placing of a limb picture between two joints of the setup pose.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Rig.h"

namespace SpineGen {

Colour Hex(std::uint32_t rgb, double alpha = 1);
// Cel tones of a base colour, the outline tinted toward `dark`.
CelTones Tones(std::uint32_t base, std::uint32_t dark);

Shape Circle(double cx, double cy, double r);
Shape Oval(double cx, double cy, double rx, double ry);
Shape Box(double cx, double cy, double hw, double hh, double round = 0);
// A limb from (ax, ay) with radius ra to (bx, by) with radius rb, round at both ends.
Shape Taper(double ax, double ay, double ra, double bx, double by, double rb);
Shape Poly(std::vector<std::pair<double, double>> points, double round = 0);
Shape Union(Shape a, Shape b);
Shape Union(std::vector<Shape> shapes);
Shape Cut(Shape from, Shape away);
Shape Within(Shape shape, Shape inside);  // the part of shape inside `inside`

// A picture painted upright (the joint at its top) placed from one joint to the next:
// centred between them and turned along the limb.
void PlaceLimb(Rig& rig, const std::string& slot, const std::string& key, const std::string& picture, Vec from, Vec to);
// A slot on the bone of the same name showing the limb picture from one joint to the next.
void LimbSlot(Rig& rig, const std::string& bone, const std::string& picture, Vec from, Vec to);
// The soft dark ellipse a character stands on, `width` wide, as the picture "shadow" in a
// slot on the floor bone (drawn first).
void Shadow(Rig& rig, int width);
// The point `distance` from `from` in the direction `degrees`.
Vec Along(Vec from, double degrees, double distance);
// The angle in degrees of the direction from a to b.
double Heading(Vec a, Vec b);

}  // namespace SpineGen
