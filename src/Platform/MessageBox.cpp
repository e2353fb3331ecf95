/*
 * Shows an error box and returns the button chosen, or passes the whole request to an installed
 * sink instead. ShowMessageBox decides on each call; an empty sink means the SDL box. When SDL
 * cannot show a box, the text goes to the log and the program gets an answer anyway.
 */
#include "Platform/MessageBox.h"

#include <SDL2/SDL.h>

#include "Platform/Log.h"

namespace ZEK {
namespace {

MessageBoxAnswer DesktopBox(const std::string& caption, const std::string& text, MessageBoxButtons buttons) {
  if (buttons == MessageBoxButtons::Ok) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr) != 0)
      LogLine("%s: %s", caption.c_str(), text.c_str());
    return MessageBoxAnswer::Ok;
  }
  // Each button's id is its enum value, so the pressed id converts straight back to an answer.
  const SDL_MessageBoxButtonData choices[] = {
      {0, static_cast<int>(MessageBoxAnswer::Abort), "Abort"},
      {0, static_cast<int>(MessageBoxAnswer::Retry), "Retry"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
       static_cast<int>(MessageBoxAnswer::Ignore), "Ignore"},
  };
  const SDL_MessageBoxData data = {SDL_MESSAGEBOX_ERROR, nullptr, caption.c_str(), text.c_str(), 3, choices, nullptr};
  int pressed = static_cast<int>(MessageBoxAnswer::Ignore);
  if (SDL_ShowMessageBox(&data, &pressed) != 0) {
    // No display to show it on: report on the console and carry on.
    LogLine("%s: %s", caption.c_str(), text.c_str());
    return MessageBoxAnswer::Ignore;
  }
  return static_cast<MessageBoxAnswer>(pressed);
}

// Created on first use, so it is ready even for a call made during static initialisation.
MessageBoxSink& CurrentSink() {
  static MessageBoxSink sink;
  return sink;
}

}  // namespace

MessageBoxSink SetMessageBoxSink(MessageBoxSink sink) {
  // Moved out before the new sink is stored, so that the caller can reinstall it later.
  MessageBoxSink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

MessageBoxAnswer ShowMessageBox(const std::string& caption, const std::string& text, MessageBoxButtons buttons) {
  if (CurrentSink()) return CurrentSink()(caption, text, buttons);
  return DesktopBox(caption, text, buttons);
}

}  // namespace ZEK
