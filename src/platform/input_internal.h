// Internal to the platform: pad hot-plugging and typed text, driven by the window's events.
#pragma once

union SDL_Event;

namespace plat::detail {
void OpenPads();
void ClosePads();
// Text, editing keys and the input method's state, for TakeTypedText.
void NoteTypingEvent(const SDL_Event& e);
}  // namespace plat::detail
