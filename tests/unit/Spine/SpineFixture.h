#pragma once
// A small hand-made character shared by the Spine tests: two atlas pages, three bones
// (root; hip at (10, 20) turned 90 degrees; arm 5 along the hip with scale x 2), a region,
// a rotated region, a weighted and an unweighted mesh, a linked mesh in a second skin,
// an event and a handful of animations. Geometry is chosen so world positions can be
// worked out by hand.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Spine/Animation.h"
#include "Platform/Spine/AnimationState.h"
#include "Platform/Spine/AnimationStateData.h"
#include "Platform/Spine/Atlas.h"
#include "Platform/Spine/Bone.h"
#include "Platform/Spine/MeshAttachment.h"
#include "Platform/Spine/RegionAttachment.h"
#include "Platform/Spine/Skeleton.h"
#include "Platform/Spine/SkeletonData.h"
#include "Platform/Spine/SkeletonJson.h"
#include "Platform/Spine/Skin.h"
#include "Platform/Spine/Slot.h"

namespace SpineTest {

// Hands out a distinct fake texture per page and records every call.
class FakeTextureLoader : public spine::TextureLoader {
 public:
  void load(spine::AtlasPage& page, const std::string& path) override {
    loaded.push_back(path);
    if (path.find("missing") != std::string::npos) return;  // the image gave no texture
    textures.push_back(std::make_unique<int>(static_cast<int>(textures.size())));
    page.setRendererObject(textures.back().get());
  }
  void unload(void* texture) override { unloaded.push_back(texture); }

  std::vector<std::string> loaded;
  std::vector<void*> unloaded;
  std::vector<std::unique_ptr<int>> textures;
};

inline const char* kAtlas = R"(
hero.png
size: 64,32
format: RGBA8888
filter: Linear,Linear
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 16, 32
  orig: 16, 32
  offset: 0, 0
  index: -1
arm
  rotate: true
  xy: 16, 0
  size: 8, 16
  orig: 8, 16
  offset: 0, 0
  index: -1
cape
  rotate: false
  xy: 32, 0
  size: 32, 32
  orig: 32, 32
  offset: 0, 0
  index: -1

hero2.png
size: 16,16
format: RGBA8888
filter: Nearest,MipMapNearestNearest
repeat: none
head
  rotate: false
  xy: 0, 0
  size: 16, 16
  orig: 16, 16
  offset: 0, 0
  index: -1
)";

inline nlohmann::ordered_json BaseSkeleton() {
  return nlohmann::ordered_json::parse(R"({
  "skeleton": { "hash": "h", "spine": "3.8.99", "x": -10, "y": -5, "width": 40, "height": 60 },
  "bones": [
    { "name": "root" },
    { "name": "hip", "parent": "root", "x": 10, "y": 20, "rotation": 90 },
    { "name": "arm", "parent": "hip", "x": 5, "scaleX": 2 }
  ],
  "slots": [
    { "name": "body", "bone": "hip", "attachment": "body" },
    { "name": "arm", "bone": "arm", "attachment": "arm" },
    { "name": "cape", "bone": "root", "attachment": "cape" },
    { "name": "head", "bone": "hip", "attachment": "head", "color": "ff800080" }
  ],
  "skins": [
    { "name": "default", "attachments": {
      "body": { "body": { "x": 2, "width": 16, "height": 32 } },
      "arm":  { "arm":  { "rotation": 90, "width": 8, "height": 16 } },
      "cape": { "cape": { "type": "mesh", "uvs": [0,0, 1,0, 0,1], "triangles": [0,1,2], "hull": 3,
                          "vertices": [1, 1, 0, 0, 1,
                                       2, 1, 1, 0, 0.5, 2, 0, 1, 0.5,
                                       1, 2, 2, 0, 1] } },
      "head": { "head": { "type": "mesh", "uvs": [0,0, 1,0, 0,1], "triangles": [0,1,2], "hull": 3,
                          "vertices": [0,0, 4,0, 0,4] } } } },
    { "name": "alt", "attachments": {
      "head": { "head": { "type": "linkedmesh", "parent": "head", "path": "body" } } } }
  ],
  "events": { "step": { "int": 7, "string": "left" } },
  "animations": {
    "left":  { "bones": { "hip": { "translate": [ { "x": -10 }, { "time": 1, "x": -10 } ] }, "arm": { "rotate": [ { "angle": 45 } ] } },
               "slots": { "body": { "attachment": [ { "name": null } ] } } },
    "right": { "bones": { "hip": { "translate": [ { "x": 30 }, { "time": 1, "x": 30 } ] } } },
    "walk":  { "bones": { "hip": { "translate": [ { "x": 0 }, { "time": 1, "x": 10 } ] } },
               "events": [ { "time": 0.5, "name": "step", "int": 3 } ] },
    "order": { "drawOrder": [ { "time": 0.5, "offsets": [ { "slot": "head", "offset": -3 } ] }, { "time": 1 } ] },
    "bend":  { "deform": { "default": {
                 "cape": { "cape": [ { "offset": 2, "vertices": [2, 0] } ] },
                 "head": { "head": [ { "offset": 1, "vertices": [1] } ] } } } }
  }
})");
}

// Atlas, data and a skeleton over them, or null data with the reader's message.
struct Loaded {
  FakeTextureLoader textures;
  std::unique_ptr<spine::Atlas> atlas;
  std::unique_ptr<spine::SkeletonData> data;
  std::string error;

  explicit Loaded(const nlohmann::ordered_json& skeleton, float scale = 1) {
    const std::string text(kAtlas);
    atlas = std::make_unique<spine::Atlas>(text.data(), text.size(), "data/Spine", &textures);
    spine::SkeletonJson json(atlas.get());
    json.setScale(scale);
    data.reset(json.readSkeletonData(skeleton.dump()));
    error = json.getError();
  }
};

// Compares a list of (x, y) pairs laid out with a stride.
inline void ExpectPoints(const float* actual, size_t stride, const std::vector<float>& expected) {
  for (size_t i = 0; i < expected.size() / 2; ++i) {
    EXPECT_NEAR(actual[i * stride], expected[i * 2], 1e-4) << "point " << i << " x";
    EXPECT_NEAR(actual[i * stride + 1], expected[i * 2 + 1], 1e-4) << "point " << i << " y";
  }
}

}  // namespace SpineTest
