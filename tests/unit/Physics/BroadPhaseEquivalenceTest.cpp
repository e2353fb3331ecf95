// The broad-phase pass against the all-pairs pass it replaces: twin scenes,
// one filed in the CollisionSystem and one in the reference, get the same
// random build, the same random changes between frames and the same handlers,
// and must agree bit for bit at every frame (transforms, boxes, velocities,
// contacts and the event sequence).
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "AllPairsReference.h"
#include "PhysicsFixture.h"
#include "Platform/Random.h"

namespace PhysicsTest {
namespace {

const char* const kGroups[] = {"Default", "A", "B", "C"};

int Pick(int n) { return Random15() % n; }
bool Chance(int percent) { return Pick(100) < percent; }
float Uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Random15()) / kRandomMax; }

// Everything one object is built from, drawn once and built in both twins.
struct Spec {
  float x, y, z, w, h, rotation;
  ColliderShape shape;
  const char* group;
  bool body, isStatic, ghost, named, gravity, bodyStatic;
  float inverseMass, vx, vy;
  float offX = 0, offY = 0, offScaleX = 0, offScaleY = 0, offAngle = 0;
  int parent = -1;  // an earlier object that this one hangs under
  bool secondCollider = false;
  bool secondStatic = false;  // the second collider's own flags
  const char* secondGroup = "Default";
  bool broken = false;       // a NaN position
  bool flagFlipped = false;  // its static flag changed after filing, without re-filing
};

Spec DrawSpec(float area, int earlier, int flippedPercent = 0) {
  Spec s{};
  s.x = Uniform(-area, area);
  s.y = Uniform(-area, area);
  s.z = static_cast<float>(Pick(3)) * 0.5f - 0.5f;
  s.w = (Chance(10) ? Uniform(100, 400) : Uniform(2, 40)) * (Chance(10) ? -1.0f : 1.0f);  // some mirrored
  s.h = Chance(10) ? Uniform(100, 400) : Uniform(2, 40);
  s.rotation = Chance(30) ? Uniform(-3, 3) : 0.0f;
  const ColliderShape shapes[] = {kShapeAABB, kShapeCircle, kShapeOBB, kShapeAABB, 8};
  s.shape = shapes[Chance(8) ? 4 : Pick(4)];
  s.group = kGroups[Pick(4)];
  s.isStatic = Chance(35);
  s.body = !s.isStatic ? Chance(80) : Chance(20);
  s.ghost = Chance(10);
  s.named = Chance(70);  // unnamed colliders are switched through their active flag
  s.gravity = Chance(20);
  s.bodyStatic = s.isStatic && Chance(50);
  s.inverseMass = Chance(10) ? 0.0f : Uniform(0.2f, 2.0f);
  s.vx = Uniform(-300, 300);
  s.vy = Uniform(-300, 300);
  if (Chance(25)) {
    s.offX = Uniform(-5, 5);
    s.offY = Uniform(-5, 5);
    s.offScaleX = Uniform(-2, 4);
    s.offScaleY = Uniform(-2, 4);
    s.offAngle = Uniform(-1, 1);
  }
  if (earlier > 0 && Chance(12)) s.parent = Pick(earlier);
  s.secondCollider = Chance(8);
  s.secondStatic = Chance(50);
  s.secondGroup = kGroups[Pick(4)];
  s.broken = Chance(1);
  s.flagFlipped = Chance(flippedPercent);
  return s;
}

// One scene of objects by id; colliders by id (two ids for an object with a second collider).
struct Twin {
  AllPairsCollisionSystem* reference = nullptr;  // null for the CollisionSystem's twin
  std::vector<std::unique_ptr<GameObject>> roots;
  std::vector<GameObject*> objects;
  std::vector<ICollider*> colliders;
  std::unordered_map<const GameObject*, int> objectIds;
  std::unordered_map<const ICollider*, int> colliderIds;

  void File(ICollider* c) {
    c->Start();
    if (!reference) return;
    CollisionSystem::Get()->RemoveCollider(c);  // Start files it in the system; this twin is the reference's
    reference->AddCollider(c);
  }

  ICollider* AddCollider(GameObject* o, const Spec& s) {
    auto* c = o->AddComponent<ICollider>();
    if (s.named) c->SetName("Collider");
    c->shape = s.shape;
    c->collisionId = s.group;
    c->isStatic = s.isStatic;
    c->isGhost = s.ghost;
    c->offsetPosX = s.offX;
    c->offsetPosY = s.offY;
    c->offsetScaleX = s.offScaleX;
    c->offsetScaleY = s.offScaleY;
    c->offsetAngle = s.offAngle;
    File(c);
    if (s.flagFlipped) c->isStatic = !c->isStatic;
    colliderIds[c] = static_cast<int>(colliders.size());
    colliders.push_back(c);
    return c;
  }

