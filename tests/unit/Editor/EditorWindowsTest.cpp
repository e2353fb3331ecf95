// The editor windows drawn headless in every state, the create commands, the
// handles and the deletion of the selection.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "Engine/Audio/Emitter.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/ComponentSelector.h"
#include "Engine/Editor/EditorWindowState.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Light.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Graphics/TileMapSystem.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/KeyTable.h"
#include "Scratch.h"

using namespace ZEK;

namespace {

// Runs the editor's windows with an ImGui context but no display or renderer. Each test gets an
// editor, a current space and an editor camera, and calls Frame or the editor's own commands. The
// camera is set up so that one pixel equals one world unit, which lets tests give cursor positions
// and drags in world units.
class EditorWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    ZEKTest::InstallRecordingSink();
    RegisterCreators();
    Factory* factory = Factory::Get();
    // EveryComponentInspector skips what the Factory cannot make, so a creator missing here would
    // quietly shrink that test.
    factory->Register("Renderable", new TCreator<Renderable>());
    factory->Register("RigidBody", new TCreator<RigidBody>());
    factory->Register("ICollider", new TCreator<ICollider>());
    factory->Register("Emitter", new TCreator<Emitter>());
    factory->Register("ParticleSystem", new TCreator<ParticleSystem>());
    factory->Register("TileMap", new TCreator<TileMap>());
    // The window size matches the camera's view rectangle and ImGui's display size. If they
    // differed, cursor distances would no longer equal world distances.
    Window::Get()->clientWidth = 1920;
    Window::Get()->clientHeight = 1080;
    editor = GameEditor::Get();
    FillComponentNames(*editor);
    // Must come before currentSpace is set, so that the editor's own object does not land in the
    // test space.
    MakeEditorCamera();
    space = Scene::Get()->AddSpace("WindowSpace");
    editor->currentSpace = space;

    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // With no file name ImGui neither loads nor saves window layout, so positions from an earlier
    // run cannot change where the mouse test clicks.
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(1920, 1080);
    // A fixed time step makes hover delays depend only on the number of frames drawn.
    io.DeltaTime = 1.0f / 60.0f;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // The call is made for its side effect of building the font atlas, which ImGui needs before
    // the first frame when no renderer does it. The pixels themselves are not used.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    // The style belongs to the current ImGui context, so this has to follow CreateContext.
    ApplyEditorTheme();
  }
  void TearDown() override {
    ImGui::DestroyContext(context);
    ForgetWindowObjects();
    // Input is a singleton that outlives the test. A button or Shift left down by one test would
    // act as a drag or a modifier in the next.
    Input* input = Input::Get();
    input->mouseButtons[0] = 0;
    input->keys[kVkShift] = 0;
    GameEditor::Destroy();
  }
  void MakeEditorCamera() {
    editor->editorObject = editor->CreateEmptyObject();  // no space yet, as at start-up
    // Takes the editor's own object out of the list, so tests that compare the list's size count
    // only what they created.
    editor->objectList.clear();
    editor->editorTransform = editor->editorObject->GetComponent<TransformComp>();
    editor->editorTransform->SetPosition({0.0f, 0.0f, 20.0f});
    editor->editorTransform->SetScale({1.0f, 1.0f});
    editor->editorTransform->SetRotation(0.0f);
    editor->editorCamera = editor->editorObject->AddComponent<Camera>();
    editor->editorCamera->SetTransform(editor->editorTransform);
    editor->editorCamera->viewrectX = 1920.0f;
    editor->editorCamera->viewrectY = 1080.0f;
    // Comes last because the matrices are built from the transform and view rectangle set above,
    // and ScreenToWorld depends on them.
    editor->editorCamera->UpdateMatrices();
  }
  // One edit-mode frame of windows, in the editor's order.
  void Frame() {
    // NewFrame and Render must enclose all the windows. Render also closes the frame, and its draw
    // data is simply left unused.
    ImGui::NewFrame();
    EditorUI& ui = editor->ui;
    ui.DrawMenuBar();
    ui.DrawHierarchy();
    ui.DrawInspector();
    ui.DrawTools();
    ui.DrawConsole();
    // This window is guarded by the caller. The other windows are called every frame, whatever
    // their flags say.
    if (editor->allObjectsOpen) ui.DrawAllObjects();
    ImGui::Render();
  }
  // Makes a named 100 by 100 object centred on (x, y), so it covers 50 units each way. It relies
  // on CreateEmptyObject, which puts the object in the current space and the object list but does
  // not select it.
  GameObject* Placed(const char* name, float x, float y) {
    GameObject* object = editor->CreateEmptyObject();
    object->SetName(name);
    TransformComp* t = object->GetComponent<TransformComp>();
    t->SetPosition({x, y, 0.0f});
    t->SetScale({100.0f, 100.0f});
    t->SetRotation(0.0f);
    return object;
  }
  GameEditor* editor = nullptr;
  Space* space = nullptr;
  ImGuiContext* context = nullptr;
};

