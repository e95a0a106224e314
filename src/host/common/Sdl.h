/*
 * Gives SDL's objects owners that release them: Own wraps a fresh pointer in an SdlPointer, or
 * throws with SDL's reason if it is null.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace host {

// One deleter serves all four types, as overloading picks the matching SDL call. A unique_ptr
// never calls it with null.
struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void ThrowSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Takes what SDL has made, or throws its reason for making nothing.
template <class T>
SdlPointer<T> Own(T* made, const char* failure) {
  if (!made) ThrowSdlError(failure);
  return SdlPointer<T>(made);
}

}  // namespace host
