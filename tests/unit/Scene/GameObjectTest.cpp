// Objects: ownership and teardown order, the toggles by display name, the JSON form.
#include <gtest/gtest.h>

#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Json.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Probes.h"

using namespace ZEK;
using SceneTest::Log;
using SceneTest::Probe;

namespace {

// Exercises the game object tree: ownership, lookup, the toggles that run down through children,
// and reading and writing JSON. Probes stand in for real components: they write their life cycle
// to a shared log under their display name, and that same name decides how several toggles treat
// them. Each test starts from a reset scene and an empty log, builds a small tree and compares the
// log, the flags or the JSON with what it expects.
struct Objects : testing::Test {
  // The log is cleared last, so nothing that the registration or the reset may write can end up in
  // a test's expected list.
  void SetUp() override {
    SceneTest::RegisterProbes();
    Scene::Get()->Reset();
    Log().clear();
  }
  void TearDown() override { SceneTest::ClearScene(); }
  Probe* AddProbe(GameObject& o, const char* name) {
    Probe* p = o.AddComponent<Probe>();
    p->SetName(name);
    return p;
  }
};

}  // namespace

TEST_F(Objects, DeletionShutsEverythingDownBeforeDeletingAnything) {
  auto* root = new GameObject;
  AddProbe(*root, "a");
  AddProbe(*root, "b");
  auto* child = new GameObject;
  AddProbe(*child, "c");
  root->AddChild(child);
  delete root;
  // c is shut down twice: first in root's pass over the whole tree, then again when the child is
  // deleted and makes a pass of its own. A component's shutdown therefore has to stand a second
  // call.
  const std::vector<std::string> expected = {"a:shutdown", "b:shutdown", "c:shutdown", "a:delete",
                                             "b:delete",   "c:shutdown", "c:delete"};
  EXPECT_EQ(Log(), expected);
}

TEST_F(Objects, StartVisitsComponentsThenChildrenInitializeOnlyComponents) {
  GameObject root;
  AddProbe(root, "a");
  auto* child = new GameObject;
  AddProbe(*child, "c");
  root.AddChild(child);
  root.Initialize();
  root.Start();
  // There is no c:init, as Initialize stays with root's own components while Start goes on to the
  // child. The list is compared while root is still alive, before its destructor can add shutdown
  // lines.
  const std::vector<std::string> expected = {"a:init", "a:start", "c:start"};
  EXPECT_EQ(Log(), expected);
}

TEST_F(Objects, RemoveComponentOnlyTouchesItsOwnComponents) {
  GameObject a, b;
  Probe* pa = AddProbe(a, "pa");
  Probe* pb = AddProbe(b, "pb");
  // pb belongs to b, so the call must neither shut it down nor delete it; the empty log shows
  // both.
  a.RemoveComponent(pb);
  EXPECT_EQ(b.components.size(), 1u);
  EXPECT_TRUE(Log().empty());
  a.RemoveComponent(pa);
  EXPECT_TRUE(a.components.empty());
  const std::vector<std::string> expected = {"pa:shutdown", "pa:delete"};
  EXPECT_EQ(Log(), expected);
}

TEST_F(Objects, ComponentLookupIsByExactTypeNameAndFirstWins) {
  GameObject o;
  auto* first = o.AddComponent<TransformComp>();
  // Adding by type appends even when the type is already there. Reading from JSON differs: it
  // reuses the component it finds.
  auto* second = o.AddComponent<TransformComp>();
  EXPECT_NE(first, second);
  EXPECT_EQ(o.components.size(), 2u);
  EXPECT_EQ(first->owner, &o);
  EXPECT_EQ(o.FindComponent("TransformComp"), first);
  EXPECT_EQ(o.GetComponent<TransformComp>(), first);
  // A base class name does not match, although a TransformComp is an IComp.
  EXPECT_EQ(o.FindComponent("IComp"), nullptr);
  EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
}

TEST_F(Objects, AddChildMovesKeepsOneEntryAndRefusesCycles) {
  GameObject a, b;
  auto* child = new GameObject;
  a.AddChild(child);
  // Adding a child to the parent it already has must not list it twice, or teardown would reach it
  // twice.
  a.AddChild(child);
  EXPECT_EQ(a.children.size(), 1u);
  // The move also takes the child out of a's list, so exactly one parent owns it.
  b.AddChild(child);
  EXPECT_TRUE(a.children.empty());
  ASSERT_EQ(b.children.size(), 1u);
  EXPECT_EQ(child->parent, &b);

  auto* grandchild = new GameObject;
  child->AddChild(grandchild);
  // The chain is b, child, grandchild. Putting b under grandchild would close a loop that any walk
  // down the tree would follow forever, so the call is refused with one console line and b keeps
  // its null parent.
  const std::string out = SceneTest::StdoutOf([&] { grandchild->AddChild(&b); });
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
  EXPECT_EQ(b.parent, nullptr);
  grandchild->AddChild(grandchild);
  EXPECT_TRUE(grandchild->children.empty());

  a.RemoveChild(child);  // not a child of a: nothing
  EXPECT_EQ(child->parent, &b);
  // Removal only detaches. The caller owns the child afterwards, hence the delete below, which
  // takes the grandchild along.
  b.RemoveChild(child);
  EXPECT_EQ(child->parent, nullptr);
  delete child;
}

