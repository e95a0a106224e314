#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/scene/Node.h"
#include "foundation/patterns/SceneSingleton.h"
#include "presentation/pool/BasePooling.h"

namespace ZazeVaze {

struct PoolAssetItem {
  ePrefabPool key = ePrefabPool::None;
  /// One template for each variant.
  std::vector<Template> ListPooling;
  /// How many of each variant to make in advance.
  int amount = 10;
};

/// Pools that a scene supplies itself. They hold over the pooling table, and the first row of a key wins.
struct PoolAsset {
  std::vector<PoolAssetItem> poolAsset;
};

/// Hands out short-lived objects, and takes them back when they are hidden.
class PoolingManager : public SceneSingleton<PoolingManager> {
 public:
  static constexpr int kRandomVariant = -1;

  // Set by the scene.
  PoolAsset Serializers;

  /// An active object at that place in the world. A scale of zero stands for 1, and a rotation of zero for the
  /// template's. A key without a template is logged, and gives an empty handle.
  Ref<BasePooling> GetObject(ePrefabPool objectName, Node* parent = nullptr, Vec2 position = {0, 0},
                             Vec2 scale = {0, 0}, float rotation = 0, int index = kRandomVariant);
  /// Brings every object back under its container, and hides it.
  void DisableAllObject();

  // Called by the objects, as they are hidden and shown.
  void PushToPooler(BasePooling& item);
  void OutThePooler(BasePooling& item);

 protected:
  void OnCreate() override;

 private:
  using FreeQueue = std::deque<Ref<BasePooling>>;

  struct Pool {
    ePrefabPool key = ePrefabPool::None;
    std::vector<Template> templates;
    std::vector<FreeQueue> free;  // One for each template.
    std::vector<Ref<BasePooling>> ListObj;
    Ref<Node> container;
  };

  void UpdateKey();
  void Prewarm(const PoolAssetItem& row);
  Pool& Setup(ePrefabPool key, std::vector<Template> templates);
  Pool& ReSetup(ePrefabPool key);
  Pool& UpdatePoolAsset(ePrefabPool key);
  FreeQueue* QueueOf(BasePooling& item);
  Ref<BasePooling> TakeFree(Pool& pool, int variant, bool mustBeInScene);
  Ref<BasePooling> Create(Pool& pool, int variant);

  std::map<ePrefabPool, Pool> _pools;
};

}  // namespace ZazeVaze
