#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/scene/Node.h"

class Canvas;
class Graphic;
struct Sorting;

/// Walks the scenes and lists what is shown from back to front, for drawing and for the pointer alike.
class DrawOrder {
 public:
  /// What a node has from the canvases, groups and masks at and above it.
  struct Setting {
    Affine worldToScreen;  ///< To the draw list's pixels, like the clip.
    float unscaled = 1;    ///< Screen pixels to a pixel of art, had no node been scaled.
    Rect clip;
    float alpha = 1;
    bool blocksRaycasts = true;
  };

  struct Item {
    Node* node = nullptr;
    Graphic* graphic = nullptr;  ///< Null only among Nodes.
    int setting = 0;
  };

  enum class Wanted {
    Visible,  ///< The graphics that are not faded out or masked away.
    Targets,  ///< The graphics that the pointer can hit.
    Nodes,    ///< Every active node.
  };

  /// Good until the next call.
  const std::vector<Item>& List(Wanted wanted);
  const Setting& SettingOf(const Item& item) const { return _settings[item.setting]; }

  /// At the top of a root canvas; without one, in the world.
  static Setting SettingUnder(const Canvas* root);
  static bool DrawsAbove(const Canvas& canvas, const Canvas& other);

 private:
  enum class Role : std::uint8_t { None, Graphic, Canvas, SortingGroup, CanvasGroup, Mask };
  struct KnownRole {
    std::uint32_t generation = ~0U;
    Role role = Role::None;
  };

  struct Rank {
    int layer = 0, order = 0;
    int turn = 0;  // When the walk met it, which decides among equals.

    auto operator<=>(const Rank&) const = default;
  };

  /// The rank of a canvas, an outermost group or a lone graphic; and within a group, the member's.
  struct Key {
    Rank outer, inner;

    auto operator<=>(const Key&) const = default;
  };

  /// Neighbours in the tree with one key. There are far fewer of these to sort than items.
  struct Run {
    Key key;
    int first = 0, end = 0;
  };

  struct Scope {
    enum class Within { World, Group, InnerGroup, Canvas };

    Key key;
    Within within = Within::World;
    const Canvas* root = nullptr;
    int setting = 0;
  };

  static Rank RankOf(const Sorting& sorting, const Canvas* root, int turn);
  Role RoleOf(const Component& component);
  void Walk(Node& node, Scope scope);
  void Enter(Component& component, Role role, Scope& scope);
  void Sort(const Sorting* sorting, Scope& scope);
  Setting& Refine(Scope& scope);
  bool IsWanted(const Setting& setting) const;
  void Add(Node& node, Graphic* graphic, const Scope& scope);

  Wanted _wanted = Wanted::Visible;
  int _turn = 0;
  std::vector<KnownRole> _roles;  // By object slot, so that a component's class is looked into only once.
  std::vector<Setting> _settings;
  std::vector<Item> _walked, _sorted;
  std::vector<Run> _runs;
};
