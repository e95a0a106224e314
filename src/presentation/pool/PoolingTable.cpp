#include "presentation/pool/PoolingTable.h"

#include "engine/scene/Resources.h"

namespace ZazeVaze {

PoolSerializer PoolSerializer::Read(const JsonView& json) {
  return {json["key"].As<std::string>(), {json["ItemPooling"]["resourcePaths"].As<std::vector<std::string>>()}};
}

const PoolingTable& PoolingTable::Load() { return Resources::Load<PoolingTable>("PoolingTable"); }

PoolingTable PoolingTable::Read(const JsonView& json) {
  return {json["Serializers"].As<std::vector<PoolSerializer>>()};
}

}  // namespace ZazeVaze
