/*
 * Gives components their class name, switches them on and off, and starts and stops their
 * routines. Changes of visibility and removal go to the Stage, routines to the Scheduler.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Stage.h"

std::string BareClassName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = readable ? readable.get() : type.name();
  // Template arguments go first, as they may hold colons of their own: `a::Box<b::Item>` becomes
  // `a::Box`, then `Box`.
  name = name.substr(0, name.find('<'));
  const std::size_t colon = name.rfind(':');
  return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
}

void Component::SetActive(bool active) const { _node->SetActive(active); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  _node->MarkLayoutDirty();
  Stage::Get().Sync(*this);
}

void Component::DestroyComponent() { Stage::Get().DestroyLater(*this); }

std::string Component::ClassName() const { return BareClassName(typeid(*this)); }

RoutineHandle Component::StartRoutine(Routine routine, const Object& owner) {
  if (!_node->IsActiveInScene()) {
    Log::Error("A routine cannot start on the inactive node {}", _node->Path());
    return {};
  }
  // Raised before the start, because the routine runs up to its first wait at once and may itself
  // call StopAllRoutines.
  _hostsRoutines = true;
  return Scheduler::Start(std::move(routine), *this, owner);
}

void Component::StopAllRoutines() {
  if (std::exchange(_hostsRoutines, false)) Scheduler::StopAll(*this);
}
