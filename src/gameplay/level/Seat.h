#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "gameplay/level/CharId.h"

class Label;
class ParticleSystem;
class SkeletonData;

namespace ProjectTemplate {

class Character;

/// A place in the picture, and the cat that belongs there. Once seated, it never empties again.
class Seat : public Component {
 public:
  /// The tag of the hint marker's collider.
  static constexpr const char* kHintTag = "Hint";

  // Set by the template.
  ProjectTemplate::CharId charId;
  Ref<ProjectTemplate::Character> _character;
  Ref<Label> _nameText;
  Ref<Node> _uiNameText;
  Ref<Node> _clickHint;
  Ref<ParticleSystem> _puff;
  bool _runtimeCollected = false;  ///< Its cat is given from the start.
  bool _collected = false;         ///< Set from the start, it is only decoration.
  std::string _name;

  void SetupStart();
  /// Seats the cat, happily.
  void Collect() { SitDown(true); }
  /// The same through the cat's card, which leaves the bar.
  void CollectFromUI();
  /// Shows the ghost of a cat that is held over it.
  void ShowSnap(const SkeletonData* asset, const std::string& skin, const std::string& mixSkin);
  void Hide();
  void ShowHint(bool show);
  void OnFocus();
  void ShowWinAnim();
  void CheckCharacter() {}

  ProjectTemplate::Character& Character() const { return *_character; }
  const ProjectTemplate::CharId& CharId() const { return charId; }
  Label& NameText() const { return *_nameText; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  bool Collected() const { return _collected; }
  void SetCollected(bool collected) { _collected = collected; }
  bool RuntimeCollected() const { return _runtimeCollected; }
  void SetRuntimeCollected(bool given) { _runtimeCollected = given; }

 private:
  void OnFirstFrame() override { SetupStart(); }
  void SitDown(bool showAnim);
};

}  // namespace ProjectTemplate
