/*
 * Runs one command from the command line, with results on stdout and messages on stderr. The exit
 * code is 0 on success, 1 after a complaint or an exception, and 2 when the arguments fit no
 * command.
 */
#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "csv2record/Csv2Record.h"

using namespace TovixUlts::Csv2RecordTools;

namespace {

constexpr std::string_view kUsage =
    "usage: csv2record code FILE.csv          the C++ record for a sheet\n"
    "       csv2record json FILE.csv          its rows\n"
    "       csv2record fetch LINK [ORIGIN]    the CSV of a sheet that anyone may view\n";

// Some platforms let a directory be opened as a file, hence the second test. Binary mode keeps
// line endings as they are in the file.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file || std::filesystem::is_directory(path)) throw std::runtime_error(path + ": cannot be read");
  return {std::istreambuf_iterator<char>(file), {}};
}

std::string Fetch(const std::string& link, const std::string& origin) {
  CompleteHandle handle;
  // The routine reports through the handle, so the result is read only once Step() has returned
  // false.
  Routine download = Csv2Record::Await_GGs_GetCsvText(link, handle, origin);
  while (download.Step()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (handle.Result == platform::WebResult::Success) return handle.Output;
  throw std::runtime_error(fmt::format("The download failed: {}", NameOf(handle.Result)));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  int exitCode = 0;
  // Also serves as the log of CsvToJson, so a sheet with one bad cell still prints its records but
  // exits with 1.
  const auto complain = [&exitCode](const std::string& line) {
    fmt::print(stderr, "{}\n", line);
    exitCode = 1;
  };
  try {
    if (command == "code" && argc == 3) {
      fmt::print("{}\r\n", Csv2Record::GenerateCodeCsv(ReadFile(argv[2])));
    } else if (command == "json" && argc == 3) {
      fmt::print("{}\n", Csv2Record::CsvToJson(ReadFile(argv[2]), complain));
    } else if (command == "fetch" && (argc == 3 || argc == 4)) {
      // No newline is added, so the output is just the text that was fetched.
      fmt::print("{}", Fetch(argv[2], argc == 4 ? argv[3] : Csv2Record::kDefaultOrigin));
    } else if (command == "--help") {
      fmt::print("{}", kUsage);
    } else {
      fmt::print(stderr, "{}", kUsage);
      return 2;
    }
    // Output is buffered, so a full disk may show only when it is flushed.
    if (std::fflush(stdout) != 0) complain("The output could not be written");
  } catch (const std::exception& error) {
    complain(error.what());
  }
  return exitCode;
}
