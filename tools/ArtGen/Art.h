#pragma once
// The game's pictures, by group. Each group writes its PNG files into the
// images folder and answers false when one could not be written. Sizes are the
// pictures' sizes on the 1920 by 1080 screen: one texture pixel per world unit.
#include <string>

#include "Common/Canvas.h"
#include "Common/Text.h"

namespace ArtGen {

// Writes canvas as folder/name and notes it.
bool Save(const std::string& folder, const std::string& name, const Tools::Canvas& canvas);
// The same for a full-screen backdrop that a level change waits for: an opaque canvas is
// written as an RGB PNG with its data stored, not deflated (quick to decode, 6 MB at 1920x1080).
bool SaveBackdrop(const std::string& folder, const std::string& name, const Tools::Canvas& canvas);
std::string EncodeStoredRgbPng(const Tools::Canvas& canvas);

// Text centred on pixel (cx, cy), capitals capHeight tall (shrunk to fit maxWidth),
// with a dark outline and, when glow > 0, a soft halo of that strength.
void Label(Tools::Canvas& canvas, const Tools::Font& font, const std::string& text, double cx, double cy,
           double capHeight, double maxWidth, const Tools::Colour& colour, double glow);

bool WriteMenus(const std::string& folder, const Tools::Font& font);
bool WriteScreens(const std::string& folder, const Tools::Font& font);
bool WriteWorld(const std::string& folder);
bool WriteRooms(const std::string& folder);
bool WriteForge(const std::string& folder, const Tools::Font& font);
bool WriteHud(const std::string& folder);

}  // namespace ArtGen
