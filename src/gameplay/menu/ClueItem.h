#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"
#include "foundation/events/Args.h"

class Button;
class CanvasGroup;
class Label;
class LayoutElement;

namespace ProjectTemplate {

struct ClueDataConfig;

/// One row of the clue list. When the last of its cats is seated it is ticked, fades and moves out of the way.
class ClueItem : public Component {
 public:
  // Set by the template.
  Ref<Label> _text;
  Ref<Node> _check;
  Ref<CanvasGroup> _canvasGroup;
  Ref<LayoutElement> _layoutElement;
  Ref<Node> _evenBg, _oddBg;
  Ref<Node> _checkContent, _checkEraseContent;
  Ref<Button> _btnClick;

  void SetTextData(const ClueDataConfig& clue);
  /// Turns each "{id}" that has a name into a link in that colour, given as six hex digits.
  static std::string ReplaceIdsWithLinks(std::string_view input, const std::map<int, std::string>& names,
                                         std::string_view color);
  /// That cat was seated.
  void CheckClue(int id);
  /// In erase mode the whole row is a button, and its names are not.
  void SetErase(bool erase);

  /// The cats that are still to be seated.
  const std::vector<int>& RemainingIds() const { return _listCharacterLink; }
  Signal<const std::string&>& OnNameClicked() { return onNameClicked; }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDoneOneSeat(Component* sender, const Args& args);
  void Retire(int doneBefore, float height);
  void Reappear(int position, float height);
  void FadeToDone();

  Signal<const std::string&> onNameClicked;
  std::vector<int> _listCharacterLink;
};

}  // namespace ProjectTemplate
