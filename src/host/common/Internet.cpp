/*
 * Serves web requests through libcurl, and name lookups and datagrams through IPv4 sockets. Get,
 * Resolve and Exchange first ask MayReach about the host, so a subclass can narrow what is
 * reachable in one place. Get reports failure in its result, while Resolve and Exchange throw
 * std::runtime_error. The calls block until they have an answer, an error or a timeout.
 */
#include "host/common/Internet.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <stdexcept>

#include "host/common/Descriptor.h"

namespace host {
namespace {

using namespace platform;

// 8 MiB, or 8,388,608 bytes.
constexpr std::size_t kLongestBody = 8 << 20;
constexpr long kMostRedirections = 5;

// Ties a C library's object to its own release function. A null pointer is allowed and releases
// nothing.
template <class T, class Free>
auto Scoped(T* made, Free free) {
  return std::unique_ptr<T, Free>(made, free);
}

std::string HostOf(const std::string& url) {
  const auto parsed = Scoped(curl_url(), curl_url_cleanup);
  char* host = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0);
  }
  // The string is copied before the temporary owner frees curl's buffer. An address that does not
  // parse gives an empty name.
  return host ? Scoped(host, curl_free).get() : "";
}

std::size_t TakeBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which ResultOf reports
  // as a processing error. With 8,388,000 bytes held, a chunk of 1,000 would pass the limit and is
  // refused.
  if (body.size() + count > kLongestBody) return 0;
  body.append(bytes, count);
  return count;
}

std::vector<std::pair<std::string, std::string>> HeadersOf(CURL* curl) {
  std::vector<std::pair<std::string, std::string>> headers;
  // Request -1 is the last one, so the headers of redirections along the way are left out.
  for (curl_header* header = nullptr; (header = curl_easy_nextheader(curl, CURLH_HEADER, -1, header));) {
    std::string& name = headers.emplace_back(header->name, header->value).first;
    // Header names do not depend on case, so lower case gives callers one spelling to look for.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  }
  return headers;
}

WebResult ResultOf(CURL* curl, CURLcode code) {
  // These two mean that an answer came but could not be taken in, so they are told apart before
  // other codes count as connection errors.
  if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) return WebResult::DataProcessingError;
  if (code != CURLE_OK) return WebResult::ConnectionError;
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // Curl calls any completed exchange OK, so the status decides: 204 is a success, 404 a protocol
  // error.
  return status < 400 ? WebResult::Success : WebResult::ProtocolError;
}

}  // namespace

WebResponse Internet::Get(const WebRequest& request) {
  if (!MayReach(HostOf(request.url))) return {WebResult::ConnectionError};
  const auto handle = Scoped(curl_easy_init(), curl_easy_cleanup);
  CURL* curl = handle.get();
  if (!curl) return {WebResult::ConnectionError};

  WebResponse response;
  // Curl keeps only a pointer to this list, so it must live until the transfer is over.
  const auto accept = Scoped(curl_slist_append(nullptr, ("Accept: " + request.accept).c_str()), curl_slist_free_all);
  if (!request.accept.empty()) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, accept.get());
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // The first address may be plain http, but a redirection may lead only to https.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirections);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
  // Keeps curl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, TakeBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);

  // The headers can be read only after the transfer. When it fails, the body may still hold the
  // part that arrived.
  response.result = ResultOf(curl, curl_easy_perform(curl));
  response.headers = HeadersOf(curl);
  return response;
}

std::vector<std::string> Internet::Resolve(const std::string& name) {
  ExpectReachable(name);
  // Naming one socket type keeps getaddrinfo from listing an address once for each type.
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
  addrinfo* first = nullptr;
  if (const int error = getaddrinfo(name.c_str(), nullptr, &wanted, &first)) {
    throw std::runtime_error(name + ": " + gai_strerror(error));
  }
  const auto found = Scoped(first, freeaddrinfo);

  std::vector<std::string> addresses;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr, text.data(), text.size());
    addresses.emplace_back(text.data());
  }
  return addresses;
}

std::string Internet::Exchange(const std::string& address, int port, std::string_view datagram,
                               int timeoutMilliseconds) {
  ExpectReachable(address);
  sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port)};
  if (inet_pton(AF_INET, address.c_str(), &peer.sin_addr) != 1) throw std::runtime_error(address + " is no address");

  // A connected socket takes answers from its peer alone.
  const Descriptor link(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  pollfd waiting{.fd = link.Get(), .events = POLLIN};
  // The chain stops at the first step that fails, and all such failures end in the same exception
  // as a timeout.
  const bool answered = link && connect(link.Get(), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 &&
                        send(link.Get(), datagram.data(), datagram.size(), 0) >= 0 &&
                        poll(&waiting, 1, timeoutMilliseconds) > 0;
  std::array<char, 2048> answer;
  // Poll can report a datagram that the system then discards, and without MSG_DONTWAIT the call
  // could block past the timeout. Anything beyond 2048 bytes is cut off.
  const ssize_t size = answered ? recv(link.Get(), answer.data(), answer.size(), MSG_DONTWAIT) : -1;
  // An empty datagram has size 0 and counts as an answer.
  if (size < 0) throw std::runtime_error(address + " did not answer");
  return {answer.data(), static_cast<std::size_t>(size)};
}

std::string Internet::HostName() const {
  std::array<char, HOST_NAME_MAX + 1> name{};
  // The last byte stays zero, because a name that is cut short may come without its end.
  gethostname(name.data(), name.size() - 1);
  return name.data();
}

void Internet::ExpectReachable(const std::string& host) const {
  if (!MayReach(host)) throw std::runtime_error(host + " is out of reach");
}

}  // namespace host
