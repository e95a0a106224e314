#include "engine/scene/Resources.h"

#include <map>
#include <typeindex>

#include "engine/Engine.h"
#include "engine/scene/PerRun.h"
#include "platform/Files.h"

namespace {

PerRun<std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>>> loaded;

Template Find(std::string_view path) {
  const Catalog& catalog = Engine::Content();
  if (const auto found = catalog.templates.find(path); found != catalog.templates.end()) return found->second;
  for (const auto& [start, family] : catalog.families) {
    if (!path.starts_with(start)) continue;
    return [build = family, whole = std::string(path)](Node& root) { build(root, whole); };
  }
  return {};
}

}  // namespace

std::string Resources::ReadFile(std::string_view path) {
  platform::Files& files = Engine::Host().files;
  const std::string name(path);
  try {
    if (auto bytes = files.Read(files.AssetFolder() + "/" + name)) return std::move(*bytes);
  } catch (const platform::FileError& error) {
    throw DataError(name + ": " + error.what());
  }
  throw DataError(name + ": there is no such file");
}

JsonView Resources::ReadJson(std::string_view path) {
  const std::string file = std::string(path) + ".json";
  return JsonView::Parse(ReadFile(file), file);
}

Template Resources::LoadTemplate(std::string_view path) {
  const Template build = Find(path);
  if (!build) return {};
  return [build, name = std::string(path.substr(path.rfind('/') + 1))](Node& root) {
    root.SetName(name);
    build(root);
  };
}

std::shared_ptr<const void>& Resources::Cached(const std::type_info& type, std::string_view path) {
  auto& ofType = (*loaded)[type];
  const auto found = ofType.find(path);
  return found != ofType.end() ? found->second : ofType[std::string(path)];
}
