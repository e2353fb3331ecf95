// Reading and writing a level of 2,000 objects with three components each, beside a
// bare parse and a bare dump of the same text. Prints load/parse and save/dump ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "Engine/Json.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SingletonRegistry.h"
#include "Platform/Files.h"
#include "Scratch.h"

using namespace ZEK;

namespace {

// Stand-ins for a drawable and a body: a handful of keys each, as engine components have.
class BenchSprite : public IComp {
  ZEK_TYPE(BenchSprite, IComp)

 public:
  void ToJson(json& out) const override {
    out["Name"] = name;
    out["Texture"] = texture;
    out["Visible"] = visible;
    out["TintR"] = tint[0];
    out["TintG"] = tint[1];
    out["TintB"] = tint[2];
    out["TintA"] = tint[3];
  }
  // Each read passes the member's present value as the fallback argument, so the initialisers
  // below double as the defaults. A new key has to be added both here and in ToJson to survive a
  // save and a load.
  void FromJson(const json& in) override {
    name = ReadString(in, "Name", name);
    texture = ReadString(in, "Texture", texture);
    visible = ReadBool(in, "Visible", visible);
    tint[0] = ReadFloat(in, "TintR", tint[0]);
    tint[1] = ReadFloat(in, "TintG", tint[1]);
    tint[2] = ReadFloat(in, "TintB", tint[2]);
    tint[3] = ReadFloat(in, "TintA", tint[3]);
  }
  // JSON has to escape every backslash, so this path also gives the parser and the writer escape
  // work for each object.
  std::string texture = ".\\data\\Images\\Default.png";
  bool visible = true;
  float tint[4] = {1.0f, 0.5f, 0.25f, 1.0f};
};

class BenchBody : public IComp {
  ZEK_TYPE(BenchBody, IComp)

 public:
  void ToJson(json& out) const override {
    out["Name"] = name;
    out["Mass"] = mass;
    out["VelX"] = velX;
    out["VelY"] = velY;
    out["Drag"] = drag;
    out["Static"] = isStatic;
  }
  void FromJson(const json& in) override {
    name = ReadString(in, "Name", name);
    mass = ReadFloat(in, "Mass", mass);
    velX = ReadFloat(in, "VelX", velX);
    velY = ReadFloat(in, "VelY", velY);
    drag = ReadFloat(in, "Drag", drag);
    isStatic = ReadBool(in, "Static", isStatic);
  }
  float mass = 1.0f, velX = 0.0f, velY = 0.0f, drag = 0.99f;
  bool isStatic = false;
};

constexpr int kObjects = 2000;
const char* const kPath = "BenchLevel.json";

// The level's text, shared by the bare benchmarks. It is empty until BuildLevel fills it, so
// BuildLevel has to run before them.
std::string& BareText() {
  static std::string text;
  return text;
}

void BuildLevel() {
  Factory* factory = Factory::Get();
  factory->Register("TransformComp", new TCreator<TransformComp>());
  factory->Register("BenchSprite", new TCreator<BenchSprite>());
  factory->Register("BenchBody", new TCreator<BenchBody>());
  Scene* scene = Scene::Get();
  scene->Reset();
  // The loop uses this pointer directly, so a space named "Main" has to exist right after the
  // Reset.
  Space* main = scene->FindSpace("Main");
  for (int i = 0; i < kObjects; ++i) {
    GameObject* o = factory->Create<GameObject>();
    o->SetName(("Object" + std::to_string(i)).c_str());
    o->space = main;
    auto* t = o->AddComponent<TransformComp>();
    t->SetName("Transform");
    // Positions spread with the index, so the numbers in the text differ: object 4 sits at (6, -1)
    // and object 1999 at (2998.5, -499.75).
    t->SetPosition({i * 1.5f, i * -0.25f, 0.5f});
    t->SetScale({32.0f, 48.0f});
    o->AddComponent<BenchSprite>()->SetName("Renderable");
    o->AddComponent<BenchBody>()->SetName("RigidBody");
    main->AddChild(o);
  }
  json level = json::object();
  scene->ToJson(level);
  // One text goes both to memory and to the file, so the bare parse and the level load start from
  // the same content.
  BareText() = DumpJson(level);
  WriteFileAtomic(kPath, BareText());
}

// The document lives inside the loop, so the time covers freeing it as well as parsing it.
void BareParse(benchmark::State& state) {
  for (auto _ : state) {
    json doc;
    ParseJson(BareText(), doc, "level");
    benchmark::DoNotOptimize(doc);
  }
}

void LoadLevel(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Scene::Get()->Reset();  // deleting the previous level is not part of loading
    state.ResumeTiming();
    benchmark::DoNotOptimize(Scene::Get()->ReadLevelFile(kPath));
  }
}

