// The JSON forms of the player's and the world objects' components, which
// levels and archetypes are written against.
#include "GameFixture.h"

namespace GameTest {
namespace {

using ComponentJson = GameFixture;

// Each entry pairs a component's registered name with the keys and values its JSON form must have.
// A renamed key or a changed value fails here before stored levels stop matching the code.
TEST_F(ComponentJson, PlayerAndWorldComponentsKeepTheirKeys) {
  // Evrin and Drops share this one set of fields, so a change to a pickup key shows up in both
  // entries.
  const ZEK::json pickup = {{"speedMin", 0.0f},       {"speedMax", 0.0f},    {"angleMin", 0.0f},
                            {"angleMax", 0.0f},       {"gravity", -9.8f},    {"parabolaDuration", 0.0f},
                            {"toPlayerSpeed", 50.0f}, {"pickUpDist", 200.0f}};
  // Keys are compared as spelled, spaces and capitals included: "Crossbow Cooldown" and
  // "weapons_required" follow no common style. An empty object stands for a component that stores
  // no fields of its own.
  const JsonContract contracts[] = {
      {"PlayerController",
       true,
       {{"MovementSpeed", 400.0f},
        {"DodgeSpeed", 5.0f},
        {"Crossbow Cooldown", 200.0f},
        {"Ammo", 5},
        {"Health upgrade", 1},
        {"Arrow upgrade", 1}}},
      {"PlayerBehavior", true, {{"Speed", 10.0f}}},
      {"PlayerAnimController", true, ZEK::json::object()},
      {"ArrowBehavior", true, ZEK::json::object()},
      {"CameraController", true, ZEK::json::object()},
      {"InteractableBehavior",
       true,
       {{"type", 6}, {"weapons_required", 50}, {"hearts_required", 50}, {"arrows_required", 50}, {"GUIVal", 0}},
       {"GUIVal"}},
      {"Evrin", true, pickup},
      {"Drops", true, pickup},
      {"Breakables", true, {{"evrinProb", 50.0f}, {"heartProb", 20.0f}, {"arrowProb", 30.0f}}},
      {"Clouds", true, ZEK::json::object()},
      {"Scroller",
       false,
       {{"Name", "Scroller"}, {"Starting_bg", false}, {"central_bg", false}, {"ending_bg", false}},
       {"Name"}},
  };
  for (const JsonContract& contract : contracts) ExpectJsonContract(contract);
}

}  // namespace
}  // namespace GameTest
