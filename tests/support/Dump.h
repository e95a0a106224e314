#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

/// An active node, as a player could see it.
struct DumpNode {
  std::string path;
  /// Pixels from the top left. A node that is not a UI rectangle has its place here, and no size.
  Rect rect;
  std::vector<std::string> components;
  /// A label's, without its tags.
  std::optional<std::string> text;

  Vec2 Center() const { return rect.Center(); }
  bool Has(std::string_view component) const;
};

/// Picks nodes out of a dump by whatever is set. A plain text is a path: `"Menu/Play"`, `Query::Text("Level 3")`,
/// `Query::Component("Button").Under("Footer")`.
struct Query {
  std::string path;  ///< The last names of the node's path.
  std::optional<std::string> text;
  std::string component;
  std::string ancestor;  ///< Names anywhere before the node's own.

  Query(std::string pathEnd) : path(std::move(pathEnd)) {}
  Query(const char* pathEnd) : path(pathEnd) {}
  static Query Text(std::string wholeText);
  static Query Component(std::string className);
  Query Under(std::string names) const;

  bool Matches(const DumpNode& node) const;
  std::string Describe() const;
};

/// What is on the screen.
struct Dump {
  std::string scene;
  /// The exceptions that the frame loop has caught in this run.
  int faults = 0;
  /// Parents before children, in drawing order.
  std::vector<DumpNode> nodes;

  std::vector<DumpNode> FindAll(const Query& query) const;
  /// One line.
  std::string ToJson() const;
};
