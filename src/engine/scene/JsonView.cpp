/*
 * Wraps parsed JSON in views that know their path, so that an error can name its source and place,
 * as in `source: a[2].b: is missing`. Views share one document and keep it alive. Stepping into a
 * missing member gives an empty view, and the error comes only when that is read. Reads check the
 * value through Expect, which throws a DataError by way of Fail.
 */
#include "engine/scene/JsonView.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

constexpr int kDeepestNesting = 64;

}  // namespace

struct JsonView::Document {
  std::string source;
  Json root;
};

JsonView JsonView::Parse(std::string_view text, std::string source) {
  const auto refuseDepth = [&](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestNesting) throw DataError(source + ": nested too deeply");
    return true;
  };
  try {
    Json root = Json::parse(text, refuseDepth);
    // `source` is moved only once the parse has succeeded, as the depth check and the handlers
    // need it for their messages.
    const auto document = std::make_shared<const Document>(Document{std::move(source), std::move(root)});
    // The view points into the shared document, so the pointer holds for as long as the view does.
    return {document, &document->root, ""};
  } catch (const Json::parse_error& error) {
    // The library's own message quotes the text, which may be anything.
    throw DataError(fmt::format("{}: not valid JSON at byte {}", source, error.byte));
  } catch (const Json::exception&) {
    throw DataError(source + ": holds a number that is out of range");
  }
}

JsonView::JsonView(std::shared_ptr<const Document> document, const Json* value, std::string path)
    : _document(std::move(document)), _value(value), _path(std::move(path)) {}

// A null in the data counts as absent too. Expect still tells them apart: a null `must be`
// something, while only a member that is not there `is missing`.
bool JsonView::Exists() const { return _value != nullptr && !_value->is_null(); }

bool JsonView::IsString() const { return Exists() && _value->is_string(); }

bool JsonView::IsArray() const { return Exists() && _value->is_array(); }

bool JsonView::IsObject() const { return Exists() && _value->is_object(); }

JsonView JsonView::operator[](std::string_view member) const {
  const std::string path = _path.empty() ? std::string(member) : fmt::format("{}.{}", _path, member);
  // Absence carries on down with a growing path, so a chain of optional members can be asked for
  // without a test at each level.
  if (!Exists()) return {_document, nullptr, path};
  Expect(IsObject(), "an object");
  const auto found = _value->find(member);
  return {_document, found == _value->end() ? nullptr : &*found, path};
}

std::vector<JsonView> JsonView::Items() const {
  Expect(IsArray(), "a list");
  std::vector<JsonView> items;
  // The size before the item is added is the item's own index.
  for (const Json& item : *_value) items.push_back({_document, &item, fmt::format("{}[{}]", _path, items.size())});
  return items;
}

std::vector<std::pair<std::string, JsonView>> JsonView::Members() const {
  Expect(IsObject(), "an object");
  std::vector<std::pair<std::string, JsonView>> members;
  for (const auto& member : _value->items()) members.emplace_back(member.key(), (*this)[member.key()]);
  return members;
}

void JsonView::Fail(std::string_view problem) const {
  throw DataError(_path.empty() ? fmt::format("{}: {}", _document->source, problem)
                                : fmt::format("{}: {}: {}", _document->source, _path, problem));
}

void JsonView::Expect(bool holds, std::string_view kind) const {
  if (!holds) Fail(_value == nullptr ? "is missing" : fmt::format("must be {}", kind));
}

void JsonView::ReadInto(bool& value) const {
  Expect(Exists() && _value->is_boolean(), "true or false");
  value = _value->get<bool>();
}

void JsonView::ReadInto(int& value) const {
  // Read at 64 bits first, so that 3000000000 is refused below and does not wrap round to a
  // negative number.
  const auto wide = As<std::int64_t>();
  Expect(std::in_range<int>(wide), "a whole number of 32 bits");
  value = static_cast<int>(wide);
}

void JsonView::ReadInto(std::int64_t& value) const {
  // 5.0 is refused as well, since the library stores it as a floating-point number.
  Expect(Exists() && _value->is_number_integer(), "a whole number");
  // The library holds whole numbers without a minus sign as unsigned. Those above the signed
  // maximum would come out negative.
  Expect(!_value->is_number_unsigned() || std::in_range<std::int64_t>(_value->get<std::uint64_t>()),
         "a whole number of 64 bits");
  value = _value->get<std::int64_t>();
}

void JsonView::ReadInto(float& value) const {
  const auto wide = As<double>();
  // Checked before the cast, which has no defined result for a double beyond the range of float.
  Expect(std::abs(wide) <= std::numeric_limits<float>::max(), "a smaller number");
  value = static_cast<float>(wide);
}

void JsonView::ReadInto(double& value) const {
  Expect(Exists() && _value->is_number(), "a number");
  value = _value->get<double>();
}

void JsonView::ReadInto(std::string& value) const {
  Expect(IsString(), "a text");
  value = _value->get<std::string>();
}

void JsonView::ReadInto(Vec2& value) const {
  const auto numbers = As<std::vector<float>>();
  Expect(numbers.size() == 2, "two numbers");
  value = {numbers[0], numbers[1]};
}

int JsonView::ReadEnumerator(std::span<const Enumerator> enumerators) const {
  std::string names;
  for (const Enumerator& enumerator : enumerators) {
    // A text must match a name exactly, case included. Anything else is read as a whole number, so
    // a missing value or a list fails in As with that message and not with the names.
    if (IsString() ? As<std::string>() == enumerator.name : As<int>() == enumerator.value) return enumerator.value;
    names += fmt::format("{}{}", names.empty() ? "" : ", ", enumerator.name);
  }
  Fail("must be one of " + names);
}
