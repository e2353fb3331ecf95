#pragma once
// The animation names the game's animation controllers set on each character's skeleton,
// spelled as the controllers spell them, with whether they play them looped. The
// controllers do not exist yet: when they do, this table gives way to their own constants.
// Also what a level must give each character's object: its scale, and the height and
// facing the skeleton shows at that scale.
#include <string>
#include <vector>

namespace CharactersTest {

struct ControlledAnimation {
  std::string name;
  bool loops;
};

struct ControlledCharacter {
  std::string descriptor;  // in data/Spine
  float objectScale;
  float height;  // world units from the feet to the top of the head
  int facing;    // +1 right, -1 left, in the setup pose
  std::vector<ControlledAnimation> animations;
};

// PlayerAnimController, SkeletonAnimController (six skins), SatyrAnimController,
// CyclopsAnimController, FuriesAnimController and BossAnimController.
inline std::vector<ControlledCharacter> ControlledCharacters() {
  std::vector<ControlledCharacter> all;
  all.push_back({"Main_char.anim",
                 180,
                 180,
                 1,
                 {{"char_sw_idle", true},
                  {"char_sw_run", true},
                  {"char_sw_roll", false},
                  {"char_sw_crossbow_attack", true},
                  {"char_sw_damage", false},
                  {"char_sw_attack_1", false},
                  {"char_sw_attack_2", false},
                  {"char_sw_attack_3", false},
                  {"char_sw_attack_4", false},
                  {"char_sw_attack_5", false},
                  {"char_fiel_idle", true},
                  {"char_fiel_run", true},
                  {"char_fiel_roll", false},
                  {"char_fiel_crossbow_attack", true},
                  {"char_fiel_damage", false},
                  {"char_fiel_attack", false},
                  {"char_fiel_attack with round", false},
                  {"char_sh_idleescudolateral", true},
                  {"char_sh_run", true},
                  {"char_sh_dash_2", true},
                  {"char_sh_dash_impulso", false},
                  {"char_sh_dash_1", false},
                  {"char_sh_crossbow_attack", true},
                  {"char_sh_damage", false},
                  {"char_sh_back_damage", false},
                  {"char_sh_block", false},
                  {"char_sh_Walkwithshield", true}}});
  ControlledCharacter skeleton{"Skeleton.anim", 170, 170, -1, {}};
  for (int s = 1; s <= 6; ++s) {
    const std::string prefix = "Skeleton" + std::to_string(s) + "/Ske_0" + std::to_string(s) + "_";
    for (const auto& [kind, loops] : std::vector<std::pair<std::string, bool>>{{"Attack", false},
                                                                               {"Damaged", false},
                                                                               {"Death", false},
                                                                               {"Drilling", true},
                                                                               {"Idle", true},
                                                                               {"Walk", true}})
      skeleton.animations.push_back({prefix + kind, loops});
  }
  all.push_back(skeleton);
  all.push_back({"Satyr.anim",
                 150,
                 150,
                 -1,
                 {{"Sat_Attack", true},
                  {"Sat_Damaged", true},
                  {"Sat_Death", false},
                  {"Sat_Idle", true},
                  {"Sat_Walk", true},
                  {"Sat_No_Agro", true}}});
  all.push_back({"Cyclops.anim",
                 240,
                 240,
                 -1,
                 {{"Cyc_Attack", false},
                  {"Cyc_Damage", false},
                  {"Cyc_Death", false},
                  {"Cyc_No_Agro_Idle", true},
                  {"Cyc_Idle", true},
                  {"Cyc_Walk", true}}});
  all.push_back({"Fury.anim",
                 160,
                 160,
                 -1,
                 {{"Fury_Feather_Attack", false},
                  {"Fury_Damaged", false},
                  {"Fury_Death", false},
                  {"Fury_Idle", true},
                  {"Fury_Idle_NoCombat", true},
                  {"Fury_Walk", true}}});
  all.push_back({"Minotaur.anim",
                 420,
                 420,
                 -1,
                 {{"Mino_Charge", true},
                  {"Mino_Ranged_Attack", true},
                  {"Mino_Idle", true},
                  {"Mino_AOE", true},
                  {"Mino_Start", true},
                  {"Mino_End", true},
                  {"Mino_Death", false},
                  {"Mino_Walk", true},
                  {"Mino_Attack", true}}});
  return all;
}

}  // namespace CharactersTest
