#include "foundation/scene/UIHelper.h"

#include <algorithm>

#include "engine/draw/Renderer.h"
#include "engine/scene/Input.h"
#include "engine/scene/PerRun.h"

namespace TovixUlts::Ults {
namespace {

// Kept for its room: the question is asked every frame.
PerRun<std::vector<Ref<Node>>> results;

}  // namespace

bool UIHelper::IsPointerOverUIElement(const Node& node) {
  results->clear();
  Renderer::Raycast(Input::PointerPosition(), *results);
  return std::ranges::any_of(*results, [&](const Ref<Node>& hit) { return hit.Get() == &node; });
}

}  // namespace TovixUlts::Ults
