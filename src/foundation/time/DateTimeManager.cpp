#include "foundation/time/DateTimeManager.h"

#include "engine/Engine.h"
#include "engine/scene/MainThread.h"
#include "engine/scene/Time.h"
#include "foundation/time/NetworkTime.h"
#include "platform/Workers.h"

namespace TovixUlts::DateTimeScripts {

/// What one request asks and learns. The worker has it to itself until it hands it back.
struct DateTimeManager::Request {
  int key = 0;
  bool isHttp = false;
  std::string link;
  DateTime startedAt;
  std::optional<DateTime> answer;
};

DateTime DateTimeManager::Now() const {
  return _typeRequestValue == TypeRequest::Local ? DateTime::Now() : _nowNetWorkTime;
}

void DateTimeManager::ReConnectTime() {
  LoseTime();
  RequestTime();
}

void DateTimeManager::RequestTime() {
  if (_typeRequestValue == TypeRequest::Local) return;
  _currentRequestTimes = 0;
  StartRequest(_typeRequestValue == TypeRequest::Https);
}

void DateTimeManager::StartRequestNTP() { StartRequest(false); }

void DateTimeManager::StartRequestHttps() { StartRequest(true); }

void DateTimeManager::SetTime(DateTime time) {
  _nowNetWorkTime = time;
  _loadedTime = true;
  OnReConnectedTimeEvent.Emit();
}

void DateTimeManager::OnCreate() {
  SceneSingleton::OnCreate();
  ReConnectTime();
}

void DateTimeManager::Tick() {
  _nowNetWorkTime = _nowNetWorkTime.AddSeconds(Time::RealDelta());
  if (!OneSecondUpdateEvent.HasListeners()) return;

  _time += Time::RealDelta();
  if (_time < 1) return;
  _time -= 1;
  OneSecondUpdateEvent.Emit();
}

void DateTimeManager::OnFocusChanged(bool hasFocus) {
  Log::Info("TimeManager: app focus - {}", hasFocus ? "True" : "False");
  LoseTime();
  if (hasFocus) RequestTime();
}

void DateTimeManager::LoseTime() {
  _loadedTime = false;
  OnLostConnectTimeEvent.Emit();
}

void DateTimeManager::StartRequest(bool isHttp) {
  _callbackProtector.CancelAllCallbackNonProtect();
  const auto request = std::make_shared<Request>(Request{_callbackProtector.CurrentKeyProtect(), isHttp});
  OnReConnectingTimeEvent.Emit();
  request->startedAt = DateTime::Now();

  const Action finish = Bind(
      [this, request] { _callbackProtector.CallNonProtect(Bind([&] { OnDoneRequest(*request); }), request->key); });
  const std::vector<std::string>& links = isHttp ? https : ntpLinks;
  if (links.empty()) {
    Log::Info("TimeManager - Request failed - link:  - message: No server is listed");
    return MainThread::Post(finish);
  }

  request->link = links[(isHttp ? indexHttps : indexNtp) % links.size()];
  const platform::Host& host = Engine::Host();
  host.workers.Run([&network = host.network, request, finish, port = ntpPort, timeOut = _timeOutPerRequest] {
    request->answer = request->isHttp ? NetworkTime::RequestTimeHttps(network, request->link, timeOut)
                                      : NetworkTime::RequestTimeNTP(network, request->link, port, timeOut);
    MainThread::Post(finish);
  });
}

void DateTimeManager::OnDoneRequest(const Request& request) {
  std::size_t& index = request.isHttp ? indexHttps : indexNtp;
  ++index;
  if (!request.answer && _currentRequestTimes < _maxRequestTimes) {
    ++_currentRequestTimes;
    return StartRequest(_typeRequestValue == TypeRequest::NetworkMixed ? !request.isHttp : request.isHttp);
  }
  if (!request.answer && !_useLocalDateTimeOnNetError) return OnConnectTimeFailedEvent.Emit();

  index = 0;
  const DateTime time = request.answer.value_or(request.startedAt);
  Log::Info("TimeManager - DateTime requested: {} - link: {}", time.ToString(), request.link);
  SetTime(time);
}

}  // namespace TovixUlts::DateTimeScripts
