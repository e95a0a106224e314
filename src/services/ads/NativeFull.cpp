/*
 * Opens a page that, having no native ad to show, closes and calls back as soon as Show runs.
 * OnShown resets the page and starts a countdown. The close button works only when the countdown
 * is at zero and _canClose is set.
 */
#include "services/ads/NativeFull.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/canvas/CanvasManager.h"
#include "services/ads/API.h"
#include "services/app/TimeManager.h"

namespace ZazeVaze {
namespace {

constexpr int kCountdownSeconds = 3;

}  // namespace

void NativeFull::ShowNativeFull(AnalyticID::KeyAds key, Action callback) {
  CanvasManager::Instance()->Push<NativeFull>(eUIName::NativeFull)->Show(key, std::move(callback));
}

void NativeFull::Show(AnalyticID::KeyAds key, Action callback) {
  _action = std::move(callback);
  _item->SetKey(key);
  _canClose = true;
  // Whether or not an ad would be allowed, there is none.
  API::Instance()->CanShowNative();
  Close();
}

void NativeFull::Close() {
  Pop();
  // The field is emptied before the action runs, so an action that stores a new one here does not
  // lose it.
  std::exchange(_action, nullptr)();
}

void NativeFull::OnCreate() {
  _btnClose->onClick.Add(Bind([this] {
    if (_currentTime <= 0 && _canClose) Close();
  }));
}

void NativeFull::OnShown() {
  _txtTime->SetActive(true);
  _imgClose->SetActive(false);
  _canClose = false;
  // Paired with the Remove in OnHidden; both must use the same value.
  TimeManager::Instance()->Add(0);
  StartRoutine(CountDown());
}

void NativeFull::OnHidden() { TimeManager::Instance()->Remove(0); }

void NativeFull::OnFocusChanged(bool hasFocus) {
  if (hasFocus && _canClose) Close();
}

Routine NativeFull::CountDown() {
  for (_currentTime = kCountdownSeconds; _currentTime > 0; --_currentTime) {
    _txtTime->SetText(std::to_string(_currentTime));
    co_await RealSeconds(1);
  }
  // Still false only if no Show followed OnShown.
  if (!_canClose) Log::Error("DETECT SHOW() IS NOT CALLED");
  _txtTime->SetActive(false);
  _imgClose->SetActive(true);
}

}  // namespace ZazeVaze
