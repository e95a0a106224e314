#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace host {

/// Something that a stand-in shows above the game. Its look is a template of the app's, whose parts it knows by name.
class Card : public Component {
 public:
  /// Shows the template at "StandIns/<name>" until it is closed. Throws a DataError when the app has none.
  static Card& Open(std::string_view name);

  /// The node of that name, however deep it lies.
  Node& Part(std::string_view name) const;
  void SetText(std::string_view part, std::string_view text) const;
  /// Makes a button close the card and give an answer in the next frame. A card answers once.
  void CloseOn(std::string_view button, std::function<void()> answer);
  /// From now on the back key presses that button.
  void SetBackButton(std::string_view button) { _backButton = Part(button); }
  bool IsClosed() const { return _closed; }
  void Close();

 private:
  void Tick() override;

  Ref<Node> _backButton;
  bool _closed = false;
};

}  // namespace host
