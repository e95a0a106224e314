#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Toggle;

/// A toggle that shows one list of nodes while it is on, and another while it is off.
class ToggleObject : public Component {
 public:
  // Set by the template.
  Ref<Toggle> _buttonToggle;
  std::vector<Ref<Node>> _listActive, _listDeactive;

  /// Sets the toggle, and the nodes with it.
  void SetData(bool isOn);
  /// Sets the nodes alone.
  void UpdateData(bool isOn);
  void AddListener(Callback<bool> action);

  Toggle& ButtonToggle() const { return *_buttonToggle; }
  const std::vector<Ref<Node>>& ListActive() const { return _listActive; }
  const std::vector<Ref<Node>>& ListDeactive() const { return _listDeactive; }

 private:
  void OnCreate() override { AddListener(Bind(&ToggleObject::UpdateData)); }
};
