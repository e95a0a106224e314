#include "presentation/pool/PoolingManager.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Resources.h"
#include "presentation/pool/PoolingTable.h"

namespace ZazeVaze {
namespace {

constexpr float kNearlyZero = 1e-5F;

}  // namespace

void PoolingManager::OnCreate() {
  SceneSingleton::OnCreate();
  UpdateKey();
  for (const PoolAssetItem& row : Serializers.poolAsset) Prewarm(row);
  DisableAllObject();
}

Ref<BasePooling> PoolingManager::GetObject(ePrefabPool objectName, Node* parent, Vec2 position, Vec2 scale,
                                           float rotation, int index) {
  Pool& pool = UpdatePoolAsset(objectName);
  const int variants = static_cast<int>(pool.templates.size());
  const int variant = index == kRandomVariant ? Random::Range(0, variants) : index;
  if (variant < 0 || variant >= variants || !pool.templates[variant]) {
    Log::Error("Pool {} has no template {}", NameOf(objectName), variant);
    return {};
  }

  Ref<BasePooling> item = TakeFree(pool, variant, parent == nullptr);
  if (!item) item = Create(pool, variant);
  if (!item) return {};
  if (std::ranges::count(pool.ListObj, item) == 0) pool.ListObj.push_back(item);

  Node& node = item->GetNode();
  if (parent) node.SetParent(*parent);
  node.SetPosition(position);
  node.SetScale(glm::length(scale) < kNearlyZero ? Vec2(1, 1) : scale);
  node.SetWorldRotation(std::abs(rotation) < kNearlyZero ? item->_templateRotation : rotation);
  item->Init({});
  return item;
}

void PoolingManager::DisableAllObject() {
  for (auto& [key, pool] : _pools) {
    // A copy, since an object's hooks may take further ones.
    for (const Ref<BasePooling>& item : std::vector(pool.ListObj)) {
      if (!item) continue;
      item->ResetToParrent();
      item->Disable();
    }
  }
}

void PoolingManager::PushToPooler(BasePooling& item) {
  FreeQueue* queue = QueueOf(item);
  if (!queue || item._isInPool) return;
  queue->emplace_back(item);
  item._isInPool = true;
}

void PoolingManager::OutThePooler(BasePooling& item) {
  item._isInPool = false;
  FreeQueue* queue = QueueOf(item);
  if (!queue) return;
  const auto found = std::ranges::find(*queue, Ref(item));
  if (found == queue->end()) return;
  std::rotate(queue->begin(), found, queue->end());
  queue->pop_front();
}

void PoolingManager::UpdateKey() {
  for (const PoolAssetItem& row : Serializers.poolAsset) {
    if (!_pools.contains(row.key)) Setup(row.key, row.ListPooling);
  }
}

void PoolingManager::Prewarm(const PoolAssetItem& row) {
  for (int variant = 0; variant < std::ssize(row.ListPooling); ++variant) {
    for (int i = 0; i < row.amount; ++i) GetObject(row.key, nullptr, {0, 0}, {0, 0}, 0, variant);
  }
}

PoolingManager::Pool& PoolingManager::Setup(ePrefabPool key, std::vector<Template> templates) {
  Node& container = GetNode().AddChild(std::string(NameOf(key)) + "Parent");
  container.SetPosition({0, 0});
  std::vector<FreeQueue> free(templates.size());
  return _pools[key] = {key, std::move(templates), std::move(free), {}, container};
}

PoolingManager::Pool& PoolingManager::ReSetup(ePrefabPool key) {
  std::vector<Template> templates;
  const std::vector<PoolSerializer>& rows = PoolingTable::Load().Serializers;
  if (const auto row = std::ranges::find(rows, NameOf(key), &PoolSerializer::key); row != rows.end()) {
    for (const std::string& path : row->ItemPooling.resourcePaths) templates.push_back(Resources::LoadTemplate(path));
  }
  return Setup(key, std::move(templates));
}

PoolingManager::Pool& PoolingManager::UpdatePoolAsset(ePrefabPool key) {
  // Asked before its own creation, the manager must still prefer the scene's rows to the table's.
  if (_pools.empty()) UpdateKey();
  const auto found = _pools.find(key);
  return found == _pools.end() ? ReSetup(key) : found->second;
}

PoolingManager::FreeQueue* PoolingManager::QueueOf(BasePooling& item) {
  item.CheckEnum();
  if (item.poolName == ePrefabPool::None) return nullptr;
  Pool& pool = UpdatePoolAsset(item.poolName);
  return item.index >= 0 && item.index < std::ssize(pool.free) ? &pool.free[item.index] : nullptr;
}

Ref<BasePooling> PoolingManager::TakeFree(Pool& pool, int variant, bool mustBeInScene) {
  FreeQueue& queue = pool.free[variant];
  while (!queue.empty()) {
    const Ref<BasePooling> item = queue.front();
    queue.pop_front();
    if (!item) continue;
    item->_isInPool = false;
    item->SetActive(true);
    if (!mustBeInScene || item->GetNode().IsActiveInScene()) return item;
  }
  return {};
}

Ref<BasePooling> PoolingManager::Create(Pool& pool, int variant) {
  const std::string name(NameOf(pool.key));
  Node& root = pool.container->Instantiate(pool.templates[variant], name);
  const Ref<BasePooling> item = root.Get<BasePooling>();
  if (!item) {
    Log::Error("Pool {} has no BasePooling at the root of template {}", name, variant);
    root.Destroy();
    return {};
  }
  item->poolName = pool.key;
  item->poolNameString = name;
  item->index = variant;
  item->parrentTrans = pool.container;
  item->_templateRotation = root.Rotation();
  root.SetActive(true);
  return item;
}

}  // namespace ZazeVaze
