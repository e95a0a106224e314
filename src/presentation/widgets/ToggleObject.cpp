/*
 * Keeps two lists of nodes in opposite states, following the toggle through the listener added in
 * OnCreate or a direct call.
 */
#include "presentation/widgets/ToggleObject.h"

#include "engine/scene/Node.h"
#include "engine/ui/Toggle.h"

void ToggleObject::SetData(bool isOn) {
  _buttonToggle->SetIsOn(isOn);
  // Called directly, so that the nodes do not depend on SetIsOn raising onValueChanged.
  UpdateData(isOn);
}

void ToggleObject::UpdateData(bool isOn) {
  for (const Ref<Node>& node : _listActive) node->SetActive(isOn);
  // Runs last, so a node in both lists ends up active only while off.
  for (const Ref<Node>& node : _listDeactive) node->SetActive(!isOn);
}

void ToggleObject::AddListener(Callback<bool> action) { _buttonToggle->onValueChanged.Add(std::move(action)); }
