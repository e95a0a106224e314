#pragma once

#include <string>
#include <vector>

class JsonView;

namespace ZazeVaze {

struct PoolSerializer {
  std::string key;
  struct {
    /// One template for each variant.
    std::vector<std::string> resourcePaths;
  } ItemPooling;

  static PoolSerializer Read(const JsonView& json);
};

/// The resource that gives each pool its templates.
struct PoolingTable {
  std::vector<PoolSerializer> Serializers;

  static const PoolingTable& Load();
  static PoolingTable Read(const JsonView& json);
};

}  // namespace ZazeVaze
