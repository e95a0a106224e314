#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Affine.h"
#include "engine/scene/Component.h"

/// Builds something onto an empty root node. No hook runs until it has returned.
using Template = std::function<void(Node& root)>;

/// A place in a scene's tree that carries components.
///
/// Every node, in the UI or not, lives in the one world that the camera looks at. A node becomes a UI rectangle once it
/// is given a size, anchors or a pivot: its size is then the span of its anchors in the parent plus its size delta.
class Node final : public Object {
 public:
  ~Node() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the top of the scene down, joined by "/".
  std::string Path() const;

  // The tree.

  /// Null at the top of a scene.
  Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
  /// In drawing order. Copy it before a loop that adds or moves children.
  const std::vector<Node*>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children.at(index); }
  /// The descendant at a path like "Panel/Title", or null.
  Node* Find(std::string_view path) const;
  /// True for the node itself, too.
  bool IsUnder(const Node& ancestor) const;
  Node& AddChild(std::string name);
  /// Builds a new last child whole, then runs its hooks. If the template throws, nothing of it is left.
  Node& Instantiate(const Template& from, std::string name = "Instance");
  /// The same, returning the new root's T.
  template <class T>
  T& Instantiate(const Template& from, std::string name = "Instance") {
    return *Instantiate(from, std::move(name)).Get<T>();
  }
  /// Becomes the last child of `parent`, keeping either its place in the world or its local values.
  void SetParent(Node& parent, bool keepWorldPlacement = true);
  int SiblingIndex() const;
  /// An index past the end means last.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }
  /// Moves the node out of its scene, so that it and all under it outlive scene loads.
  void KeepAcrossScenes();
  /// Destroys the node and all under it at the end of the frame.
  void Destroy();

  /// The node's own switch.
  bool IsActive() const { return _active; }
  /// It and all its ancestors are on, and its template has been built.
  bool IsActiveInScene() const { return _live; }
  /// OnCreate, OnShown and OnHidden run inside the call.
  void SetActive(bool active);

  // Components.

  /// On a node that is already active in its scene, the hooks run inside the call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  /// The first component that is a T, which may be an interface; or null.
  template <class T>
  T* Find() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> Get() const {
    return Find<T>();
  }
  /// On this node or the nearest one above it.
  template <class T>
  Ref<T> GetInParent() const {
    const Ref<T> own = Get<T>();
    return own || !_parent ? own : _parent->GetInParent<T>();
  }
  /// On this node or below it, depth first, inactive nodes included.
  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> match = Get<T>();
    for (std::size_t i = 0; !match && i < _children.size(); ++i) match = _children[i]->GetInChildren<T>();
    return match;
  }
  /// Appends every T on this node and below it, inactive nodes included.
  template <class T>
  void CollectInChildren(std::vector<Ref<T>>& matches) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
    }
    for (const Node* child : _children) child->CollectInChildren(matches);
  }

  // Placement. Angles are degrees, counter-clockwise.

  /// The pivot's place, from the parent's pivot.
  Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
  /// The pivot's place in the world.
  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale({scale, scale}); }
  Vec2 WorldScale() const;
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees);
  float WorldRotation() const;
  void SetWorldRotation(float degrees);
  const Affine& ToWorld() const;
  Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Point(point); }

  // The rectangle. Anchors and pivot are fractions from the bottom left, and all start in the middle.

  bool IsRect() const { return _isRect; }
  /// The pivot's place, from its anchors.
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 Size() const { return _size; }
  /// Sets the size delta that gives this size with the present anchors.
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  /// From the lower left anchor to the lower left corner.
  Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
  /// `max` is from the upper right anchor to that corner.
  void SetOffsets(Vec2 min, Vec2 max);
  /// Fills the parent, less a margin all round.
  void Stretch(float margin = 0);
  /// The rectangle around the pivot, in the node's own units.
  Rect LocalRect() const { return {-_size.x * _pivot.x, -_size.y * _pivot.y, _size.x, _size.y}; }
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

  /// Marks this node and its ancestors for the layout pass. Size, activity and children do so by themselves.
  void MarkLayoutDirty();
  bool IsLayoutDirty() const { return _layoutDirty; }
  void ClearLayoutDirty() { _layoutDirty = false; }

 private:
  friend class Stage;

  explicit Node(std::string name) : _name(std::move(name)) {}

  Component& Attach(std::unique_ptr<Component> component);
  void Link(Node& parent);
  void Unlink();
  Vec2 AnchorSpan() const;
  Vec2 AnchorPoint() const;
  void Reshape();
  void Resize();
  void MarkMoved();

  std::string _name;
  Node* _parent = nullptr;
  std::vector<Node*> _children;  // Owned.
  std::vector<std::unique_ptr<Component>> _components;

  Vec2 _anchoredPosition{0, 0}, _scale{1, 1};
  float _rotation = 0;
  Vec2 _anchorMin{0.5F, 0.5F}, _anchorMax{0.5F, 0.5F}, _pivot{0.5F, 0.5F}, _sizeDelta{0, 0}, _size{0, 0};
  mutable Affine _toWorld;
  mutable bool _moved = true;
  bool _isRect = false;
  bool _layoutDirty = true;
  bool _active = true;
  bool _building = false;
  bool _live = false;
};
