/*
 * Blocks the queue of changes with a promise and slow jobs, and checks that changes to a file land
 * in order and are all written before the queue is destroyed.
 */
#include <gtest/gtest.h>

#include <future>

#include "host/desktop/WriteBehindFiles.h"
#include "support/TemporaryFolder.h"

namespace {

TEST(WriteBehindThreads, ASlowDiskHoldsUpNobodyAndChangesNothingButTheTime) {
  const TemporaryFolder folder;
  const std::string coins = folder.Path() + "/coins", receipt = folder.Path() + "/receipt";
  host::DiskFiles disk(folder.Path(), host::DiskFiles::Flush::Never);
  {
    host::WriteBehindFiles files(folder.Path());
    const auto saveSlowly = [&](const char* bytes) {
      files.ChangeSoon(coins, [&files, &coins, bytes] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        files.Write(coins, bytes);
      });
    };

    std::promise<void> diskWakes;
    // Holds the queue until the promise is kept, so "1" and "2" are surely still waiting when the
    // receipt is read.
    files.ChangeSoon(coins, [asleep = diskWakes.get_future().share()] { asleep.wait(); });
    saveSlowly("1");
    saveSlowly("2");
    EXPECT_EQ(files.Read(receipt), std::nullopt) << "another file need not wait";
    diskWakes.set_value();
    EXPECT_EQ(files.Read(coins), "2");

    saveSlowly("3");
    files.Write(receipt, "delivered");
    // Reads past the queue, straight from the disk.
    EXPECT_EQ(disk.Read(coins), "3") << "a later write must not overtake";
    saveSlowly("4");
  }
  EXPECT_EQ(disk.Read(coins), "4") << "quitting loses nothing";
}

}  // namespace
