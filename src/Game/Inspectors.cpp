/*
 * Small ImGui widgets that edit a component's value in place or remove the component from its
 * owner.
 */
#include "Game/Inspectors.h"

#include <imgui.h>

#include "Engine/Scene/GameObject.h"

bool RemoveComponentButton(ZEK::IComp* component, const char* label) {
  if (!ImGui::Button(label) || !component->owner) return false;
  component->owner->RemoveComponent(component);
  return true;
}

void InspectFloat(const char* label, float* value) {
  ImGui::InputFloat(label, value, 0.0f, 0.0f, "%.3f");
  ImGui::NewLine();
}

void InspectFloatPair(const char* label, float& x, float& y) {
  // Copied because x and y need not lie next to each other in memory, as InputFloat2 expects.
  float pair[2] = {x, y};
  if (!ImGui::InputFloat2(label, pair, "%.3f")) return;
  x = pair[0];
  y = pair[1];
}

void InspectLetter(const char* label, char& letter) {
  char buffer[2] = {letter, '\0'};
  // Clearing the field stores a zero character as the letter.
  if (ImGui::InputText(label, buffer, sizeof buffer)) letter = buffer[0];
  ImGui::NewLine();
}