TEST_F(Objects, SetEnabledSparesTransformAndRenderableByName) {
  GameObject o;
  // All four are of type Probe, so only the display name can make the difference. An empty name
  // gets no exemption.
  Probe* transform = AddProbe(o, "Transform");
  Probe* renderable = AddProbe(o, "Renderable");
  Probe* collider = AddProbe(o, "Collider");
  Probe* unnamed = AddProbe(o, "");
  auto* child = new GameObject;
  Probe* inChild = AddProbe(*child, "x");
  o.AddChild(child);
  o.SetEnabled(false);
  EXPECT_FALSE(o.enabled);
  EXPECT_TRUE(transform->enabled);
  EXPECT_TRUE(renderable->enabled);
  EXPECT_FALSE(collider->enabled);
  EXPECT_FALSE(unnamed->enabled);
  EXPECT_FALSE(child->enabled);
  EXPECT_FALSE(inChild->enabled);
}

TEST_F(Objects, SetActiveSwitchesEnabledOrActiveByDisplayName) {
  struct Case {
    const char* name;
    bool byEnabled;
  };
  const Case cases[] = {{"Transform", true},   {"Collider", true},          {"RigidBody", true},
                        {"Emitter", true},     {"ParticleSystem", true},    {"UIButton", true},
                        {"Renderable", false}, {"PlayerController", false}, {"", false}};
  GameObject o;
  std::vector<Probe*> probes;
  for (const Case& c : cases) probes.push_back(AddProbe(o, c.name));
  EXPECT_FALSE(o.SetActive(false));
  for (std::size_t i = 0; i < probes.size(); ++i) {
    // Exactly one of the two flags drops for each probe. "Collider" has byEnabled true, so enabled
    // becomes false and active stays true; "Renderable" has it false, so enabled stays true and
    // active becomes false.
    EXPECT_EQ(probes[i]->enabled, !cases[i].byEnabled) << cases[i].name;
    EXPECT_EQ(probes[i]->active, cases[i].byEnabled) << cases[i].name;
  }
}

TEST_F(Objects, SetActiveReturnsEarlyWhenTheFlagAlreadyMatches) {
  GameObject o;
  auto* child = new GameObject;
  Probe* p = AddProbe(*child, "Collider");
  o.AddChild(child);
  // Writing the field directly leaves the child alone. It also makes the next SetActive(false) a
  // no-op, because the object's own flag already matches.
  o.enabled = false;
  // The result is the state asked for, even on the early return, so it does not tell whether
  // anything changed.
  EXPECT_FALSE(o.SetActive(false));
  EXPECT_TRUE(child->enabled);
  EXPECT_TRUE(p->enabled);
  EXPECT_TRUE(o.SetActive(true));
  EXPECT_TRUE(child->enabled);  // child already matched: its own early return
}

TEST_F(Objects, SetVisibleReachesTheFirstDrawableOfEachTypeAndTheChildren) {
  GameObject o;
  auto* first = o.AddComponent<Renderable>();
  auto* second = o.AddComponent<Renderable>();
  Probe* other = AddProbe(o, "Renderable");  // display name alone does not count here
  auto* child = new GameObject;
  auto* inChild = child->AddComponent<Renderable>();
  o.AddChild(child);
  // Selection here goes by type, unlike SetEnabled and SetActive, and takes one component per
  // object. The second Renderable therefore stays visible, while the child's first one is hidden.
  o.SetVisible(false);
  EXPECT_FALSE(first->Visible);
  EXPECT_TRUE(second->Visible);
  EXPECT_TRUE(other->visible);
  EXPECT_FALSE(inChild->Visible);
}

TEST_F(Objects, QueueLightsRefreshesComponentsNamedLight) {
  GameObject o;
  Probe* light = AddProbe(o, "Light");
  Probe* other = AddProbe(o, "Renderable");
  auto* child = new GameObject;
  Probe* childLight = AddProbe(*child, "Light");
  o.AddChild(child);
  // The display name selects the component, at each level of the tree: a Probe called "Light"
  // counts although it is no light type.
  o.QueueLights();
  EXPECT_EQ(light->refreshes, 1);
  EXPECT_EQ(other->refreshes, 0);
  EXPECT_EQ(childLight->refreshes, 1);
}

