/*
 * Remembers each linked widget's object and sizes in one map and uses it, with the image tables,
 * to redraw a widget on hover events. An event passes Concerns, then ShowLook changes the widget
 * and the options row title tied to it. Linking has to come first, since a widget that was never
 * linked keeps its picture and size. LinkOwnButton belongs before LinkOptionsPage, whose
 * resolution text is built from the client size stored there.
 */
#include "Game/UI/MenuController.h"

#include <imgui.h>

#include "Engine/Core/Window.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Json.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Inspectors.h"
#include "Game/UI/ButtonManager.h"
#include "Game/UI/OptionsPage.h"
#include "Game/UI/UI_Button.h"

namespace ZEK {

void MenuController::ToJson(json& out) const {
  IBase::ToJson(out);
  out["FadeInTime"] = fadeInTime;
}

void MenuController::FromJson(const json& in) {
  IBase::FromJson(in);
  fadeInTime = ReadFloat(in, "FadeInTime", fadeInTime);
}

void MenuController::Inspect() {
  ImGui::DragFloat("Fade in time", &fadeInTime, 1.0f, 0.0f, 0.0f, "%.3f");
  RemoveComponentButton(this, "Remove component");
}

void MenuController::OnButtonHooverEnter(OnButtonHooverEnterEvent* event) {
  if (Concerns(event->object)) ShowLook(owner->name, true);
}

void MenuController::OnButtonHooverExit(OnButtonHooverExitEvent* event) {
  if (Concerns(event->object)) ShowLook(owner->name, false);
}

// Without the null check, a missing own button would match an empty selection.
bool MenuController::HoldsSelection() const { return ownButton && ButtonManager::Get()->currentButton == ownButton; }

bool MenuController::Concerns(const GameObject* object) const { return active && owner && object == owner; }

bool MenuController::TakesClick(const GameObject* object, int pageFrames) const {
  if (!Concerns(object) || pageFrames < kSettledFrames) return false;
  const auto* picture = owner->GetComponent<Renderable>();
  return !picture || picture->Visible;
}

void MenuController::LinkOwnButton(const char* selectedName) {
  const Window* window = Window::Get();
  clientWidth = static_cast<float>(window->clientWidth);
  clientHeight = static_cast<float>(window->clientHeight);
  ownButton = owner ? owner->GetComponent<UI_Button>() : nullptr;
  // ownButton is null whenever owner is, so the name can be read here.
  if (ownButton && owner->name == selectedName) ButtonManager::Get()->currentButton = ownButton;
}

void MenuController::LinkWidget(Space* page, const char* name, const Vector2& growth) {
  GameObject* object = FindMenuObject(page, name);
  auto* transform = object ? object->GetComponent<TransformComp>() : nullptr;
  if (!transform) return;
  // The scale is read as it stands, so link a widget while it is at rest; otherwise its enlarged
  // size would become the rest size.
  widgets[name] = {ObjectHandle(object), transform->world.scale, transform->world.scale + growth};
}

void MenuController::LinkOptionsPage(Space* page) {
  OptionsPage::Link(*this, page);
  OptionsPage::SetTexts(*this);
}

void MenuController::ShowLook(const std::string& name, bool hovered) {
  // The first table holding the name wins, so a controller's own look overrides a shared one.
  const WidgetLook* look = FindLook(OwnLooks(), name);
  if (!look) look = FindLook(CommonLooks(), name);
  if (!look) look = FindLook(OptionsPage::Looks(), name);
  if (!look) return;
  GameObject* object = Widget(name);
  SetMenuImage(object, hovered ? look->hover : look->rest);
  auto entry = widgets.find(name);
  if (entry != widgets.end()) SetMenuSize(object, hovered ? entry->second.hoverSize : entry->second.normalSize);
  // A negative title marks a widget without a row title and must not reach TitleLook, which uses
  // it as an array index.
  if (look->title < 0) return;
  const WidgetLook& title = OptionsPage::TitleLook(look->title);
  SetMenuImage(options.titles[look->title].Get(), hovered ? title.hover : title.rest);
}

GameObject* MenuController::Widget(const std::string& name) const {
  auto entry = widgets.find(name);
  return entry == widgets.end() ? nullptr : entry->second.object.Get();
}

}  // namespace ZEK
