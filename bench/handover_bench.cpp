#include "bench_app.h"
#include "foundation/kellix_io.h"
#include "measurement.h"
#include "platform/storage/data_folder.h"

namespace tinsel {
namespace {

// How long the main thread is held by saving a full canvas, the copy of its pixels included.
const Measurement kHandover("handover", [](Figures& figures) {
  const BenchApp app([] {});
  const Bitmap picture = Bitmap::Filled(1128, 1566, TextureFormat::RGB24, {216, 67, 78, 255});
  figures["handover_q"] = MedianQ(
      15, [&] { KellixIO::SaveTextureBinary(picture, "picture.raw", true, 6); }, DataFolder::WaitForWrites);
});

}  // namespace
}  // namespace tinsel