// One combination of open windows. The flags are filled by position in the table below, so a new
// member must be added at the same place in each row.
struct WindowStateCase {
  const char* what;
  bool selection, createOpen, archetypes, tileMap, childPending, spaceCreation, spaceList, allObjects, selector;
};

}  // namespace

// Every window in every state for a few frames: ImGui's own checks end the process on an
// unbalanced stack, so getting through is the test.
TEST_F(EditorWindows, EveryWindowInEveryState) {
  GameObject* parent = Placed("Parent", 0, 0);
  GameObject* child = editor->CreateChildObject(parent);
  ASSERT_NE(child, nullptr);
  child->AddComponent<Emitter>()->SetName("Emitter");
  const WindowStateCase cases[] = {
      {"nothing", false, false, false, false, false, false, false, false, false},
      {"selection", true, false, false, false, false, false, false, false, false},
      {"create", true, true, false, false, false, false, false, false, false},
      {"create + archetypes", true, true, true, false, false, false, false, false, false},
      {"create + tile map", true, true, false, true, false, false, false, false, false},
      {"create + child tile map", true, true, false, true, true, false, false, false, false},
      {"archetypes, create closed", false, false, true, true, false, false, false, false, false},
      {"space creation", false, false, false, false, false, true, false, false, false},
      {"space list", false, false, false, false, false, false, true, false, false},
      {"both space windows", true, false, false, false, false, true, true, false, false},
      {"all objects", false, false, false, false, false, false, false, true, false},
      {"component selector", true, false, false, false, false, false, false, false, true},
      {"selector without selection", false, false, false, false, false, false, false, false, true},
      {"everything", true, true, true, true, false, true, true, true, true},
  };
  // The percent signs would be read as conversions if a message were passed as a format string, so
  // this line checks that the console draws it as plain text.
  editor->ui.consoleMessages = {"%s%n%d plain", "second line"};
  for (const WindowStateCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The selected object is the child, which has a Transform and an Emitter, so the inspector has
    // components to draw.
    editor->selection = c.selection ? child : nullptr;
    editor->createWindowOpen = c.createOpen;
    editor->ui.archetypeListOpen = c.archetypes;
    editor->ui.tileMapWindowOpen = c.tileMap;
    WindowState().childTileMapPending = c.childPending;
    editor->ui.spaceCreationOpen = c.spaceCreation;
    editor->ui.spaceListOpen = c.spaceList;
    editor->allObjectsOpen = c.allObjects;
    editor->componentSelectorOpen = c.selector;
    // Several frames per state, because ImGui measures a window on its first frame and lays it out
    // with that size on later ones.
    for (int frame = 0; frame < 3; ++frame) Frame();
    // The two are the parent and its child.
    EXPECT_EQ(editor->objectList.size(), 2u);  // drawing alone creates nothing
  }
  editor->currentSpace = nullptr;  // windows without a current space
  editor->selection = nullptr;
  for (int frame = 0; frame < 3; ++frame) Frame();
  editor->currentSpace = space;
  // Drawing never renames: an unedited field leaves the object alone.
  EXPECT_EQ(child->name, "Parent Child");
  // The lookup by name must still find the child, so the space's name index is unchanged as well.
  EXPECT_EQ(space->FindObject("Parent Child"), child);
}

