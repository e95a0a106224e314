/*
 * Matches the nodes of a dump against queries and turns a dump into JSON. The conditions of a
 * query are joined with "and", and an unset one lets every node pass. Matches keep the order of
 * the dump, on which PlayTest's choice of the front node rests.
 */
#include "support/Dump.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

bool DumpNode::Has(std::string_view component) const {
  return std::ranges::find(components, component) != components.end();
}

Query Query::Text(std::string wholeText) {
  Query query("");
  query.text = std::move(wholeText);
  return query;
}

Query Query::Component(std::string className) {
  Query query("");
  query.component = std::move(className);
  return query;
}

Query Query::Under(std::string names) const {
  Query query = *this;
  query.ancestor = std::move(names);
  return query;
}

// The slashes make names match whole: "Menu/Play" fits "Root/Menu/Play" but not
// "Root/SubMenu/Play". An ancestor must have a slash after it as well, so "Footer" fits
// "Root/Footer/Buy" but not "Root/Footer" itself.
bool Query::Matches(const DumpNode& node) const {
  return (!text || node.text == text) && (component.empty() || node.Has(component)) &&
         (path.empty() || ("/" + node.path).ends_with("/" + path)) &&
         (ancestor.empty() || ("/" + node.path).find("/" + ancestor + "/") != std::string::npos);
}

std::string Query::Describe() const {
  std::string words = "a node";
  if (!path.empty()) words += " at " + path;
  if (!ancestor.empty()) words += " under " + ancestor;
  if (!component.empty()) words += " with a " + component;
  if (text) words += " that says \"" + *text + "\"";
  return words;
}

std::vector<DumpNode> Dump::FindAll(const Query& query) const {
  std::vector<DumpNode> matches;
  std::ranges::copy_if(nodes, std::back_inserter(matches), [&](const DumpNode& node) { return query.Matches(node); });
  return matches;
}

std::string Dump::ToJson() const {
  using Json = nlohmann::ordered_json;
  Json list = Json::array();
  for (const DumpNode& node : nodes) {
    const Rect& rect = node.rect;
    Json& entry = list.emplace_back();
    entry["path"] = node.path;
    entry["rect"] = {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)};
    entry["components"] = node.components;
    if (node.text) entry["text"] = *node.text;
  }
  const Json dump{{"scene", scene}, {"faults", faults}, {"nodes", std::move(list)}};
  // With this handler, bytes that are not UTF-8 are replaced; the library's default would throw.
  return dump.dump(-1, ' ', false, Json::error_handler_t::replace);
}
