/*
 * Runs the options page for whichever menu controller is passed in: it links the page's objects,
 * fills in texts and check marks, and carries out clicks by widget name. Link stores the handles
 * in the controller, and the other functions reach the page through them, so it has to run before
 * SetTexts, SetMarks or Click can change anything visible. Percentages and mute flags live in
 * GameEditor, while the volumes in effect live in AudioManager. A silenced channel therefore keeps
 * its percentage and can return to it.
 */
#include "Game/UI/OptionsPage.h"

#include "Engine/Audio/AudioManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/UI/MenuController.h"
#include "Platform/GLWindow.h"

namespace ZEK::OptionsPage {

namespace {

// These values index the handle arrays in OptionsPageLinks and the name arrays below, and Title
// also indexes the table in TitleLook. Reordering one means reordering the others.
enum Title { kFullscreenTitle, kVSyncTitle, kResolutionTitle, kMusicTitle, kEffectsTitle, kMuteTitle };
enum Dot { kDotFullscreen, kDotVSync, kDotMusic, kDotEffects, kDotMute };
enum Text { kMusicText, kEffectsText, kResolutionText };

constexpr const char* kTitleNames[6] = {"FullscreenTitle", "VSyncTitle",   "ResolutionTitle",
                                        "MusicTitle",      "EffectsTitle", "MuteTitle"};
constexpr const char* kDotNames[5] = {"DotFullscreen", "DotVSync", "DotMusic", "DotEffects", "DotMute"};
constexpr const char* kTextNames[3] = {"MusicText", "EffectsText", "ResolutionText"};

// Link walks this table to find the widgets, so a widget needs a row here to be linked. The last
// row leaves title at -1 because the back button has no row label.
constexpr WidgetLook kLooks[] = {
    {"FullscreenCheckbox", "Checkbox_Default.png", "Checkbox_Active.png", kFullscreenTitle},
    {"VSyncCheckbox", "Checkbox_Default.png", "Checkbox_Active.png", kVSyncTitle},
    {"ResolutionLeftArrow", "ArrowL_button_Default.png", "ArrowL_button_Active.png", kResolutionTitle},
    {"ResolutionRightArrow", "ArrowR_button_Default.png", "ArrowR_button_Active.png", kResolutionTitle},
    {"ApplyButton", "APPLY_Default.png", "APPLY_Active.png", kResolutionTitle},
    {"MusicCheckbox", "Checkbox_Default.png", "Checkbox_Active.png", kMusicTitle},
    {"MusicLeftArrow", "ArrowL_button_Default.png", "ArrowL_button_Active.png", kMusicTitle},
    {"MusicRightArrow", "ArrowR_button_Default.png", "ArrowR_button_Active.png", kMusicTitle},
    {"EffectsCheckbox", "Checkbox_Default.png", "Checkbox_Active.png", kEffectsTitle},
    {"EffectsLeftArrow", "ArrowL_button_Default.png", "ArrowL_button_Active.png", kEffectsTitle},
    {"EffectsRightArrow", "ArrowR_button_Default.png", "ArrowR_button_Active.png", kEffectsTitle},
    {"MuteCheckbox", "Checkbox_Default.png", "Checkbox_Active.png", kMuteTitle},
    {"BackButtonOptionsMenu", "BACK_button_Default.png", "BACK_button_Active.png"},
};

// The columns are from, down, up, left, right, space. Moving down from the fullscreen checkbox
// visits VSync, resolution, music, effects, mute and back, then returns to the top. Resolution,
// music and effects are entered at their left arrow; their other widgets are reached sideways.
constexpr NavRow kMoves[] = {
    {"FullscreenCheckbox", "VSyncCheckbox", "BackButtonOptionsMenu", nullptr, nullptr, "OptionsMenu"},
    {"VSyncCheckbox", "ResolutionLeftArrow", "FullscreenCheckbox", nullptr, nullptr, "OptionsMenu"},
    {"ResolutionLeftArrow", "MusicLeftArrow", "VSyncCheckbox", nullptr, "ResolutionRightArrow", "OptionsMenu"},
    {"ResolutionRightArrow", "MusicLeftArrow", "VSyncCheckbox", "ResolutionLeftArrow", "ApplyButton", "OptionsMenu"},
    {"ApplyButton", nullptr, nullptr, "ResolutionRightArrow", nullptr, "OptionsMenu"},
    {"MusicCheckbox", "EffectsLeftArrow", "ResolutionLeftArrow", nullptr, "MusicLeftArrow", "OptionsMenu"},
    {"MusicLeftArrow", "EffectsLeftArrow", "ResolutionLeftArrow", "MusicCheckbox", "MusicRightArrow", "OptionsMenu"},
    {"MusicRightArrow", "EffectsLeftArrow", "ResolutionLeftArrow", "MusicLeftArrow", nullptr, "OptionsMenu"},
    {"EffectsCheckbox", "MuteCheckbox", "MusicLeftArrow", nullptr, "EffectsLeftArrow", "OptionsMenu"},
    {"EffectsLeftArrow", "MuteCheckbox", "MusicLeftArrow", "EffectsCheckbox", "EffectsRightArrow", "OptionsMenu"},
    {"EffectsRightArrow", "MuteCheckbox", "MusicLeftArrow", "EffectsLeftArrow", nullptr, "OptionsMenu"},
    {"MuteCheckbox", "BackButtonOptionsMenu", "EffectsLeftArrow", nullptr, nullptr, "OptionsMenu"},
    {"BackButtonOptionsMenu", "FullscreenCheckbox", "MuteCheckbox", nullptr, nullptr, "OptionsMenu"},
};

bool PlatformSwapInterval(int interval) { return SetSwapInterval(interval); }
// Vertical sync changes go through this pointer so that SetSwapIntervalSetter can substitute
// another function.
SwapIntervalSetter swapIntervalSetter = PlatformSwapInterval;

Vector2 WorldScale(GameObject* object) {
  auto* transform = object ? object->GetComponent<TransformComp>() : nullptr;
  return transform ? transform->world.scale : Vector2{};
}

std::string PercentText(int percent) { return std::to_string(percent) + " %"; }

// One channel's state: its percentage and off flag in the editor, its volume setter.
struct Channel {
  // percent and off refer to the editor's own fields, so writing through even a const Channel
  // changes the stored settings.
  int& percent;
  bool& off;
  // A copy taken when the Channel is built; SetVolume does not update it. Build a new Channel for
  // each click so that decisions use the current volume.
  float volume;
  void (AudioManager::*setVolume)(float);
  int dot;
  int text;
};

Channel MusicChannel() {
  GameEditor* editor = GameEditor::Get();
  return {editor->musicVolume,           editor->musicMuted, AudioManager::Get()->musicVolume,
          &AudioManager::SetMusicVolume, kDotMusic,          kMusicText};
}

Channel EffectsChannel() {
  GameEditor* editor = GameEditor::Get();
  return {editor->effectsVolume,           editor->effectsMuted, AudioManager::Get()->effectsVolume,
          &AudioManager::SetEffectsVolume, kDotEffects,          kEffectsText};
}

void SetVolume(const Channel& channel, float volume) { (AudioManager::Get()->*channel.setVolume)(volume); }

// The choice depends on the volume in effect, not on the off flag. A channel silenced by "mute
// all" has volume 0 with off possibly still false, and a click must turn it on. At a stored 70
// percent it comes back at 0.7.
void ToggleChannel(MenuController& menu, const Channel& channel) {
  if (channel.volume == 0.0f) {
    channel.off = false;
    // Turning a channel back on ends "all muted" too, or its arrows would stay silent.
    GameEditor::Get()->allMuted = false;
    ShowObject(menu.options.dots[channel.dot], true);
    ShowObject(menu.options.dots[kDotMute], false);
    SetVolume(channel, static_cast<float>(channel.percent) / 100.0f);
  } else {
    ShowObject(menu.options.dots[channel.dot], false);
    channel.off = true;
    SetVolume(channel, 0.0f);
  }
}

// The percentage and its text change even while the channel is silent; the new value is then heard
// once the channel is turned on. The result is held to 0 through 100, so 95 plus 10 gives 100.
// With sound on, 40 minus 10 sets a volume of 0.3.
void StepChannel(MenuController& menu, const Channel& channel, int step) {
  channel.percent += step;
  if (channel.percent <= 0) channel.percent = 0;
  if (channel.percent >= 100) channel.percent = 100;
  SetMenuText(menu.options.texts[channel.text], PercentText(channel.percent));
  if (!channel.off && !GameEditor::Get()->allMuted) SetVolume(channel, static_cast<float>(channel.percent) / 100.0f);
}

void ToggleMuteAll(MenuController& menu) {
  GameEditor* editor = GameEditor::Get();
  const Channel music = MusicChannel(), effects = EffectsChannel();
  // Decided once, before either volume changes. Both channels must be at 0 to count as silent:
  // with music at 0 and effects at 0.5, the click mutes both, and the next click restores both
  // from their percentages.
  const bool silent = music.volume == 0.0f && effects.volume == 0.0f;
  editor->allMuted = !silent;
  ShowObject(menu.options.dots[kDotMusic], silent);
  ShowObject(menu.options.dots[kDotEffects], silent);
  ShowObject(menu.options.dots[kDotMute], !silent);
  SetVolume(music, silent ? static_cast<float>(music.percent) / 100.0f : 0.0f);
  SetVolume(effects, silent ? static_cast<float>(effects.percent) / 100.0f : 0.0f);
}

void ToggleFullscreen(MenuController& menu) {
  Window* window = Window::Get();
  window->SetFullscreen(!window->fullscreen);
  // Read back from the window after the call, so the mark follows the state the window reports,
  // not the one requested.
  ShowObject(menu.options.dots[kDotFullscreen], window->fullscreen);
}

void ToggleVSync(MenuController& menu) {
  Graphics* graphics = Graphics::Get();
  const bool wanted = !graphics->vsync;
  // The vsync flag changes only once the setter reports success. After a refusal the flag and the
  // check mark keep their former state, and the notice explains why.
  if (swapIntervalSetter(wanted ? 1 : 0)) {
    graphics->vsync = wanted;
    SetMenuText(menu.options.notice, "");
  } else {
    LogLine("Vertical sync: the driver refused a swap interval of %d; it stays %s", wanted ? 1 : 0,
            graphics->vsync ? "on" : "off");
    SetMenuText(menu.options.notice, kVSyncRefused);
  }
  ShowObject(menu.options.dots[kDotVSync], graphics->vsync);
}

// Only the index and the text change here; the window keeps its size until ApplyButton is clicked.
// Stepping past an end wraps around: with four sizes, 3 plus 1 becomes 0, and 0 minus 1 becomes 3.
// An empty list returns early, as there would be no valid index.
void StepResolution(MenuController& menu, const std::vector<Vector2>& sizes, int& index, int step) {
  if (sizes.empty()) return;
  const int count = static_cast<int>(sizes.size());
  index += step;
  if (index < 0) index = count - 1;
  if (index >= count) index = 0;
  const std::string text = SizeText(sizes[index].x, sizes[index].y);
  SetMenuText(menu.options.texts[kResolutionText], text);
  LogLine("%s", text.c_str());
}

void Apply(MenuController& menu, const std::vector<Vector2>& sizes, int index) {
  Window* window = Window::Get();
  // Fullscreen is left before the windowed size is set, and also when the index turns out to be
  // invalid. In that case the size is not touched.
  if (window->fullscreen) {
    window->SetFullscreen(false);
    ShowObject(menu.options.dots[kDotFullscreen], window->fullscreen);
  }
  if (index < 0 || index >= static_cast<int>(sizes.size())) return;
  window->SetWindowedSize(static_cast<unsigned>(sizes[index].x), static_cast<unsigned>(sizes[index].y));
}

}  // namespace

// These sizes are 16:9 and those in NarrowResolutions 4:3, both from largest to smallest, so the
// right arrow steps to a smaller size until it wraps. The static vector keeps the returned
// reference valid.
const std::vector<Vector2>& WideResolutions() {
  static const std::vector<Vector2> kWide = {{3840, 2160}, {1920, 1080}, {1600, 900}, {1280, 720}};
  return kWide;
}

const std::vector<Vector2>& NarrowResolutions() {
  static const std::vector<Vector2> kNarrow = {{1920, 1440}, {1600, 1200}, {1024, 768}};
  return kNarrow;
}

std::span<const WidgetLook> Looks() { return kLooks; }
std::span<const NavRow> Moves() { return kMoves; }

// title must be 0 to 5, since it is not checked. ShowLook filters out -1 before calling.
const WidgetLook& TitleLook(int title) {
  static constexpr WidgetLook kTitles[6] = {
      {"FullscreenTitle", "FULLSCREEN_button_Default.png", "FULLSCREEN_button_Active.png"},
      {"VSyncTitle", "VSYNCY_button_Default.png", "VSYNCY_button_Active.png"},
      {"ResolutionTitle", "RESOLUTION_button_Default.png", "RESOLUTION_button_Active.png"},
      {"MusicTitle", "MUSIC_button_Default.png", "MUSIC_button_Active.png"},
      {"EffectsTitle", "EFFECTS_button_Default.png", "Effects_button_Active.png"},
      {"MuteTitle", "MUTE ALL_button_Default.png", "MUTE ALL_button_Active.png"},
  };
  return kTitles[title];
}

void Link(MenuController& menu, Space* page) {
  if (!page) return;
  // One arrow supplies the rest size for all arrows on the page, whatever their own scales are. If
  // it rests at 4 by 6, each arrow is highlighted at 5 by 9.
  const Vector2 arrow = WorldScale(FindMenuObject(page, "ResolutionLeftArrow"));
  for (const WidgetLook& look : kLooks) {
    GameObject* object = FindMenuObject(page, look.name);
    if (!object) continue;
    const std::string name = look.name;
    // The kind is read from the widget's name, so a new arrow or checkbox needs that word in its
    // name to get the right growth.
    const bool isArrow = name.find("Arrow") != std::string::npos;
    const bool isCheckbox = name.find("Checkbox") != std::string::npos;
    const Vector2 rest = isArrow ? arrow : WorldScale(object);
    const Vector2 growth = isArrow ? kArrowGrowth : isCheckbox ? kCheckboxGrowth : kButtonGrowth;
    menu.widgets[name] = {ObjectHandle(object), rest, rest + growth};
  }
  // Unlike the widgets above, an absent object here overwrites the old handle with one made from
  // null.
  for (int i = 0; i < 6; ++i) menu.options.titles[i] = ObjectHandle(FindMenuObject(page, kTitleNames[i]));
  for (int i = 0; i < 5; ++i) menu.options.dots[i] = ObjectHandle(FindMenuObject(page, kDotNames[i]));
  for (int i = 0; i < 3; ++i) menu.options.texts[i] = ObjectHandle(FindMenuObject(page, kTextNames[i]));
  menu.options.notice = ObjectHandle(FindMenuObject(page, "VSyncNotice"));
}

void SetTexts(MenuController& menu) {
  GameEditor* editor = GameEditor::Get();
  SetMenuText(menu.options.texts[kMusicText], PercentText(editor->musicVolume));
  SetMenuText(menu.options.texts[kEffectsText], PercentText(editor->effectsVolume));
  // Shows the client size stored in the controller, not an entry of the resolution list, so it can
  // be a size the arrows never offer.
  SetMenuText(menu.options.texts[kResolutionText], SizeText(menu.clientWidth, menu.clientHeight));
}

// The audio marks follow the volumes in effect: with music at 0 and effects at 0.5, only the
// effects mark shows, and the mute mark needs both at 0. Clearing the notice removes a refusal
// left from an earlier attempt.
void SetMarks(MenuController& menu) {
  const AudioManager* audio = AudioManager::Get();
  const bool music = audio->musicVolume != 0.0f, effects = audio->effectsVolume != 0.0f;
  ShowObject(menu.options.dots[kDotFullscreen], Window::Get()->fullscreen);
  ShowObject(menu.options.dots[kDotVSync], Graphics::Get()->vsync);
  ShowObject(menu.options.dots[kDotMusic], music);
  ShowObject(menu.options.dots[kDotEffects], effects);
  ShowObject(menu.options.dots[kDotMute], !music && !effects);
  SetMenuText(menu.options.notice, "");
}

// True means the name belongs to this page's controls, even if nothing changed, as with a
// resolution arrow and an empty list. BackButtonOptionsMenu is not handled and gives false, so
// leaving the page is up to the caller. index belongs to the caller and carries the chosen size
// from the arrow clicks to ApplyButton.
bool Click(MenuController& menu, const std::string& name, const std::vector<Vector2>& sizes, int& index) {
  if (name == "FullscreenCheckbox") {
    ToggleFullscreen(menu);
  } else if (name == "VSyncCheckbox") {
    ToggleVSync(menu);
  } else if (name == "MusicCheckbox") {
    ToggleChannel(menu, MusicChannel());
  } else if (name == "EffectsCheckbox") {
    ToggleChannel(menu, EffectsChannel());
  } else if (name == "MuteCheckbox") {
    ToggleMuteAll(menu);
  } else if (name == "MusicLeftArrow" || name == "MusicRightArrow") {
    StepChannel(menu, MusicChannel(), name == "MusicLeftArrow" ? -10 : 10);
  } else if (name == "EffectsLeftArrow" || name == "EffectsRightArrow") {
    StepChannel(menu, EffectsChannel(), name == "EffectsLeftArrow" ? -10 : 10);
  } else if (name == "ResolutionLeftArrow" || name == "ResolutionRightArrow") {
    StepResolution(menu, sizes, index, name == "ResolutionLeftArrow" ? -1 : 1);
  } else if (name == "ApplyButton") {
    Apply(menu, sizes, index);
  } else {
    return false;
  }
  return true;
}

// Null restores the platform function, so the pointer can always be called.
void SetSwapIntervalSetter(SwapIntervalSetter setter) { swapIntervalSetter = setter ? setter : PlatformSwapInterval; }

}  // namespace ZEK::OptionsPage