// The menus that only a click opens: "File" clicked, then the pointer moved down its
// items so that each sub-menu ("Create new level" with its name field, "Load Level")
// opens and draws for a few frames.
TEST_F(EditorWindows, MenusOpenedWithTheMouse) {
  editor->levelList = {"data/Levels/Intro.json", "data/Levels/MainMenu.json"};
  ImGuiIO& io = ImGui::GetIO();
  // ImGui reads the mouse state in NewFrame, so position and button are set before the frame is
  // drawn.
  auto frameAt = [&](float x, float y, bool down) {
    io.MousePos = ImVec2(x, y);
    io.MouseDown[0] = down;
    Frame();
  };
  // A click takes three frames: the pointer rests on "File", the button goes down, then it comes
  // up. Without the first, the press could arrive before ImGui knows what is hovered.
  frameAt(12, 8, false);
  frameAt(12, 8, true);
  frameAt(12, 8, false);
  ASSERT_GT(ImGui::GetCurrentContext()->OpenPopupStack.Size, 0) << "a click on \"File\" opened no menu";
  int deepest = 0;
  // Steps of 4 from 24 to 116 give 24 positions, fine enough not to jump over a menu row. Three
  // frames at each let a sub-menu open and draw.
  for (float y = 24; y < 120; y += 4)
    for (int frame = 0; frame < 3; ++frame) {
      frameAt(40, y, false);
      // The stack holds one entry for the "File" menu and a second while a sub-menu is open. The
      // maximum is kept because a sub-menu closes again as the pointer moves on.
      deepest = std::max(deepest, ImGui::GetCurrentContext()->OpenPopupStack.Size);
    }
  EXPECT_GE(deepest, 2) << "no sub-menu of \"File\" opened";
  EXPECT_EQ(editor->levelList.size(), 2u);  // hovering chooses nothing
}

// Every component the selector can add shows its inspector with balanced stacks.
TEST_F(EditorWindows, EveryComponentInspector) {
  GameObject* object = Placed("Holder", 0, 0);
  for (const std::string& entry : ComponentSelectorNames()) {
    SCOPED_TRACE(entry);
    // Gives null both when the Factory has no creator for the type and when the created object is
    // not a component. Such entries are skipped.
    IComp* component = dynamic_cast<IComp*>(Factory::Get()->Create(ComponentTypeOfEntry(entry).c_str()));
    if (!component) continue;
    // The component knows its owner but is not added to the owner's list, so the holder stays the
    // same for every entry and the test itself must shut down and delete the component.
    component->owner = object;
    for (int frame = 0; frame < 2; ++frame) {
      ImGui::NewFrame();
      ImGui::Begin("Inspect");
      component->Inspect();
      ImGui::End();
      ImGui::Render();
    }
    component->Shutdown();
    delete component;
  }
}

TEST_F(EditorWindows, CreateCommands) {
  // The camera is moved off the origin so that commands which create at the view's centre can be
  // told from those with a fixed position. The camera's depth of 20 must not be copied: those
  // objects get z 0.
  editor->editorTransform->SetPosition({30.0f, -40.0f, 20.0f});
  struct Case {
    const char* name;
    // A plain function pointer, which works because the lambdas in the table capture nothing.
    GameObject* (*command)(GameEditor&);
    const char* component;  // the command's own component, by name
    // In order: present in the editor's objectList, found by name in the space, and made the
    // current selection.
    bool listed, registered, selected;
    float x, y, z;
  };
  // The commands differ on purpose-built columns: the particle object is listed but cannot be
  // found by name, while the camera and text objects are neither listed nor found yet are
  // selected. Changing one command's bookkeeping should alter only its own row.
  const Case cases[] = {
      {"New Empty", [](GameEditor& e) { return e.CreateEmptyObject(); }, "Transform", true, true, false, -200, 0, 0},
      {"New Object", [](GameEditor& e) { return e.CreateObject(); }, "Renderable", true, true, true, 30, -40, 0},
      {"New Cam", [](GameEditor& e) { return e.CreateCameraObject(); }, "Camera", false, false, true, -200, 0, 20},
      {"Light", [](GameEditor& e) { return e.CreateLightObject(); }, "Light", true, true, true, 30, -40, 0},
      {"ParticleSystem", [](GameEditor& e) { return e.CreateParticleObject(); }, "ParticleSystem", true, false, false,
       30, -40, 0},
      {"New Text", [](GameEditor& e) { return e.CreateTextObject(); }, "TextRenderable", false, false, true, 30, -40,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so a selection left by the previous command cannot count as this
    // one's.
    editor->selection = nullptr;
    GameObject* object = c.command(*editor);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name, c.name);
    EXPECT_EQ(object->parent, space);
    EXPECT_EQ(object->space, space);
    bool has = false;
    for (IComp* component : object->components) has = has || component->name == c.component;
    EXPECT_TRUE(has);
    const TransformComp* t = object->GetComponent<TransformComp>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name, "Transform");
    EXPECT_FLOAT_EQ(t->local.translation.x, c.x);
    EXPECT_FLOAT_EQ(t->local.translation.y, c.y);
    EXPECT_FLOAT_EQ(t->local.translation.z, c.z);
    const auto& list = editor->objectList;
    EXPECT_EQ(std::find(list.begin(), list.end(), object) != list.end(), c.listed);
    EXPECT_EQ(space->FindObject(c.name) == object, c.registered);
    EXPECT_EQ(editor->selection == object, c.selected);
  }
  // Only the particle command adds to this list, and it does so once.
  EXPECT_EQ(ParticleList().size(), 1u);

  GameObject* door = Placed("Door", 50, 60);
  GameObject* child = editor->CreateChildObject(door);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->name, "Door Child");
  EXPECT_EQ(child->parent, door);
  EXPECT_EQ(child->space, space);
  // Right after creation the child's world position reads 0, although its parent stands at x 50.
  EXPECT_FLOAT_EQ(child->GetComponent<TransformComp>()->world.position.x, 0.0f);

  editor->currentSpace = nullptr;  // only the empty object is made without a space
  EXPECT_EQ(editor->CreateObject(), nullptr);
  EXPECT_EQ(editor->CreateCameraObject(), nullptr);
  EXPECT_EQ(editor->CreateChildObject(door), nullptr);
  editor->currentSpace = space;
}

