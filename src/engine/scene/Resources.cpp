#include "engine/scene/Resources.h"

#include <algorithm>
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

/// A NUL would cut the message short.
std::string Printable(std::string name) {
  std::ranges::replace(name, '\0', '?');
  return name;
}

}  // namespace

bool Resources::IsResourcePath(std::string_view path) {
  if (path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == path.size()) return true;
    start = end + 1;
  }
}

std::string Resources::ReadFile(std::string_view path, std::string_view extension) {
  platform::Files& files = Engine::Host().files;
  const std::string name = std::string(path) + std::string(extension);
  if (!IsResourcePath(path)) throw DataError(Printable(name) + ": is not a path within the assets");
  try {
    if (auto bytes = files.Read(files.AssetFolder() + "/" + name)) return std::move(*bytes);
  } catch (const platform::FileError& error) {
    throw DataError(name + ": " + error.what());
  }
  throw DataError(name + ": there is no such file");
}

JsonView Resources::ReadJson(std::string_view path) {
  return JsonView::Parse(ReadFile(path, ".json"), std::string(path) + ".json");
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
