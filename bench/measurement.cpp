/*
 * Keeps the list of benchmarks and times work as medians, with the GPU's share included.
 * SecondsOfQ times a fixed drawing job, whose duration serves as the unit for other figures.
 */
#include "measurement.h"

#include "platform/core/clock.h"
#include "platform/gfx/batch.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/texture.h"
#include "platform/storage/data_folder.h"

namespace tinsel {

Measurement::Measurement(std::string name, std::function<void(Figures&)> run, bool onlyByName)
    : name(std::move(name)), run(std::move(run)), onlyByName(onlyByName) {
  All().push_back(this);
}

// The list is made on first use, because measurements in other files register during static
// initialisation, whose order across files is not fixed.
std::vector<const Measurement*>& Measurement::All() {
  static std::vector<const Measurement*> all;
  return all;
}

double SecondsOf(const std::function<void()>& work) {
  const SystemClock clock;
  // Work queued earlier must finish before the clock is read, or it would count towards this time.
  Graphics::WaitForGpu();
  const double start = clock.Seconds();
  work();
  Graphics::WaitForGpu();
  return clock.Seconds() - start;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  // An even count gives the upper middle value, the third of four; an empty list throws.
  return values.at(values.size() / 2);
}

double MedianSeconds(int repeats, const std::function<void()>& work, const std::function<void()>& prepare) {
  std::vector<double> times;
  for (int i = 0; i < repeats; ++i) {
    if (prepare) prepare();
    times.push_back(SecondsOf(work));
  }
  return Median(std::move(times));
}

double SecondsOfQ() {
  DataFolder::WaitForWrites();  // A busy writer would lengthen Q, and so flatter every figure.
  const Rect screen{0, 0, 1080, 1920};
  const TexturePtr target = Texture::Create(1080, 1920);
  const Paint paint{Texture::Create(Bitmap::Filled(1024, 1024, TextureFormat::RGBA32, {200, 60, 70, 128}))};
  return MedianSeconds(51, [&] {
    Batch batch(target, screen);
    batch.Clear(kWhite);
    batch.DrawRect(paint, {}, screen);
  });
}

}  // namespace tinsel
