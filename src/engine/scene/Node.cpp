#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"

Node::~Node() {
  for (const Node* child : _children) delete child;
}

std::string Node::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Node* child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (_parent && _parent->IsUnder(ancestor)); }

Node& Node::AddChild(std::string name) {
  auto* child = new Node(std::move(name));
  child->Link(*this);
  child->_live = _live;
  return *child;
}

Node& Node::Instantiate(const Template& from, std::string name) {
  auto* root = new Node(std::move(name));
  root->Link(*this);
  try {
    Stage::Get().Build(*root, from);
  } catch (...) {
    root->Unlink();
    delete root;
    throw;
  }
  return *root;
}

void Node::SetParent(Node& parent, bool keepWorldPlacement) {
  if (parent.IsUnder(*this)) throw std::logic_error("The node " + Path() + " cannot be put under itself");
  const Vec2 position = Position();
  const Vec2 scale = WorldScale();
  const Vec2 size = _size;
  const float rotation = WorldRotation();

  Unlink();
  Link(parent);
  Reshape();
  if (keepWorldPlacement) {
    if (_isRect) SetSize(size);
    SetPosition(position);
    SetWorldRotation(rotation);
    const Vec2 inherited = parent.WorldScale();
    if (inherited.x != 0 && inherited.y != 0) SetScale(scale / inherited);
  }
  Stage::Get().Refresh(*this);
}

int Node::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = _parent->_children;
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), this);
  _parent->MarkLayoutDirty();
}

void Node::KeepAcrossScenes() { SetParent(Scenes::Persistent()); }

void Node::Destroy() { Stage::Get().DestroyLater(*this); }

void Node::SetActive(bool active) {
  if (_active == active) return;
  _active = active;
  MarkLayoutDirty();
  Stage::Get().Refresh(*this);
}

void Node::SetPosition(Vec2 position) { SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position); }

void Node::SetScale(Vec2 scale) {
  if (std::exchange(_scale, scale) != scale) MarkMoved();
}

Vec2 Node::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

void Node::SetRotation(float degrees) {
  if (std::exchange(_rotation, degrees) != degrees) MarkMoved();
}

float Node::WorldRotation() const { return _parent ? _parent->WorldRotation() + _rotation : _rotation; }

void Node::SetWorldRotation(float degrees) { SetRotation(_parent ? degrees - _parent->WorldRotation() : degrees); }

const Affine& Node::ToWorld() const {
  if (_moved) {
    const Affine local = Affine::From(LocalPosition(), _rotation, _scale);
    _toWorld = _parent ? _parent->ToWorld() * local : local;
    _moved = false;
  }
  return _toWorld;
}

void Node::SetAnchoredPosition(Vec2 position) {
  if (std::exchange(_anchoredPosition, position) != position) MarkMoved();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (_isRect && _anchorMin == min && _anchorMax == max) return;
  _isRect = true;
  _anchorMin = min;
  _anchorMax = max;
  Reshape();
}

void Node::SetPivot(Vec2 pivot) {
  _isRect = true;
  if (std::exchange(_pivot, pivot) != pivot) Reshape();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  _isRect = true;
  if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) Reshape();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void Node::Stretch(float margin) {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets(Vec2(margin), Vec2(-margin));
}

void Node::MarkLayoutDirty() {
  for (Node* node = this; node != nullptr; node = node->_parent) node->_layoutDirty = true;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  attached._node = this;
  MarkLayoutDirty();
  Stage::Get().Sync(attached);
  return attached;
}

void Node::Link(Node& parent) {
  _parent = &parent;
  parent._children.push_back(this);
  MarkLayoutDirty();
}

void Node::Unlink() {
  if (_parent == nullptr) return;
  std::erase(_parent->_children, this);
  std::exchange(_parent, nullptr)->MarkLayoutDirty();
}

Vec2 Node::AnchorSpan() const { return _parent ? _parent->_size * (_anchorMax - _anchorMin) : Vec2(0); }

Vec2 Node::AnchorPoint() const {
  if (!_isRect || _parent == nullptr) return {0, 0};
  return _parent->_size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot);
}

void Node::Reshape() {
  Resize();
  MarkMoved();
}

void Node::Resize() {
  const Vec2 size = AnchorSpan() + _sizeDelta;
  if (std::exchange(_size, size) == size) return;
  MarkLayoutDirty();
  for (Node* child : _children) child->Resize();
}

void Node::MarkMoved() {
  // Working out a transform works out all above it, so everything under a marked node is marked already.
  if (std::exchange(_moved, true)) return;
  for (Node* child : _children) child->MarkMoved();
}
