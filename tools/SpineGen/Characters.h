#pragma once
// Every character and piece of animated scenery the generator writes, each built through
// the rig builder. File names are fixed: levels and the game's code rely on them.
#include <vector>

#include "Rig.h"

namespace SpineGen {

Rig BuildPlayer();      // "Main_char": the hoplite, 27 animations, weapons as attachment keys
Rig BuildSkeleton();    // "Skeleton": six variants, "Skeleton{s}/Ske_0{s}_..."
Rig BuildSatyr();       // "Satyr": "Sat_*"
Rig BuildCyclops();     // "Cyclops": "Cyc_*"
Rig BuildFury();        // "Fury": "Fury_*"
Rig BuildMinotaur();    // "Minotaur": the boss, "Mino_*"
Rig BuildSampleChar();  // "Sample_char": the scenery runner (idle, run, jump, aim, bone "crosshair")
Rig BuildEvrinFlame();  // "Evrin_flame": "Flame"
Rig BuildBackdrop();    // "Backdrop": "animation"

// All of them, in the order they are written.
std::vector<Rig> BuildAll();

}  // namespace SpineGen