TEST_F(Objects, CloneSharesNothing) {
  GameObject o;
  AddProbe(o, "a");
  // The result is null even for an object that has a component, so callers must be ready for that.
  EXPECT_EQ(o.Clone(), nullptr);
}

// JSON form ------------------------------------------------------------------

namespace {

// An object with a tag, two components and a child with a component of its own.
GameObject* MakeFixture() {
  // The caller owns the object and has to delete it; the child goes with it.
  auto* o = new GameObject;
  o->SetName("Chest");
  o->tag = "Loot";
  o->archetypeName = "ChestArchetype";
  // Set to something other than the default so the round trip can show that it is lost.
  o->id = 7;
  auto* t = o->AddComponent<TransformComp>();
  t->SetName("Transform");
  t->SetPosition({1.0f, 2.0f, 3.0f});
  auto* p = o->AddComponent<Probe>();
  p->SetName("Lid");
  p->value = 42;
  auto* child = new GameObject;
  child->SetName("Coin");
  child->AddComponent<Probe>()->value = 5;
  o->AddChild(child);
  return o;
}

}  // namespace

TEST_F(Objects, JsonRoundTripOfAFixture) {
  GameObject* original = MakeFixture();
  json first;
  original->ToJson(first);
  EXPECT_EQ(ReadString(first, "Original Archetype"), "ChestArchetype");
  // With "x" as the fallback, an empty result shows that the key is present and holds an empty
  // string.
  EXPECT_EQ(ReadString(first, "Parent Space", "x"), "");
  ASSERT_TRUE(first["components"].is_array());
  EXPECT_EQ(ReadString(first["components"][0], "_type"), "TransformComp");
  EXPECT_EQ(ReadString(first["components"][1], "_type"), "Probe");
  EXPECT_FALSE(first["children"][0]["components"][0].contains("uid"));

  GameObject read;
  read.FromJson(first);
  EXPECT_EQ(read.name, "Chest");
  EXPECT_EQ(read.tag, "Loot");
  EXPECT_EQ(read.id, IBase::kNoId);  // "uid" and "Original Archetype" are not read back
  EXPECT_EQ(read.archetypeName, "");
  ASSERT_EQ(read.components.size(), 2u);
  EXPECT_EQ(read.components[0]->owner, &read);
  EXPECT_EQ(read.GetComponent<Probe>()->value, 42);
  ASSERT_EQ(read.children.size(), 1u);
  EXPECT_EQ(read.children[0]->parent, &read);
  EXPECT_EQ(read.children[0]->GetComponent<Probe>()->value, 5);

  json second;
  read.ToJson(second);
  // These two keys differ by design: the original writes 7 and "ChestArchetype", the copy its
  // defaults. The child never had either set, so its entries match without erasing.
  first.erase("uid");
  first.erase("Original Archetype");
  second.erase("uid");
  second.erase("Original Archetype");
  EXPECT_EQ(first, second);
  delete original;
}

TEST_F(Objects, EmptyObjectWritesNeitherComponentsNorChildren) {
  GameObject o;
  json out;
  o.ToJson(out);
  EXPECT_FALSE(out.contains("components"));
  EXPECT_FALSE(out.contains("children"));
  // This is the largest 32-bit unsigned value, the id of an object that was never given one; the
  // key is written all the same.
  EXPECT_EQ(out["uid"], 4294967295u);
  GameObject back;
  back.FromJson(out);
  EXPECT_TRUE(back.components.empty());
  EXPECT_TRUE(back.children.empty());
}

TEST_F(Objects, SameTypeTwiceGivesOneComponentReadTwice) {
  GameObject o;
  o.FromJson(json::parse(R"({"name": "o", "components": [
      {"_type": "Probe", "Name": "first", "Value": 1},
      {"_type": "Probe", "Value": 2}]})"));
  // The second entry finds the Probe made by the first and reads into it: Value goes from 1 to 2,
  // and the missing "Name" leaves "first" alone. An object with two components of one type thus
  // comes back with one.
  ASSERT_EQ(o.components.size(), 1u);
  EXPECT_EQ(o.GetComponent<Probe>()->name, "first");
  EXPECT_EQ(o.GetComponent<Probe>()->value, 2);
}

