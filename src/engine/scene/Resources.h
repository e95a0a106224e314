#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/JsonView.h"
#include "engine/scene/Node.h"

/// The app's read-only resources, by path. What is missing or malformed throws a DataError that names the file.
class Resources {
 public:
  /// Whether a path, which may come from data, stays within the assets: it is relative, and no part of it is empty,
  /// "." or "..", or holds a backslash or a NUL. No other path is read.
  static bool IsResourcePath(std::string_view path);
  /// The bytes of the file at that path, with the extension (".svg") added.
  static std::string ReadFile(std::string_view path, std::string_view extension);
  /// The path, like all below, has no extension.
  static JsonView ReadJson(std::string_view path);

  /// The data asset that `static T Read(const JsonView&)` makes of a file, read once in a run.
  template <class T>
  static const T& Load(std::string_view path) {
    std::shared_ptr<const void>& loaded = Cached(typeid(T), path);
    if (!loaded) loaded = std::make_shared<const T>(ReadJson(path).As<T>());
    return *static_cast<const T*>(loaded.get());
  }

  /// Empty when the catalogue has none at that path. Its instances are named after the path's last part.
  static Template LoadTemplate(std::string_view path);

 private:
  static std::shared_ptr<const void>& Cached(const std::type_info& type, std::string_view path);
};