// The three handles: a drag of the cursor in world units, with and without Shift.
TEST_F(EditorWindows, Handles) {
  // Two screen points are compared, so the camera's own offset cancels and only the scale is
  // checked. The cases below rely on it being 1.
  const Vector2 origin = editor->editorCamera->ScreenToWorld({0.0f, 0.0f});
  const Vector2 unit = editor->editorCamera->ScreenToWorld({1.0f, 1.0f});
  ASSERT_NEAR(unit.x - origin.x, 1.0f, 1e-4f);  // one pixel is one world unit here
  ASSERT_NEAR(unit.y - origin.y, 1.0f, 1e-4f);
  enum Mode { Translate, Rotate, Scale };
  struct Case {
    const char* what;
    Mode mode;
    bool shift;
    float dx, dy;
    float x, y, rotation, sx, sy;  // after the drag, from (5, 5), 0, (100, 100)
  };
  // Translate adds the drag to the start: (5 + 10, 5 - 5) is (15, 0). Rotation takes only the
  // vertical part, 0.01 radians per unit, so 100 up gives 1 and sideways gives 0. Scale adds each
  // axis, 100 + 10 and 100 - 20; with Shift the horizontal 10 is used for both, giving 110 and
  // 110.
  const Case cases[] = {
      {"translate", Translate, false, 10, -5, 15, 0, 0, 100, 100},
      {"rotate up 100", Rotate, false, 0, 100, 5, 5, 1, 100, 100},
      {"rotate sideways", Rotate, false, 40, 0, 5, 5, 0, 100, 100},
      {"scale", Scale, false, 10, -20, 5, 5, 0, 110, 80},
      {"scale with shift", Scale, true, 10, -20, 5, 5, 0, 110, 110},
  };
  Input* input = Input::Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new object for each case, so that drags do not add up.
    GameObject* object = Placed("Handled", 5, 5);
    editor->selection = object;
    editor->translateMode = c.mode == Translate;
    editor->rotateMode = c.mode == Rotate;
    editor->scaleMode = c.mode == Scale;
    input->keys[kVkShift] = c.shift ? 1 : 0;
    // The value 1 means held and 2 means pressed in this frame; a drag works on the held state.
    input->mouseButtons[0] = 1;
    // The drag is the difference between the current and previous cursor, so a previous position
    // of zero makes it exactly (dx, dy).
    input->prevCursorX = 0;
    input->prevCursorY = 0;
    input->cursorX = c.dx;
    input->cursorY = c.dy;
    // All three handles are called each time, so a case also shows that the two whose mode is off
    // change nothing.
    editor->TranslateGizmo();
    editor->RotateGizmo();
    editor->ScaleGizmo();
    const TransformComp* t = object->GetComponent<TransformComp>();
    EXPECT_NEAR(t->world.translation.x, c.x, 1e-3f);
    EXPECT_NEAR(t->world.translation.y, c.y, 1e-3f);
    EXPECT_NEAR(t->world.rotation, c.rotation, 1e-5f);
    EXPECT_NEAR(t->world.scale.x, c.sx, 1e-3f);
    EXPECT_NEAR(t->world.scale.y, c.sy, 1e-3f);
  }
  // Released button, or a selection holding a tile map: the translate handle leaves it alone.
  GameObject* still = Placed("Still", 5, 5);
  editor->selection = still;
  editor->translateMode = true;
  editor->rotateMode = editor->scaleMode = false;
  // The cursor still differs from its previous position by the last case's (10, -20), so only the
  // released button keeps the object in place.
  input->mouseButtons[0] = 0;
  editor->TranslateGizmo();
  EXPECT_FLOAT_EQ(still->GetComponent<TransformComp>()->world.translation.x, 5.0f);
  // Held again with the same drag, so now only the tile map can stop the move.
  input->mouseButtons[0] = 1;
  still->AddComponent<TileMap>();
  editor->TranslateGizmo();
  EXPECT_FLOAT_EQ(still->GetComponent<TransformComp>()->world.translation.x, 5.0f);
}

