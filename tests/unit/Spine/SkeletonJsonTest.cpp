/*
 * Exercises the reader that turns skeleton JSON into SkeletonData: values and scaling on good
 * input, null plus a message on bad input, and a notice for constraints. The first tests go
 * through Loaded, which dumps a JSON object to text and reads it against the fixture atlas, so a
 * case can alter BaseSkeleton first. The later ones call SkeletonJson directly on files in the
 * working directory or on raw text, reusing one reader, so its error and notice must describe the
 * latest read alone.
 */
#include <fstream>
#include <functional>

#include "SpineFixture.h"

namespace SpineTest {
namespace {

using json = nlohmann::ordered_json;

TEST(SkeletonJson, ReadsTheFixture) {
  Loaded loaded(BaseSkeleton());
  ASSERT_NE(loaded.data, nullptr) << loaded.error;
  spine::SkeletonData& data = *loaded.data;
  EXPECT_EQ(data.getVersion(), "3.8.99");
  EXPECT_EQ(data.getBones().size(), 3u);
  EXPECT_EQ(data.findBone("arm")->parent, data.findBone("hip"));
  EXPECT_EQ(data.getSlots().size(), 4u);
  EXPECT_FLOAT_EQ(data.findSlot("head")->color.a, 128 / 255.0f);
  ASSERT_EQ(data.getSkins().size(), 2u);
  EXPECT_EQ(data.getDefaultSkin(), data.findSkin("default"));
  EXPECT_EQ(data.getAnimations().size(), 5u);
  // ordered_json keeps keys as inserted; a plain json object would sort them and put "bend" first.
  EXPECT_EQ(data.getAnimations()[0]->getName(), "left");  // file order
  EXPECT_FLOAT_EQ(data.findAnimation("walk")->getDuration(), 1.0f);
  // This is the event's own default. The key in walk carries int 3 and must not overwrite it.
  EXPECT_EQ(data.findEvent("step")->intValue, 7);
  EXPECT_EQ(data.findAnimation("nothing"), nullptr);
}

TEST(SkeletonJson, ScaleAppliesToLengthsNotToAngles) {
  Loaded loaded(BaseSkeleton(), 0.5f);
  ASSERT_NE(loaded.data, nullptr) << loaded.error;
  spine::BoneData& hip = *loaded.data->findBone("hip");
  EXPECT_FLOAT_EQ(hip.x, 5);
  EXPECT_FLOAT_EQ(hip.y, 10);
  EXPECT_FLOAT_EQ(hip.rotation, 90);
  EXPECT_FLOAT_EQ(loaded.data->getWidth(), 20);
  auto* body = static_cast<spine::RegionAttachment*>(loaded.data->getDefaultSkin()->getAttachment(0, "body"));
  EXPECT_FLOAT_EQ(body->getWidth(), 8);
  auto* cape = static_cast<spine::MeshAttachment*>(loaded.data->getDefaultSkin()->getAttachment(2, "cape"));
  // Weighted vertices are held as x, y, weight triples. Vertex 0 has one influence and fills
  // entries 0 to 2, so entries 3 to 5 are the first influence of vertex 1.
  EXPECT_FLOAT_EQ(cape->getVertices()[3], 0.5f);  // second influence's bind x (1 * 0.5)
  EXPECT_FLOAT_EQ(cape->getVertices()[5], 0.5f);  // weights are not scaled
}

TEST(SkeletonJson, AttachmentWithoutAtlasRegionIsSkipped) {
  json skeleton = BaseSkeleton();
  skeleton["skins"][0]["attachments"]["body"]["body"]["path"] = "not-in-atlas";
  Loaded loaded(skeleton);
  ASSERT_NE(loaded.data, nullptr) << loaded.error;
  EXPECT_EQ(loaded.data->getDefaultSkin()->getAttachment(0, "body"), nullptr);
  // The body slot still names this attachment for its setup pose, so building a skeleton must cope
  // with finding none.
  spine::Skeleton posed(loaded.data.get());
  EXPECT_EQ(posed.findSlot("body")->getAttachment(), nullptr);
}

// Every fault gives null and one line that says what is wrong.
TEST(SkeletonJson, MalformedInputGivesNullAndAMessage) {
  struct Case {
    const char* name;
    // Edits a fresh copy of the valid fixture in place, so faults do not add up from case to case.
    std::function<void(json&)> spoil;
    const char* message;
  };
  // The edits count on the fixture's layout. Bones are root, hip, arm, so swapping entries 1 and 2
  // lists arm before its parent. Head has 3 vertices, so triangle index 3 is one too many. Cape's
  // list has 19 entries, each vertex being a bone count followed by bone, x, y, weight per
  // influence; erasing entry 18 drops the last weight.
  const Case cases[] = {
      {"not an object", [](json& j) { j = json::array(); }, "not a JSON object"},
      {"newer version", [](json& j) { j["skeleton"]["spine"] = "4.0.31"; }, "3.8 only"},
      {"unknown parent", [](json& j) { j["bones"][2]["parent"] = "leg"; }, "parent bone not found"},
      {"parent listed later", [](json& j) { std::swap(j["bones"][1], j["bones"][2]); }, "parent bone not found"},
      {"number as text", [](json& j) { j["bones"][1]["x"] = "ten"; }, "\"x\" is not a number"},
      {"number beyond float", [](json& j) { j["bones"][1]["x"] = 1e300; }, "a float can hold"},
      {"bad transform", [](json& j) { j["bones"][1]["transform"] = "sideways"; }, "unknown transform mode"},
      {"slot without bone", [](json& j) { j["slots"][0]["bone"] = "leg"; }, "bone is missing or unknown"},
      {"bad colour", [](json& j) { j["slots"][0]["color"] = "12345"; }, "colour"},
      {"3.7 skins", [](json& j) { j["skins"] = json::object(); }, "array of skins"},
      {"skin slot unknown", [](json& j) { j["skins"][0]["attachments"]["leg"] = json::object(); },
       "slot not found: leg"},
      {"attachment type", [](json& j) { j["skins"][0]["attachments"]["body"]["body"]["type"] = "sprite"; },
       "unknown attachment type"},
      {"triangle index", [](json& j) { j["skins"][0]["attachments"]["head"]["head"]["triangles"][2] = 3; },
       "triangle index is out of range"},
      {"weight bone index", [](json& j) { j["skins"][0]["attachments"]["cape"]["cape"]["vertices"][1] = 9; },
       "bone index out of range"},
      {"weights cut short", [](json& j) { j["skins"][0]["attachments"]["cape"]["cape"]["vertices"].erase(18); },
       "cut short"},
      {"huge bone count", [](json& j) { j["skins"][0]["attachments"]["cape"]["cape"]["vertices"][0] = 1e30; },
       "cut short or malformed"},
      {"hull beyond vertices", [](json& j) { j["skins"][0]["attachments"]["head"]["head"]["hull"] = 1 << 30; },
       "\"hull\" is out of range"},
      {"vertices short of uvs",
       [](json& j) {
         // Three uv pairs call for 6 floats, and 5 are given.
         j["skins"][0]["attachments"]["head"]["head"]["vertices"] = {0, 0, 4, 0, 0};
       },
       "cut short"},
      {"mesh without uvs", [](json& j) { j["skins"][0]["attachments"]["head"]["head"].erase("uvs"); }, "needs \"uvs\""},
      {"linked parent", [](json& j) { j["skins"][1]["attachments"]["head"]["head"]["parent"] = "hat"; },
       "parent mesh not found"},
      {"animated bone",
       [](json& j) { j["animations"]["right"]["bones"]["leg"] = j["animations"]["right"]["bones"]["hip"]; },
       "bone not found: leg"},
      {"4.0 timeline",
       [](json& j) { j["animations"]["right"]["bones"]["hip"]["translatex"] = json::array({json::object()}); },
       "unknown bone timeline"},
      {"keys out of order", [](json& j) { j["animations"]["walk"]["bones"]["hip"]["translate"][0]["time"] = 2; },
       "not in time order"},
      {"bad curve", [](json& j) { j["animations"]["walk"]["bones"]["hip"]["translate"][0]["curve"] = true; },
       "\"curve\""},
      {"unknown event", [](json& j) { j["animations"]["walk"]["events"][0]["name"] = "jump"; }, "event not found"},
      {"draw order collision",
       [](json& j) {
         // Head already moves from place 3 to 0 by its offset of -3; arm at 1 with -1 lands on 0
         // as well.
         j["animations"]["order"]["drawOrder"][0]["offsets"].push_back({{"slot", "arm"}, {"offset", -1}});
       },
       "collide"},
      {"draw order off the end", [](json& j) { j["animations"]["order"]["drawOrder"][0]["offsets"][0]["offset"] = 2; },
       "collide"},
      {"deform too long",
       [](json& j) { j["animations"]["bend"]["deform"]["default"]["head"]["head"][0]["offset"] = 6; }, "more values"},
      {"deform of a region",
       [](json& j) {
         // The skin does hold a body attachment, but it is a region and has no vertex list to
         // deform.
         j["animations"]["bend"]["deform"]["default"]["body"] = {{"body", json::array({json::object()})}};
       },
       "no such vertex attachment"},
      {"empty key list", [](json& j) { j["animations"]["right"]["bones"]["hip"]["translate"] = json::array(); },
       "non-empty array"},
  };
  for (const Case& c : cases) {
    json skeleton = BaseSkeleton();
    c.spoil(skeleton);
    Loaded loaded(skeleton);
    // Null is required even for faults deep in the animations, where a half-built result could
    // otherwise come back.
    EXPECT_EQ(loaded.data, nullptr) << c.name;
    EXPECT_NE(loaded.error.find(c.message), std::string::npos) << c.name << ": " << loaded.error;
    EXPECT_EQ(loaded.error.find('\n'), std::string::npos) << c.name;
  }
}

TEST(SkeletonJson, UnreadableFilesAndTextGiveNull) {
  // No atlas is needed, since the inputs below hold no attachments.
  spine::SkeletonJson reader(static_cast<spine::Atlas*>(nullptr));
  EXPECT_EQ(reader.readSkeletonDataFile("data\\Spine\\none.json"), nullptr);
  EXPECT_EQ(reader.getError(), "Unable to read skeleton file: data/Spine/none.json");

  { std::ofstream("spine_empty.json"); }
  EXPECT_EQ(reader.readSkeletonDataFile("spine_empty.json"), nullptr);
  // An empty file gets the same message as one that can't be opened, not a JSON error.
  EXPECT_EQ(reader.getError(), "Unable to read skeleton file: spine_empty.json");

  EXPECT_EQ(reader.readSkeletonData("{\"bones\": [ {\"name\": \"root\" ]"), nullptr);
  EXPECT_NE(reader.getError().find("not valid JSON"), std::string::npos);

  // A descriptor without a skeleton line leaves the folder itself as the path.
  EXPECT_EQ(reader.readSkeletonDataFile("data/"), nullptr);
  EXPECT_NE(reader.getError().find("data/"), std::string::npos);

  { std::ofstream("spine_ok.json") << R"({"bones": [{"name": "root"}]})"; }
  std::unique_ptr<spine::SkeletonData> data(reader.readSkeletonDataFile("spine_ok.json"));
  ASSERT_NE(data, nullptr) << reader.getError();
  // The same reader failed several times above, so a successful read has to clear the old error.
  EXPECT_EQ(reader.getError(), "");
}

// Constraints load but are not applied: each read of a file holding any says so in one line.
TEST(SkeletonJson, ConstraintsAreNamedInOneLine) {
  struct Case {
    const char* name;
    const char* text;
    const char* line;  // empty: nothing printed
  };
  // Empty arrays count as no constraints. The other cases cover constraints at the top level,
  // inside a skin and as animation keys. Keys alone are enough: the last case declares no ik
  // constraint called reach.
  const Case cases[] = {
      {"none", R"({"bones": [{"name": "root"}], "ik": [], "transform": []})", ""},
      {"setup ik and path",
       R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
           "ik": [{"name": "reach", "bones": ["arm"], "target": "root"}], "path": [{"name": "p"}]})",
       "Skeleton JSON: spine_constraints.json has ik, path constraints; they are not applied\n"},
      {"skin transform",
       R"({"bones": [{"name": "root"}], "skins": [{"name": "default", "transform": [{"name": "t"}]}]})",
       "Skeleton JSON: spine_constraints.json has transform constraints; they are not applied\n"},
      {"animation keys", R"({"bones": [{"name": "root"}], "animations": {"a": {"ik": {"reach": [{"mix": 0}]}}}})",
       "Skeleton JSON: spine_constraints.json has ik constraints; they are not applied\n"},
  };
  // One reader serves all cases, so names found in one read must not carry into the next: the
  // transform line may not mention the ik and path of the case before it.
  spine::SkeletonJson reader(static_cast<spine::Atlas*>(nullptr));
  for (const Case& c : cases) {
    { std::ofstream("spine_constraints.json") << c.text; }
    // The capture covers the read alone and ends before the checks, so a failed check leaves
    // stderr restored.
    testing::internal::CaptureStderr();
    std::unique_ptr<spine::SkeletonData> data(reader.readSkeletonDataFile("spine_constraints.json"));
    const std::string printed = testing::internal::GetCapturedStderr();
    ASSERT_NE(data, nullptr) << c.name << ": " << reader.getError();
    EXPECT_EQ(printed, c.line) << c.name;
    // The notice is the printed line without its newline, so one is added back unless the notice
    // is empty.
    EXPECT_EQ(reader.getNotice() + (reader.getNotice().empty() ? "" : "\n"), c.line) << c.name;
  }
}

}  // namespace
}  // namespace SpineTest
