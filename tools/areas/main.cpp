/*
 * Counts the areas of PNG pages on several threads, then either prints the counts or writes them
 * as a serialized table. The table is made anew when a stamp, which describes this program and the
 * pages, no longer matches. Errors travel as exceptions from the workers up to main, which prints
 * them and returns 1; wrong usage returns 2.
 */
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include <fmt/core.h>

#include "canvas/area_counts.h"
#include "canvas/fill/area_count.h"
#include "platform/storage/image_codec.h"
#include "platform/storage/nrbf/serializer.h"

namespace tinsel {
namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    "usage: tinsel-areas FILE.png...                 prints the number of areas of each library page\n"
    "       tinsel-areas --table FOLDER TABLE STAMP  writes the app's table of a folder of pages, if STAMP is stale\n";

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("can't be read");
  return (std::ostringstream() << in.rdbuf()).str();
}

// The flush comes before the test of the stream, so that a write that fails late, as on a full
// disk, is noticed too.
void Write(const fs::path& file, std::string_view content) {
  if (!(std::ofstream(file, std::ios::binary) << content << std::flush))
    throw std::runtime_error(fmt::format("{}: can't be written", file.string()));
}

// Adds the path to the error, as neither Read nor the decoder is told which page it is.
int Count(const fs::path& page) {
  try {
    return CountAreasOfPicture(DecodeImage(AsBytes(Read(page))), false);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", page.string(), error.what()));
  }
}

// The workers draw indices from one shared counter. Each index goes to one worker, which writes
// that element alone, so the counts need no lock and keep the order of the pages.
std::vector<int> CountInParallel(const std::vector<fs::path>& pages) {
  std::vector<int> counts(pages.size());
  std::atomic<std::size_t> next = 0;
  // hardware_concurrency may answer 0, and without a worker the counts would all stay 0.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t i; (i = next++) < pages.size();) counts[i] = Count(pages[i]);
    });
  }
  // get() rethrows what a worker threw. The other futures then wait for their threads as they are
  // destroyed, which happens before counts and next go, since workers is declared after them.
  for (auto& worker : workers) worker.get();
  return counts;
}

std::string Describe(const fs::path& file) {
  return fmt::format("{} {} {}\n", file.filename().string(), fs::file_size(file),
                     fs::last_write_time(file).time_since_epoch().count());
}

void UpdateTable(const fs::path& folder, const fs::path& tableFile, const fs::path& stampFile) {
  std::vector<fs::path> pages;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".png") pages.push_back(entry.path());
  }
  // A directory is listed in no fixed order, and the stamp is compared as text.
  std::ranges::sort(pages);

  // The running executable is part of the stamp, so a rebuilt tool counts again even if no page
  // has changed.
  std::string stamp = Describe("/proc/self/exe");
  for (const fs::path& page : pages) stamp += Describe(page);
  if (fs::exists(tableFile) && fs::exists(stampFile) && Read(stampFile) == stamp) return;

  const std::vector<int> counts = CountInParallel(pages);
  AreaCounts table;
  for (std::size_t i = 0; i < pages.size(); ++i) table[pages[i].stem().string()] = counts[i];
  // The old stamp goes first and the new one comes last. If the run breaks off in between, no
  // stamp vouches for a half-written table, and the next run starts over.
  fs::remove(stampFile);
  Write(tableFile, AsText(Serialize(table)));
  Write(stampFile, stamp);
}

int Run(const std::vector<fs::path>& arguments) {
  if (arguments.size() == 4 && arguments[0] == "--table") {
    UpdateTable(arguments[1], arguments[2], arguments[3]);
  } else if (!arguments.empty() && !arguments[0].string().starts_with("--")) {
    const std::vector<int> counts = CountInParallel(arguments);
    for (std::size_t i = 0; i < counts.size(); ++i) fmt::print("{} {}\n", arguments[i].string(), counts[i]);
  } else {
    fmt::print(stderr, kUsage);
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace tinsel

int main(int argc, char** argv) {
  try {
    return tinsel::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "tinsel-areas: {}\n", error.what());
    return 1;
  }
}
