// Writes the Spine content into a folder: each character and piece of scenery as a .anim
// descriptor, an atlas, a 3.8 skeleton JSON and one page image (see tools/README.md,
// "Characters"). Deterministic: the same bytes on every run.
// Usage: SpineGen [output folder], default "data/Spine".
#include "Generate.h"

int main(int argc, char** argv) { return SpineGen::GenerateAll(argc > 1 ? argv[1] : "data/Spine") ? 0 : 1; }
