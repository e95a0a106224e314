/*
 * Builds the catalog, lets RunCommand read the options, then opens a desktop window and steps the
 * game until NextFrame has no more time to give.
 */
#include "app/CommandLine.h"
#include "app/Runtime.h"
#include "content/Content.h"
#include "host/desktop/DesktopHost.h"

int main(int argc, char** argv) {
  const Catalog catalog = content::MakeCatalog();
  return app::RunCommand(argc, argv, catalog, nullptr, [&catalog](const app::Options& options) {
    // Asking for the default 1080 x 2340 looks the same as not asking, so keepSize is false then.
    host::DesktopHost desktop({.dataFolder = options.dataFolder,
                               .size = options.size,
                               .verbose = options.verbose,
                               .keepSize = options.size != app::Options().size});
    app::Runtime game(desktop, catalog, options);
    game.Start(options.scene);
    while (const std::optional<double> seconds = desktop.NextFrame()) {
      game.Update(*seconds);
      if (desktop.IsVisible()) game.Draw();
    }
  });
}
