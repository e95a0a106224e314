#include "engine/scene/Ref.h"

#include <vector>

namespace {

// Never reset: a handle from an earlier run of the engine must stay dead.
struct Slots {
  std::vector<std::uint32_t> generations{0};  // Slot 0 is that of the empty handle.
  std::vector<std::uint32_t> free;
};

Slots& AllSlots() {
  // Objects of static storage may still be destroyed after a plain static would be.
  static auto* const slots = new Slots;
  return *slots;
}

}  // namespace

Object::Object() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    _id.slot = static_cast<std::uint32_t>(slots.generations.size());
    slots.generations.push_back(0);
    ObjectId::generations = slots.generations.data();
  } else {
    _id.slot = slots.free.back();
    slots.free.pop_back();
  }
  _id.generation = slots.generations[_id.slot];
}

Object::~Object() {
  Slots& slots = AllSlots();
  ++slots.generations[_id.slot];
  slots.free.push_back(_id.slot);
}

void ThrowDeadReference() { throw DeadReference(); }