  void Build(const Spec& s) {
    auto owned = std::make_unique<GameObject>();
    GameObject* o = owned.get();
    GameObject* parent = s.parent >= 0 ? objects[s.parent] : nullptr;
    if (parent) {
      parent->AddChild(owned.release());
    } else {
      roots.push_back(std::move(owned));
    }
    auto* t = o->AddComponent<TransformComp>();
    t->SetName("Transform");
    t->FindParent();
    float nan = std::numeric_limits<float>::quiet_NaN();
    t->SetPosition(Vector3{s.broken ? nan : s.x, s.y, s.z});
    t->SetScale(Vector2{s.w, s.h});
    t->SetRotation(s.rotation);
    if (s.body) {
      auto* b = o->AddComponent<RigidBody>();
      b->SetName("RigidBody");
      b->Start();
      b->inverseMass = s.inverseMass;
      b->velocity = Vector2{s.vx, s.vy};
      b->hasGravity = s.gravity;
      b->isStatic = s.bodyStatic;
    }
    objectIds[o] = static_cast<int>(objects.size());
    objects.push_back(o);
    AddCollider(o, s);
    if (s.secondCollider) {
      Spec second = s;
      second.isStatic = s.secondStatic;
      second.group = s.secondGroup;
      AddCollider(o, second);
    }
  }

  // Tells the reference of a collider about to be deleted, as its destructor tells the system.
  void Forget(ICollider* c) {
    if (reference) reference->ForgetCollider(c);
    colliders[colliderIds.at(c)] = nullptr;
  }

  void ForgetTree(GameObject* o) {
    for (IComp* comp : o->components)
      if (auto* c = dynamic_cast<ICollider*>(comp)) Forget(c);
    for (GameObject* child : o->children) ForgetTree(child);
  }

  void ForgetObjects(GameObject* o) {
    objects[objectIds.at(o)] = nullptr;
    for (GameObject* child : o->children) ForgetObjects(child);
  }

  void RemoveCollider(int id) {
    ICollider* c = colliders[id];
    if (!c) return;
    Forget(c);
    c->owner->RemoveComponent(c);
  }

  void DestroyRoot(std::size_t index) {
    ForgetTree(roots[index].get());
    ForgetObjects(roots[index].get());
    roots.erase(roots.begin() + static_cast<std::ptrdiff_t>(index));
  }

  void Refile(ICollider* c) {
    if (reference)
      reference->RefileCollider(c);
    else
      CollisionSystem::Get()->RefileCollider(c);
  }

  // A level change's emptying of the lists, then every remaining collider filed again in id order.
  void ClearAndRefile() {
    if (reference)
      reference->ClearColliders();
    else
      CollisionSystem::Get()->ClearColliders();
    for (ICollider* c : colliders)
      if (c) reference ? reference->AddCollider(c) : CollisionSystem::Get()->AddCollider(c);
  }
};

// The random changes of one frame, drawn once and applied to both twins alike.
struct Change {
  int kind, target, value;
};

std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

// A test that game code might register for a shape of its own: a hit whenever the pass asks, so
// only the bounding-circle reject decides, right at its margin.
bool GenerousTest(ICollider* a, ICollider* b, CollisionContact* out) {
  if (out) {
    out->point = Vector2{a->box.world.position.x, b->box.world.position.y};
    out->normal = Vector2{0.0f, 1.0f};
    out->depth = 0.125f;
  }
  return true;
}

// A built-in test registered as the game's own (under its key, but not the
// function the pass knows): each twin logs the pairs it is asked about, in order.
std::vector<std::pair<const ICollider*, const ICollider*>> ownTestCalls[2];

template <int Twin>
bool LoggedAABBCircle(ICollider* a, ICollider* b, CollisionContact* out) {
  ownTestCalls[Twin].emplace_back(a, b);
  return TestAABBCircle(a, b, out);
}

void Describe(std::ostream& out, const TransformRecord& r) {
  for (float f : {r.scale.x, r.scale.y, r.position.x, r.position.y, r.translation.x, r.translation.y, r.translation.z,
                  r.rotation})
    out << Bits(f) << ' ';
}

struct SceneCase {
  unsigned seed;
  int objects;
  float area;
  int frames;
  int flippedPercent = 0;  // colliders whose list and static flag disagree
  bool ownTest = false;    // box against circle goes through LoggedAABBCircle
};

