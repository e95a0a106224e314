#include "presentation/pool/BasePooling.h"

#include "presentation/pool/PoolingManager.h"

namespace ZazeVaze {

void BasePooling::SetParrentTrans(Node& trans) { parrentTrans = trans; }

void BasePooling::ResetToParrent() {
  if (parrentTrans) GetNode().SetParent(*parrentTrans, false);
}

void BasePooling::CheckEnum() {
  if (NameOf(poolName) != poolNameString) poolName = ParseEnum<ePrefabPool>(poolNameString).value_or(poolName);
}

void BasePooling::OnShown() {
  if (_isInPool && PoolingManager::IsInstanceValid()) PoolingManager::Instance()->OutThePooler(*this);
}

void BasePooling::OnHidden() {
  if (PoolingManager::IsInstanceValid()) PoolingManager::Instance()->PushToPooler(*this);
}

Routine BasePooling::WaitDisable(float time) {
  co_await Seconds(time);
  Disable();
}

}  // namespace ZazeVaze