TEST_F(Objects, ComponentEntriesThatCannotBeComponentsAreSkipped) {
  struct Case {
    const char* entry;
    int lines;  // console lines expected
  };
  const Case cases[] = {
      {R"({"_type": "NoSuchType"})", 0},     // no creator: quietly dropped
      {R"({"_type": "IComp"})", 0},          // what a bare Behavior writes
      {R"({"_type": "NotAComponent"})", 1},  // a creator, but not a component
      {R"({"_type": "GameObject"})", 1},
      {R"({"Value": 3})", 1},  // no "_type"
      {R"({"_type": 12})", 1},
      {R"([1, 2])", 1},
  };
  delete Factory::Get()->Create<GameObject>();  // make sure "GameObject" has a creator
  for (const Case& c : cases) {
    SceneTest::NotAComponent::made = 0;
    GameObject o;
    // A good Probe entry follows the bad one, so the test also shows that a skipped entry does not
    // end the loop.
    json doc = json::parse(std::string(R"({"components": [)") + c.entry + R"(, {"_type": "Probe", "Value": 9}]})");
    const std::string out = SceneTest::StdoutOf([&] { o.FromJson(doc); });
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), c.lines) << c.entry << ": " << out;
    ASSERT_EQ(o.components.size(), 1u) << c.entry;
    EXPECT_EQ(o.GetComponent<Probe>()->value, 9) << c.entry;
    // The wrong kind of creator is turned down before it makes anything, so there is nothing to
    // free.
    EXPECT_EQ(SceneTest::NotAComponent::made, 0) << c.entry;
  }
}

TEST_F(Objects, MistypedObjectKeysKeepDefaultsAndLoseTheRest) {
  const char* docs[] = {
      R"({"name": 5, "enabled": "yes", "Tag": [], "Parent Space": 3})",
      R"({"components": "Probe", "children": {"name": "x"}})",
      R"({"children": [7, {"name": "kept"}]})",
      R"([])",
      R"(null)",
  };
  for (const char* text : docs) {
    GameObject o;
    o.SetName("before");
    SceneTest::StdoutOf([&] { o.FromJson(json::parse(text)); });
    EXPECT_TRUE(o.enabled) << text;
    EXPECT_TRUE(o.tag.empty()) << text;
    EXPECT_TRUE(o.components.empty()) << text;
    // Only the third document yields a child: its 7 is dropped and the object after it is kept.
    // The exact count is checked below.
    EXPECT_LE(o.children.size(), 1u) << text;
  }
  GameObject o;
  SceneTest::StdoutOf([&] { o.FromJson(json::parse(docs[2])); });
  ASSERT_EQ(o.children.size(), 1u);
  EXPECT_EQ(o.children[0]->name, "kept");
}

TEST_F(Objects, ParentSpaceSelectsAnExistingSpaceOnly) {
  Space* hud = Scene::Get()->AddSpace("HUD");
  Space* main = Scene::Get()->FindSpace("Main");
  GameObject o;
  o.space = main;
  // No space is called "Pause". Reading neither creates it nor clears the pointer, so the object
  // stays in main.
  o.FromJson(json{{"Parent Space", "Pause"}});
  EXPECT_EQ(o.space, main);
  o.FromJson(json{{"Parent Space", "HUD"}});
  EXPECT_EQ(o.space, hud);

  // Children take the reader's space before their own "Parent Space" is applied.
  GameObject parent;
  parent.space = main;
  parent.FromJson(json::parse(R"({"children": [{"name": "a"}, {"name": "b", "Parent Space": "HUD"}]})"));
  ASSERT_EQ(parent.children.size(), 2u);
  EXPECT_EQ(parent.children[0]->space, main);
  EXPECT_EQ(parent.children[1]->space, hud);
}

TEST_F(Objects, ReadingIntoAnExistingObjectUpdatesAndAppends) {
  GameObject* o = MakeFixture();
  Probe* lid = o->GetComponent<Probe>();
  o->FromJson(json::parse(R"({"components": [{"_type": "Probe", "Value": 1}],
                             "children": [{"name": "Gem"}]})"));
  // The Probe entry updates the lid in place, from 42 to 1, so pointers to it stay valid. The
  // child entry is appended after the coin instead.
  EXPECT_EQ(o->components.size(), 2u);
  EXPECT_EQ(o->GetComponent<Probe>(), lid);
  EXPECT_EQ(lid->value, 1);
  ASSERT_EQ(o->children.size(), 2u);
  EXPECT_EQ(o->children[1]->name, "Gem");
  delete o;
}

TEST_F(Objects, ChildrenReadAreInitialisedAfterAttaching) {
  GameObject o;
  o.FromJson(json::parse(R"({"children": [{"name": "c", "components": [{"_type": "Probe", "Name": "p"}]}]})"));
  // Reading initialises the child's component once and does not start it.
  const std::vector<std::string> expected = {"p:init"};
  EXPECT_EQ(Log(), expected);
}