// The parse stands before the loop and is not timed; an iteration covers the dump and the release
// of its string.
void BareDump(benchmark::State& state) {
  json doc;
  ParseJson(BareText(), doc, "level");
  for (auto _ : state) benchmark::DoNotOptimize(DumpJson(doc));
}

// Saving without the file: the level's text, like for like with the bare dump.
void SaveText(benchmark::State& state) {
  Scene::Get()->ReadLevelFile(kPath);
  for (auto _ : state) benchmark::DoNotOptimize(Scene::Get()->LevelText());
}

void SaveLevel(benchmark::State& state) {
  // Fills the scene from the file before timing starts, so this benchmark also has a level to save
  // when a filter runs it alone. It writes back to the path it read, which BareParseFromFile reads
  // later in the default order.
  Scene::Get()->ReadLevelFile(kPath);
  for (auto _ : state) benchmark::DoNotOptimize(Scene::Get()->WriteLevelFile(kPath));
}

// The same text through the same file, so the file system's share shows separately.
void BareParseFromFile(benchmark::State& state) {
  for (auto _ : state) {
    json doc;
    LoadJsonFile(kPath, doc);
    benchmark::DoNotOptimize(doc);
  }
}

void BareDumpToFile(benchmark::State& state) {
  json doc;
  ParseJson(BareText(), doc, "level");
  for (auto _ : state) benchmark::DoNotOptimize(SaveJsonFile(kPath, doc));
}

// All seven share one unit because the reporter divides their adjusted times, which are expressed
// in each benchmark's own unit.
BENCHMARK(BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BareDump)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveText)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BareParseFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BareDumpToFile)->Unit(benchmark::kMillisecond);

// The console output plus the two ratios the targets are stated in.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Times are kept by name, so with repetitions the last run of a name replaces the earlier ones.
  // Aggregates carry a suffix, as in "BareParse_mean", and so never overwrite a plain entry.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  // The ratios wait until every benchmark has reported, since LoadLevel runs second but is also
  // compared with BareParseFromFile, which runs sixth.
  void Finalize() override {
    ConsoleReporter::Finalize();
    Ratio("load / bare parse", "LoadLevel", "BareParse");
    Ratio("save / bare dump", "SaveLevel", "BareDump");
    Ratio("save without the file / bare dump", "SaveText", "BareDump");
    Ratio("load / bare parse, both from the file", "LoadLevel", "BareParseFromFile");
    Ratio("save / bare dump, both into the file", "SaveLevel", "BareDumpToFile");
  }

 private:
  void Ratio(const char* label, const std::string& a, const std::string& b) {
    // A filter can leave either name out, and then no line is printed. The counts are tested first
    // because indexing the map would insert a zero entry. Times of 30 and 12 ms print 2.50.
    if (times.count(a) && times.count(b) && times[b] > 0.0)
      std::printf("%s: %.2f (target at most 2)\n", label, times[a] / times[b]);
    std::fflush(stdout);
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  ZEKTest::EnterScratch();
  benchmark::Initialize(&argc, argv);
  BuildLevel();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  Scene* scene = Scene::Get();
  for (Space* space : scene->spaces) delete space;
  // The deleted spaces are dropped from the list before the singletons go, so nothing can reach
  // them through the scene afterwards.
  scene->spaces.clear();
  SingletonRegistry::DestroyAll();
  return 0;
}
