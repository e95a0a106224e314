/*
 * Feeds each kept input file to the reader its folder is named after, and fails if Feed lets an
 * exception out.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/Readers.h"

namespace {

using std::filesystem::directory_iterator;

TEST(Fuzz, TheReadersSurviveEveryKeptCase) {
  Readers readers;
  for (const auto& folder : directory_iterator(FUZZ_CASES_DIR)) {
    for (const auto& file : directory_iterator(folder)) {
      EXPECT_NO_THROW(readers.Feed(folder.path().filename().string(), ReadWholeFile(file.path()))) << file.path();
    }
  }
}

}  // namespace
