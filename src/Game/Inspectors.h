#pragma once
// Inspector pieces that the game's components share (Dear ImGui; edit mode only).
namespace ZEK {
class IComp;
}

// The button that removes component from its object (the labels differ in case between
// components: "Remove Component" or "Remove component"). True after a click: the component is
// deleted then, and the caller must not touch it again.
bool RemoveComponentButton(ZEK::IComp* component, const char* label = "Remove Component");

// A float input with the format "%.3f", followed by an empty line.
void InspectFloat(const char* label, float* value);

// A two-float input with the format "%.3f" over x and y (two separate fields).
void InspectFloatPair(const char* label, float& x, float& y);

// A one-letter text field over letter (a buffer of two characters), followed by an empty line.
void InspectLetter(const char* label, char& letter);
