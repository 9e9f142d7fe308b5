// tinsel-artwork: draws the built-in pictures, and contact sheets for looking them over.

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "artwork/output/contact_sheet.h"
#include "artwork/output/png.h"
#include "artwork/picture.h"

namespace tinsel::art {
namespace {

struct Options {
  // An empty `out` or `sheets` means that kind of output is skipped; main insists on at least one
  // of them.
  std::filesystem::path out;
  std::filesystem::path sheets;
  std::vector<std::string> only;
  int cellSize = 300;
  int columns = 6;
};

using Cells = std::vector<std::optional<Surface>>;

bool IsWanted(const Picture& picture, const Options& options) {
  // A word must equal the kind in full but may match any part of the path. With no words, every
  // picture is wanted.
  return options.only.empty() || std::ranges::any_of(options.only, [&](const std::string& word) {
           return picture.kind == word || picture.path.find(word) != std::string::npos;
         });
}

/// Draws the pictures on all cores; false if any failed.
bool DrawAll(const Pictures& pictures, const Options& options, Cells& cells) {
  std::atomic<size_t> next = 0;
  std::atomic<bool> succeeded = true;
  const auto work = [&] {
    // The atomic counter hands each index to one worker, and a worker writes just the cell of that
    // index, so no lock is needed. `cells` must already be as long as `pictures`.
    for (size_t i = next++; i < pictures.size(); i = next++) {
      const Picture& picture = pictures[i];
      try {
        Surface drawn(picture.width, picture.height);
        drawn.Draw(picture.draw);
        if (!options.out.empty()) WritePng(drawn, picture.output, options.out / (picture.path + ".png"));
        if (!options.sheets.empty()) cells[i] = SheetCell(picture, drawn, options.cellSize);
      } catch (const std::exception& error) {
        // An exception leaving a thread would end the program. Caught here, it costs one picture
        // and the worker goes on to the next.
        fmt::print(stderr, "{}: {}\n", picture.path, error.what());
        succeeded = false;
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, so at least one worker is
  // started.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) worker = std::jthread(work);
  // Destroying the threads joins them. Without this, the result would be read while pictures were
  // still being drawn.
  workers.clear();
  return succeeded;
}

void WriteSheets(const Pictures& pictures, const Cells& cells, const Options& options) {
  std::map<std::string, std::vector<const Surface*>> kinds;
  for (size_t i = 0; i < pictures.size(); ++i) {
    // A cell is empty if its picture failed or no sheets were asked for; in the latter case no
    // kinds are collected and nothing is written. The pointers lead into `cells`, which outlives
    // them.
    if (cells[i]) kinds[pictures[i].kind].push_back(&*cells[i]);
  }
  for (const auto& [kind, ofKind] : kinds) {
    WritePng(ContactSheet(ofKind, options.columns), Output::Colour, options.sheets / (kind + ".png"));
  }
}

int Run(const Options& options) try {
  Pictures pictures = AllPictures();
  std::erase_if(pictures, [&](const Picture& picture) { return !IsWanted(picture, options); });
  // Sized after the filtering, so that cell i belongs to picture i.
  Cells cells(pictures.size());
  const bool succeeded = DrawAll(pictures, options, cells);
  // Sheets are written even after a failure, from the pictures that did succeed; the exit code
  // still reports it.
  WriteSheets(pictures, cells, options);
  return succeeded ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}

}  // namespace
}  // namespace tinsel::art

int main(int argc, char** argv) {
  tinsel::art::Options options;
  CLI::App app("Draws Tinsel's built-in pictures.");
  CLI::App* targets = app.add_option_group("Where to write")->require_option();
  targets->add_option("--out", options.out, "The resources folder to draw into");
  targets->add_option("--sheets", options.sheets, "A folder for one contact sheet of each kind");
  app.add_option("--only", options.only, "Only these kinds, and pictures with one of these in their path");
  app.add_option("--cell", options.cellSize, "The size of a picture on a contact sheet")->check(CLI::PositiveNumber);
  app.add_option("--columns", options.columns, "Pictures in a row of a contact sheet")->check(CLI::PositiveNumber);
  // Returns from main by itself after a bad argument or a request for help.
  CLI11_PARSE(app, argc, argv);
  return tinsel::art::Run(options);
}
