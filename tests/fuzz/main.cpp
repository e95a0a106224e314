/*
 * Hands the fuzzer's bytes to the one reader named by the CUSHION_READER environment variable,
 * using a single Readers for the whole process.
 */
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* reader = std::getenv("CUSHION_READER");
  if (reader == nullptr) throw std::invalid_argument("Set CUSHION_READER to the name of a folder in tests/fuzz/cases");
  static Readers readers;
  readers.Feed(reader, std::string(data, data + size));
  return 0;
}
