#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/EnumNames.h"
#include "platform/Geometry.h"

/// Data that is missing or malformed. The message names the file and the member.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A value in a JSON document that knows where it stands, so that reading it wrongly throws a useful DataError.
class JsonView {
 public:
  /// `source` names the text in errors. Absurdly deep nesting is refused.
  static JsonView Parse(std::string_view text, std::string source);

  /// False for a member that its object lacks, and for null.
  bool Exists() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;
  /// A member of an object. One that is missing throws only when it is read.
  JsonView operator[](std::string_view member) const;
  std::vector<JsonView> Items() const;
  /// In the order of the text.
  std::vector<std::pair<std::string, JsonView>> Members() const;

  /// The value as bool, int, std::int64_t, float, double, std::string, Vec2 ([x, y]), a named enumeration (its
  /// name or number), a vector of these, or a T with `static T Read(JsonView)`.
  template <class T>
  T As() const {
    T value{};
    ReadInto(value);
    return value;
  }
  /// The same, or the fallback when the value does not exist.
  template <class T>
  T Or(T fallback) const {
    return Exists() ? As<T>() : fallback;
  }

  /// Throws a DataError about this value.
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;

  JsonView(std::shared_ptr<const Document> document, const nlohmann::ordered_json* value, std::string path);

  void Expect(bool holds, std::string_view kind) const;
  void ReadInto(bool& value) const;
  void ReadInto(int& value) const;
  void ReadInto(std::int64_t& value) const;
  void ReadInto(float& value) const;
  void ReadInto(double& value) const;
  void ReadInto(std::string& value) const;
  void ReadInto(Vec2& value) const;
  int ReadEnumerator(std::span<const Enumerator> enumerators) const;

  template <NamedEnum E>
  void ReadInto(E& value) const {
    value = static_cast<E>(ReadEnumerator(Enumerators<E>()));
  }
  template <class T>
  void ReadInto(std::vector<T>& values) const {
    for (const JsonView& item : Items()) values.push_back(item.As<T>());
  }
  template <class T>
  requires requires(const JsonView& view) { T::Read(view); }
  void ReadInto(T& value) const { value = T::Read(*this); }

  std::shared_ptr<const Document> _document;
  const nlohmann::ordered_json* _value;
  std::string _path;
};
