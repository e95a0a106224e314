/*
 * Runs a driver that reads commands from standard input, one a line, and answers each on standard
 * output until the input ends.
 */
#include <iostream>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "content/Content.h"
#include "host/common/FolderLock.h"
#include "support/Driver.h"

int main(int argc, char** argv) {
  app::Replay replay;
  return app::RunCommand(argc, argv, content::MakeCatalog(), &replay, [&replay](app::Options options) {
    // Declared before the driver, so the lock is released only after the driver is gone.
    std::optional<host::FolderLock> lock;
    if (!options.dataFolder.empty()) lock.emplace(options.dataFolder);

    Driver driver(std::move(options), replay.seed);
    if (replay.now) driver.Device().clock.Set(*replay.now);
    driver.Launch();
    // std::endl flushes each answer, so a caller at the other end of a pipe can wait for it before
    // sending the next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << driver.Execute(line) << std::endl;
  });
}
