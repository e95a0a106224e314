/*
 * Fetches a sheet as CSV through libcurl without holding up the caller. The routine builds the
 * export address from the id in the link and keeps a Request in its own frame. Each step polls
 * that request once, and when it has ended its result and body move into the caller's handle.
 */
#include <curl/curl.h>

#include "csv2record/Csv2Record.h"
#include "foundation/text/UrlEscaped.h"

using platform::WebResult;

namespace TovixUlts::Csv2RecordTools {
namespace {

constexpr long kTimeoutSeconds = 10'000;
constexpr long kMostRedirections = 5;
constexpr std::size_t kLongestSheet = 64 << 20;

/// A GET that goes on only when it is polled, and can be dropped at any moment. The game's own network blocks.
class Request {
 public:
  explicit Request(const std::string& url) {
    curl_easy_setopt(_transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(_transfer, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(_transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(_transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_transfer, CURLOPT_MAXREDIRS, kMostRedirections);
    curl_easy_setopt(_transfer, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(_transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_transfer, CURLOPT_WRITEFUNCTION, TakeBody);
    curl_easy_setopt(_transfer, CURLOPT_WRITEDATA, &body);
    // With the result already set, the first Poll returns true and the routine ends in the
    // ordinary way.
    if (curl_multi_add_handle(_driver, _transfer) != CURLM_OK) result = WebResult::ConnectionError;
  }
  // libcurl holds the address of body, so a Request must stay where it was made.
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;
  ~Request() {
    // The transfer leaves the driver before either is freed. This also runs when the routine is
    // dropped halfway.
    curl_multi_remove_handle(_driver, _transfer);
    curl_easy_cleanup(_transfer);
    curl_multi_cleanup(_driver);
  }

  WebResult result = WebResult::InProgress;
  std::string body;

  /// True once there is a result.
  bool Poll() {
    int count = 0;
    if (curl_multi_perform(_driver, &count) != CURLM_OK) result = WebResult::ConnectionError;
    // There is one transfer, so at most one message is waiting. The count is needed only by the
    // calls.
    if (const CURLMsg* ended = curl_multi_info_read(_driver, &count)) result = ResultOf(ended->data.result);
    return result != WebResult::InProgress;
  }

 private:
  static std::size_t TakeBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
    auto& text = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which ResultOf
    // reports as DataProcessingError.
    if (text.size() + count > kLongestSheet) return 0;
    text.append(bytes, count);
    return count;
  }

  WebResult ResultOf(CURLcode code) const {
    if (code == CURLE_WRITE_ERROR) return WebResult::DataProcessingError;
    if (code != CURLE_OK) return WebResult::ConnectionError;
    // CURLE_OK says only that an answer came. A 404 gets this far too, and its status makes it a
    // ProtocolError.
    long status = 0;
    curl_easy_getinfo(_transfer, CURLINFO_RESPONSE_CODE, &status);
    return status < 300 ? WebResult::Success : WebResult::ProtocolError;
  }

  CURL* _transfer = curl_easy_init();
  CURLM* _driver = curl_multi_init();
};

}  // namespace

// A link that holds "/spreadsheets/d/abc/edit" gives "abc".
std::string Csv2Record::ExtractGoogleSheetId(std::string_view url) {
  constexpr std::string_view kMarker = "/spreadsheets/d/";
  const std::size_t marker = url.find(kMarker);
  if (marker == std::string_view::npos) return "";
  url.remove_prefix(marker + kMarker.size());
  return std::string(url.substr(0, url.find('/')));
}

// The strings are taken by value because the routine runs on after the call that made it has
// returned.
Routine Csv2Record::Await_GGs_GetCsvText(std::string linkCsvGgSheetPublic, CompleteHandle& handle, std::string origin) {
  Request request(fmt::format("{}/spreadsheets/d/{}/export?format=csv", origin,
                              UrlEscaped(ExtractGoogleSheetId(linkCsvGgSheetPublic))));
  // Not NextFrame: stepped by hand, the routine sees no frames pass.
  co_await Until([&request] { return request.Poll(); });
  // The handle is untouched until here. The body is handed over after a failure too, so Result
  // must be looked at before Output.
  handle.Result = request.result;
  handle.Output = std::move(request.body);
  Log::Info("webRequest: {}", NameOf(handle.Result));
}

}  // namespace TovixUlts::Csv2RecordTools