void PrintTo(const SceneCase& k, std::ostream* out) {
  *out << "seed " << k.seed << ", " << k.objects << " objects in " << k.area << ", " << k.frames << " frames"
       << (k.ownTest ? ", own box-circle test" : "");
}

// The first line where two pass reports differ, with its number.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream x(a), y(b);
  std::string lx, ly;
  for (int line = 1;; ++line) {
    bool gx = static_cast<bool>(std::getline(x, lx)), gy = static_cast<bool>(std::getline(y, ly));
    if (!gx && !gy) return {};
    if (!gx || !gy || lx != ly)
      return "line " + std::to_string(line) + ":\n  broad phase: " + lx + "\n  all pairs:   " + ly;
  }
}

class BroadPhaseEquivalence : public PhysicsWorld, public ::testing::WithParamInterface<SceneCase> {
 protected:
  void SetUp() override {
    PhysicsWorld::SetUp();
    twins[1].reference = &reference;
    for (std::uint32_t key : {8u, 9u, 10u, 12u}) system->tests[key] = GenerousTest;  // the odd shape 8
    reference.tests = system->tests;
    if (GetParam().ownTest) {
      system->tests[3] = LoggedAABBCircle<0>;
      reference.tests[3] = LoggedAABBCircle<1>;
    }
    log.onEvent = [this](const LoggedEvent& e) { React(e); };
  }
  void TearDown() override {
    log.onEvent = nullptr;
    for (Twin& t : twins) t.roots.clear();
    PhysicsWorld::TearDown();
  }

  void Configure() {
    for (int a = 0; a < 4; ++a)
      for (int b = a; b < 4; ++b) {
        const CollisionPolicy policies[] = {0, 1, 2, 2, 5};
        CollisionPolicy p = policies[Pick(5)];
        system->SetPolicy(kGroups[a], kGroups[b], p);
        reference.SetPolicy(kGroups[a], kGroups[b], p);
      }
    if (Chance(40))  // a group that meets nothing: its static colliders take no part
      for (const char* g : kGroups) {
        system->SetPolicy("C", g, 0);
        reference.SetPolicy("C", g, 0);
      }
    const std::uint32_t counts[] = {1, 2, 3, 3, 5};
    system->iterations = reference.iterations = counts[Pick(5)];
  }

  void Spawn(const Spec& s) {
    for (Twin& t : twins) t.Build(s);
  }

  // Handlers that change the scene while the events are delivered, decided by ids so both twins act alike.
  void React(const LoggedEvent& e) {
    Twin& t = *current;
    int object = t.objectIds.at(e.object);
    int other = t.colliderIds.count(e.other) ? t.colliderIds.at(e.other) : -1;
    int key = (object * 31 + other * 7 + frame) % 41;
    if (e.kind == "started" && key == 0) {
      for (IComp* comp : e.object->components)
        if (auto* c = dynamic_cast<ICollider*>(comp)) {
          t.RemoveCollider(t.colliderIds.at(c));  // its own collider, mid-delivery
          break;
        }
    } else if (e.kind == "persisted" && key == 1) {
      e.object->SetActive(false);
    } else if (e.kind == "exit" && key == 2) {
      e.object->SetActive(true);
    }
  }

  Change DrawChange(std::size_t objects) {
    return {Chance(1) ? 10 : Pick(10), Pick(static_cast<int>(objects) + 1), Pick(1000)};
  }

  void Apply(Twin& t, const Change& k, const Spec& spawn) {
    if (k.kind == 9) {
      t.Build(spawn);
      return;
    }
    if (k.kind == 10) {
      t.ClearAndRefile();
      return;
    }
    if (k.target >= static_cast<int>(t.objects.size()) || !t.objects[k.target]) return;
    GameObject* o = t.objects[k.target];
    ICollider* c = Collider(o);
    switch (k.kind) {
      case 0:
        o->SetActive(!o->IsEnabled());
        break;
      case 1:
        if (c) c->SetEnabled(!c->enabled);
        break;
      case 2:
        if (c && c->enabled) c->enabled = false;  // a direct write that switches off
        break;
      case 3:
        Transform(o)->SetPosition(Vector3{static_cast<float>(k.value) - 500.0f, Y(o), 0.0f});
        break;
      case 4:
        if (c) {
          c->isStatic = !c->isStatic;
          t.Refile(c);
        }
        break;
      case 5:
        if (c && k.value % 3 == 0)
          c->isStatic = !c->isStatic;  // written without re-filing: the list and the flag disagree
        else if (c)
          c->SetCollisionId(kGroups[k.value % 4]);
        break;
      case 6:
        if (c) t.RemoveCollider(t.colliderIds.at(c));
        break;
      case 7:
        for (std::size_t i = 0; i < t.roots.size(); ++i)
          if (t.roots[i].get() == o) {
            t.DestroyRoot(i);
            break;
          }
        break;
      default:
        if (RigidBody* b = Body(o)) b->velocity = Vector2{static_cast<float>(k.value % 200) - 100.0f, -50.0f};
    }
  }

