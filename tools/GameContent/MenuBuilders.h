#pragma once
// The pieces of the menu levels, shared by the main menu, the end screens and
// the pause spaces: page spaces with their cameras, backgrounds, buttons with
// their controller, and the controls, options and question pages, laid out
// on the 1920 by 1080 screen around the origin. Every object belongs to its
// space; names are those the menu code looks up.
#include <string>

namespace ZEK {
class GameObject;
class Scene;
class Space;
}  // namespace ZEK

namespace GameContent::Menus {

// Which controller the buttons of a page carry: the main menu's or the pause menu's.
enum class Controller { MainMenu, Pause };

inline constexpr float kGold[3] = {0.851f, 0.643f, 0.255f};     // text and frames
inline constexpr float kBright[3] = {1.0f, 0.827f, 0.431f};     // highlights and marks
inline constexpr float kWarning[3] = {0.902f, 0.361f, 0.255f};  // the refusal notice

// A space of the scene with a camera "<name> Camera" that draws over what came before.
ZEK::Space* AddPage(ZEK::Scene& scene, const char* name);
// The menus' full-screen background, or a black veil of that alpha over the game.
void AddBackground(ZEK::Space* page);
void AddVeil(ZEK::Space* page, float alpha);
// A picture of ".\data\Images\<file>" at its size.
ZEK::GameObject* AddPicture(ZEK::Space* page, const char* name, const std::string& file, float x, float y, float z,
                            float width, float height);
// A button: the picture "<image>Default.png", a "UIButton" and the page's controller.
ZEK::GameObject* AddButton(ZEK::Space* page, const char* name, const std::string& image, float x, float y,
                           Controller controller, float width = 420.0f, float height = 100.0f);
// A text centred on x, its baseline at y.
ZEK::GameObject* AddCentredText(ZEK::Space* page, const char* name, const std::string& text, float x, float y,
                                float pixelHeight, const float rgb[3]);

// "ControlsTitle", both controls pictures and "BackButtonControlsMenu".
void FillControlsPage(ZEK::Space* page, Controller controller);
// "OptionsTitle", the six rows with their titles, checkboxes, marks, arrows and texts,
// "ApplyButton", "BackButtonOptionsMenu" and "VSyncNotice".
void FillOptionsPage(ZEK::Space* page, Controller controller);
// A question on a panel that is the page's title (title), with its no and yes buttons.
void FillQuestionPage(ZEK::Space* page, const char* title, const std::string& question, const char* no, const char* yes,
                      Controller controller);
// The menus' music: an emitter that loops "Music_Menu.mp3" from the level's start.
void AddMenuMusic(ZEK::Space* page);

}  // namespace GameContent::Menus
