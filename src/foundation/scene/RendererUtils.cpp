#include "foundation/scene/RendererUtils.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace TovixUlts::Ults {

// Collects first and converts afterwards, so the components added and destroyed don't disturb the
// walk through the tree.
void RendererUtils::ConvertAllSpriteToImage(Node& parent) {
  std::vector<Ref<SpriteRenderer>> renderers;
  parent.CollectInChildren(renderers);
  for (const Ref<SpriteRenderer>& renderer : renderers) {
    Node& node = renderer->GetNode();
    // Inactive nodes keep their sprite renderer.
    if (!node.IsActiveInScene()) continue;
    node.SetSize(renderer->sprite.Size() / kPixelsPerUnit);
    node.Add<Image>().sprite = renderer->sprite;
    // Last, because the size and sprite are read from it.
    renderer->DestroyComponent();
  }
}

}  // namespace TovixUlts::Ults
