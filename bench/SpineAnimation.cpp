// One frame of 50 skeletons of 30 bones, each with two tracks: track 0 crossfading between
// "walk" and "run" every half second (0.25 s mixes), track 1 laying "aim" over it at half
// alpha. Per skeleton and frame: AnimationState::update, apply, Skeleton::updateWorldTransform.
// Target: at most 1 ms per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Spine/AnimationState.h"
#include "Platform/Spine/AnimationStateData.h"
#include "Platform/Spine/AttachmentLoader.h"
#include "Platform/Spine/Bone.h"
#include "Platform/Spine/Skeleton.h"
#include "Platform/Spine/SkeletonData.h"
#include "Platform/Spine/SkeletonJson.h"
#include "Scratch.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kBones = 30, kSkeletons = 50;

// Five keys a quarter second apart, their sign set by the parity of k + phase: Keys("angle", 20,
// 1) gives 20, -20, 20, -20, 20. Keys 0 and 4 share a parity, so a looping track closes without a
// jump.
Json Keys(const char* field, float amplitude, int phase) {
  Json keys = Json::array();
  for (int k = 0; k <= 4; ++k) {
    Json key = {{"time", k * 0.25}, {field, amplitude * ((k + phase) % 2 ? 1 : -1)}};
    // Odd keys ease along a Bezier curve and even ones stay linear, so both kinds of interpolation
    // are timed.
    if (k % 2) key["curve"] = 0.25, key["c3"] = 0.75;
    keys.push_back(key);
  }
  return keys;
}

std::string BoneName(int i) {
  std::string name = std::to_string(i);
  name.insert(name.begin(), 'b');
  return name;
}

// Bone i hangs from bone (i - 1) / 2, a binary tree: b5 and b6 both hang from b2. Parents are
// listed before their children, as the reader needs to resolve them.
Json Skeleton() {
  Json bones = Json::array({{{"name", "b0"}}});
  Json walk, run, aim;
  for (int i = 1; i < kBones; ++i) {
    const std::string name = BoneName(i);
    bones.push_back({{"name", name}, {"parent", BoneName((i - 1) / 2)}, {"x", 10}, {"rotation", 5}});
    walk[name] = {{"rotate", Keys("angle", 20, i)}, {"translate", Keys("x", 2, i)}};
    // Phase i + 1 sets run against walk: at time 0 bone b1 is at 20 in walk and -35 in run.
    run[name] = {{"rotate", Keys("angle", 35, i + 1)}, {"scale", Keys("x", 1.1f, i)}};
    if (i % 3 == 0) aim[name] = {{"rotate", Keys("angle", 10, 0)}};
  }
  return {{"skeleton", {{"spine", "3.8.99"}}},
          {"bones", bones},
          {"animations", {{"walk", {{"bones", walk}}}, {"run", {{"bones", run}}}, {"aim", {{"bones", aim}}}}}};
}

// Both members refer to data local to BM_SpineFrame, so actors must be destroyed before it.
struct Actor {
  std::unique_ptr<spine::Skeleton> skeleton;
  std::unique_ptr<spine::AnimationState> state;
  float sinceSwitch;
  bool running = false;
};

void BM_SpineFrame(benchmark::State& bench) {
  spine::AtlasAttachmentLoader noAtlas(nullptr);
  spine::SkeletonJson reader(&noAtlas);
  std::unique_ptr<spine::SkeletonData> data(reader.readSkeletonData(Skeleton().dump()));
  if (!data) {
    bench.SkipWithError(reader.getError().c_str());
    return;
  }
  spine::AnimationStateData mixes(data.get());
  mixes.setMix("walk", "run", 0.25f);
  mixes.setMix("run", "walk", 0.25f);
  std::vector<Actor> actors(kSkeletons);
  for (int i = 0; i < kSkeletons; ++i) {
    Actor& a = actors[static_cast<size_t>(i)];
    a.skeleton = std::make_unique<spine::Skeleton>(data.get());
    a.state = std::make_unique<spine::AnimationState>(&mixes);
    a.state->setAnimation(0, "walk", true);
    a.state->setAnimation(1, "aim", true)->setAlpha(0.5f);
    // Offsets run from 0 to 0.49, all below the 0.5 s threshold, so the first switches spread over
    // about thirty frames.
    a.sinceSwitch = 0.01f * static_cast<float>(i);  // stagger the crossfades
  }
  const float dt = 1 / 60.0f;
  for (auto _ : bench) {
    for (Actor& a : actors) {
      if ((a.sinceSwitch += dt) >= 0.5f) {
        a.sinceSwitch = 0;
        a.running = !a.running;
        a.state->setAnimation(0, a.running ? "run" : "walk", true);
      }
      // The order matters: update advances the track times, apply poses the local transforms from
      // them, and the world transforms are built from those.
      a.state->update(dt);
      a.state->apply(*a.skeleton);
      a.skeleton->updateWorldTransform();
    }
    benchmark::DoNotOptimize(actors.back().skeleton->getBones().back()->getWorldX());
  }
}
BENCHMARK(BM_SpineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