  // Bodies move and children follow their parents, as the run loop and the spaces do.
  static void Step(Twin& t) {
    for (GameObject* o : t.objects)
      if (o)
        if (RigidBody* b = Body(o); b && b->enabled && b->active) b->Integrate(1.0f / 60.0f);
    for (GameObject* o : t.objects)
      if (o) Transform(o)->UpdateWorld();
  }

  std::string Pass(Twin& t) {
    current = &t;
    log.events.clear();
    auto& calls = ownTestCalls[t.reference ? 1 : 0];
    calls.clear();
    if (t.reference)
      reference.Update();
    else
      system->Update();
    const auto& contacts = t.reference ? reference.CurrentContacts() : system->CurrentContacts();
    std::ostringstream out;
    for (const auto& [a, b] : calls) out << "asked " << t.colliderIds.at(a) << ' ' << t.colliderIds.at(b) << '\n';
    for (const LoggedEvent& e : log.events)
      out << e.kind << ' ' << t.objectIds.at(e.object) << ' '
          << (t.colliderIds.count(e.other) ? t.colliderIds.at(e.other) : -1) << '\n';
    for (const CollisionContact& c : contacts)
      out << "contact " << t.colliderIds.at(c.a) << ' ' << t.colliderIds.at(c.b) << ' ' << Bits(c.point.x) << ' '
          << Bits(c.point.y) << ' ' << Bits(c.normal.x) << ' ' << Bits(c.normal.y) << ' ' << Bits(c.depth) << '\n';
    for (std::size_t i = 0; i < t.objects.size(); ++i) {
      if (!t.objects[i]) continue;
      out << "object " << i << ' ';
      Describe(out, Transform(t.objects[i])->world);
      if (RigidBody* b = Body(t.objects[i])) out << Bits(b->velocity.x) << ' ' << Bits(b->velocity.y);
      out << '\n';
    }
    for (std::size_t i = 0; i < t.colliders.size(); ++i)
      if (t.colliders[i]) {
        out << "box " << i << ' ';
        Describe(out, t.colliders[i]->box.world);
        out << '\n';
      }
    return out.str();
  }

  // Frames of random changes, stopping at the first frame where the twins differ.
  void Run(const SceneCase& k) {
    SeedRandom15(k.seed);
    Configure();
    for (int i = 0; i < k.objects; ++i) Spawn(DrawSpec(k.area, i, k.flippedPercent));
    const float area = k.area;
    for (frame = 0; frame < k.frames; ++frame) {
      for (int n = Pick(4); n > 0; --n) {
        Change k = DrawChange(twins[0].objects.size());
        Spec spawn = DrawSpec(area, static_cast<int>(twins[0].objects.size()));
        for (Twin& t : twins) Apply(t, k, spawn);
      }
      if (Chance(2)) system->iterations = reference.iterations = static_cast<std::uint32_t>(Pick(4));
      for (Twin& t : twins) Step(t);
      std::string real = Pass(twins[0]);
      std::string expected = Pass(twins[1]);
      ASSERT_EQ(FirstDifference(real, expected), "") << "frame " << frame;
    }
  }

  AllPairsCollisionSystem reference;
  Twin twins[2];
  Twin* current = nullptr;
  int frame = 0;
};

TEST_P(BroadPhaseEquivalence, EveryFrameMatchesTheAllPairsPass) { Run(GetParam()); }

// Crowded scenes resolve piles every frame; sparse ones move through the grid's cells.
INSTANTIATE_TEST_SUITE_P(Scenes, BroadPhaseEquivalence,
                         ::testing::Values(SceneCase{1, 70, 120.0f, 300}, SceneCase{2, 70, 120.0f, 300},
                                           SceneCase{3, 40, 60.0f, 300}, SceneCase{11, 90, 1500.0f, 300},
                                           SceneCase{12, 90, 600.0f, 300}, SceneCase{21, 80, 150.0f, 300, 40},
                                           SceneCase{22, 80, 150.0f, 300, 40}, SceneCase{31, 70, 120.0f, 300, 0, true},
                                           SceneCase{32, 90, 600.0f, 300, 20, true}));

}  // namespace
}  // namespace PhysicsTest
