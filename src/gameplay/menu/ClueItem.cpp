/*
 * Shows one clue as a row and follows it until its cats are seated. SetTextData fills in the text
 * and the list of cats still to be seated; DoneOneSeat events then shorten that list through
 * CheckClue. When it runs empty the row is ticked, reports itself to the menu, and after a delay
 * goes through Retire, Reappear and FadeToDone, each tween starting the next step when it
 * completes. Erase mode changes only which parts of the row show and take taps; the erasing itself
 * is left to the menu.
 */
#include "gameplay/menu/ClueItem.h"

#include <algorithm>
#include <charconv>

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/routines/CoroutineUtils.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/menu/GameplayMenu.h"

using namespace ZazeVaze;

namespace ProjectTemplate {
namespace {

// Each stage lasts one step. A row that moves waits, closes, reopens and fades, which makes 4 x
// 0.25 = 1 second; the last one only waits and fades, in 0.5.
constexpr float kStepSeconds = 0.25F;
constexpr float kDoneAlpha = 0.5F;

/// The name for a whole number that fills the text, or null.
const std::string* NameFor(std::string_view digits, const std::map<int, std::string>& names) {
  int id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // The number must fill the whole text: "7" passes, while "7a", an empty text, a number too large
  // for an int and "-7" all give null.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.starts_with('-')) return nullptr;
  const auto entry = names.find(id);
  return entry == names.end() ? nullptr : &entry->second;
}

}  // namespace

// It listens from its creation on, because the cats that are given announce themselves in their first frame.
void ClueItem::OnCreate() {
  RegisterListener(EventID::DoneOneSeat, Bind(&ClueItem::OnDoneOneSeat));
  _btnClick->onClick.Add(Bind([this] { GameplayMenu::Instance()->EraseClue(*this); }));
}

void ClueItem::OnFirstFrame() {
  onNameClicked.Add(Bind([](const std::string& name) { GameplayMenu::Instance()->GotoCharacter(name, true); }));
}

void ClueItem::SetTextData(const ClueDataConfig& clue) {
  _text->SetText(ReplaceIdsWithLinks(clue.FullClue(), LevelController::Instance()->nameWithID,
                                     GameplayMenu::Instance()->NameColor));
  _listCharacterLink = clue.Args();
}

std::string ClueItem::ReplaceIdsWithLinks(std::string_view input, const std::map<int, std::string>& names,
                                          std::string_view color) {
  std::string text;
  while (!input.empty()) {
    // A brace that opens no known id is copied alone and the scan goes on right behind it. So
    // "{{3}" keeps its first brace and still turns "{3}" into a link, and a "{9}" without a name
    // stays as written.
    const std::size_t close = input.starts_with('{') ? input.find('}') : std::string_view::npos;
    const std::string* name = close == std::string_view::npos ? nullptr : NameFor(input.substr(1, close - 1), names);
    if (name != nullptr) {
      text += fmt::format(R"(<link="{0}"><color=#{1}><u>{0}</u></color></link>)", *name, color);
      input.remove_prefix(close + 1);
    } else {
      text += input.front();
      input.remove_prefix(1);
    }
  }
  return text;
}

void ClueItem::OnDoneOneSeat(Component* /*sender*/, const Args& args) { CheckClue(args.Get<int>(0)); }

void ClueItem::CheckClue(int id) {
  if (_listCharacterLink.empty()) return;
  // Removes every copy of the id, so a clue that names a cat twice needs it seated once: {2, 5, 2}
  // becomes {5}.
  std::erase(_listCharacterLink, id);
  _check->SetActive(_listCharacterLink.empty());
  if (!_listCharacterLink.empty()) return;

  GameplayMenu& menu = *GameplayMenu::Instance();
  // Read before OnDoneClue raises the count. Other clues may be done during the delay, and this
  // row must keep its own number.
  const int doneBefore = menu.CluesDone();
  menu.OnDoneClue();
  // The height is read late: a clue of given cats is done before it has first been laid out.
  TovixUlts::CoroutineUtils::DelayedCall(*this, kStepSeconds,
                                         Bind([this, doneBefore] { Retire(doneBefore, GetNode().Size().y); }));
}

void ClueItem::Retire(int doneBefore, float height) {
  _canvasGroup->interactable = _canvasGroup->blocksRaycasts = false;
  _layoutElement->SetPreferredSize({-1, height});
  const int rows = GetNode().Parent()->ChildCount();
  // When the last clue is done there is no open row left to make way for, so it fades where it
  // stands.
  if (GameplayMenu::Instance()->CluesDone() >= rows) return FadeToDone();

  _canvasGroup->alpha = 0;
  _layoutElement->SetMinSize({-1, 0});
  Tween::PreferredSize(*_layoutElement, {-1, 0}, kStepSeconds).OnComplete(Bind([=, this] {
    Reappear(rows - doneBefore, height);
  }));
}

void ClueItem::Reappear(int position, float height) {
  GetNode().SetSiblingIndex(position);
  Tween::PreferredSize(*_layoutElement, {-1, height}, kStepSeconds).OnComplete(Bind(&ClueItem::FadeToDone));
}

void ClueItem::FadeToDone() { Tween::Fade(*_canvasGroup, kDoneAlpha, kStepSeconds); }

void ClueItem::SetErase(bool erase) {
  // The stripe follows the row's present place, as retired rows change the order.
  const bool even = GetNode().SiblingIndex() % 2 == 0;
  _btnClick->SetActive(erase);
  _evenBg->SetActive(erase && even);
  _oddBg->SetActive(erase && !even);
  _text->raycastTarget = !erase;

  // A clue that is done keeps its tick: there is nothing left to erase.
  const bool erasable = erase && !_listCharacterLink.empty();
  _checkContent->SetActive(!erasable);
  _checkEraseContent->SetActive(erasable);
}

}  // namespace ProjectTemplate
