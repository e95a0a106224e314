#pragma once

namespace platform {

class AdMediation;
class AppsFlyer;
class CloudMessaging;
class Facebook;
class Firebase;
class FirebaseAnalytics;
class RemoteConfig;
class Store;

/// The outside services, one small interface each.
///
/// They are called on the main thread and answer there, unless a function says otherwise, and never inside the call
/// that asked. A listener stays for good: make it of a `Callback`, and it falls silent with its owner.
struct Services {
  AdMediation& ads;
  Store& store;
  Firebase& firebase;
  FirebaseAnalytics& analytics;
  RemoteConfig& remoteConfig;
  CloudMessaging& messaging;
  AppsFlyer& appsFlyer;
  Facebook& facebook;
};

}  // namespace platform