// A click picks the nearest object under the cursor and clears the selection on empty ground.
TEST_F(EditorWindows, PickOnPress) {
  GameObject* low = Placed("Low", 0, 0);
  GameObject* high = Placed("High", 0, 0);
  // Both objects cover the same square, so this depth of 5 against 0 decides which one is chosen.
  high->GetComponent<TransformComp>()->local.translation.z = 5.0f;
  Input* input = Input::Get();
  input->cursorX = 10;
  input->cursorY = 10;
  input->mouseButtons[0] = 2;
  editor->PickObject();
  EXPECT_EQ(editor->selection, high);
  EXPECT_EQ(editor->pickedObjects, (std::vector<GameObject*>{low, high}));
  input->mouseButtons[0] = 1;  // held, not pressed: nothing changes
  // At 900 the cursor is far outside both squares, which reach only 50 from the centre. While the
  // button is merely held, the old selection must survive even there.
  input->cursorX = 900;
  editor->PickObject();
  EXPECT_EQ(editor->selection, high);
  input->mouseButtons[0] = 2;
  editor->PickObject();
  EXPECT_EQ(editor->selection, nullptr);
  EXPECT_TRUE(editor->pickedObjects.empty());
}

// Deleting the selection takes its whole tree out of every list and the space frees it.
TEST_F(EditorWindows, DeleteSelectionLeavesNoListEntry) {
  GameObject* root = Placed("Doomed", 0, 0);
  GameObject* child = editor->CreateChildObject(root);
  TileMap* map = child->AddComponent<TileMap>();
  // Once started, the map is in the TileMapSystem's list, as the check below confirms, so the
  // deletion has an entry there to remove.
  map->Start();
  GameObject* particles = editor->CreateParticleObject();
  ASSERT_NE(particles, nullptr);
  // The particle object was created directly under the space. Moving it below root makes it part
  // of the doomed tree, so its ParticleList entry must go too.
  root->AddChild(particles);
  ASSERT_EQ(TileMapSystem::Get()->maps.size(), 1u);
  ASSERT_EQ(ParticleList().size(), 1u);
  editor->selection = root;
  // The clipboard holds the child, not the selected root, to check that references to descendants
  // are cleared as well.
  editor->clipboard = child;
  editor->pickedObjects = {root, child};
  // Only unlinks the tree and marks it for destruction. The memory stays valid until the space
  // updates, which is why root can still be read below.
  editor->DeleteSelectedObject();
  EXPECT_EQ(editor->selection, nullptr);
  EXPECT_EQ(editor->clipboard, nullptr);
  EXPECT_TRUE(editor->pickedObjects.empty());
  EXPECT_TRUE(editor->objectList.empty());
  EXPECT_TRUE(space->children.empty());
  EXPECT_EQ(space->FindObject("Doomed"), nullptr);
  EXPECT_EQ(space->FindObject("Doomed Child"), nullptr);
  EXPECT_TRUE(TileMapSystem::Get()->maps.empty());
  EXPECT_TRUE(ParticleList().empty());
  EXPECT_TRUE(root->pendingDestruction);
  // From here root, child, map and particles point to freed memory and must not be used.
  space->Update();  // frees the tree; ASan reports anything left pointing at it
  EXPECT_TRUE(space->deletionQueue.empty());
  // Frames after the deletion draw nothing that is gone.
  for (int frame = 0; frame < 2; ++frame) Frame();
}
