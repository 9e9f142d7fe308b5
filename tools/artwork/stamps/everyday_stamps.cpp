/*
 * Draws the flower, heart and smiley stamps, each series from one function and an index, and a
 * bunch of balloons. addSeries turns the indices into named stamps, and a motif looks its variant
 * up when it is drawn. Row order in the tables therefore decides both picture and name: row 0 of
 * kBlooms is "General stamps_flowers_1".
 */
#include "artwork/figures/face.h"
#include "artwork/kit/trim.h"
#include "artwork/motifs/props.h"
#include "artwork/stamps/stamps.h"

namespace tinsel::art {
namespace {

struct Bloom {
  int petals;
  const char* petal;  ///< The right half of one that points upwards.
  Colour outer, inner, eye;
  bool onStem = false;
};

constexpr const char* kSlim = "0,-100 15,-76 6,-10!";
constexpr const char* kRound = "0,-100 38,-66 10,-10!";
constexpr const char* kPointed = "0,-100! 24,-56 8,-10!";
constexpr const char* kNotched = "0,-84! 24,-100 42,-68 8,-10!";

// Add new rows at the end: a row put in earlier would give the later flowers another number, and
// saved work finds stamps by name.
constexpr Bloom kBlooms[] = {
    {14, kSlim, kWhite, kWhite, kGold},      {5, kNotched, kPink, kWhite, kYellow},
    {12, kPointed, kGold, kOrange, kBrown},  {5, kRound, kSky, kBlue, kYellow},
    {6, kPointed, kRed, kWine, kGold, true}, {8, kRound, kPurple, kLilac, kYellow},
    {12, kSlim, kPink, kPink, kGold, true},  {4, kNotched, kRed, kRed, kNavy},
    {8, kPointed, kTeal, kMint, kCream},     {6, kRound, kOrange, kYellow, kRed, true},
    {16, kSlim, kLilac, kPurple, kGold},     {5, kRound, kYellow, kYellow, kOrange, true},
};

void Flower(Pen pen, const Bloom& bloom) {
  if (bloom.onStem) {
    for (Pen side : pen.BothSides()) side.Shape(LeafShape({0, 196}, {88, 116}, 44), kGreen);
    pen.Shape(Tube(Segment({0, 0}, {0, 214}), 14), kGreen);
  }
  const Path petal = Twin(bloom.petal);
  // Radius 0 keeps the petals rooted at the centre and turns them about it. With 5 petals the step
  // is 72 degrees, and the 0.5 below turns the inner ring by 36, into the gaps.
  Around(pen, bloom.petals, 0, [&](Pen at) { at.Shape(petal, bloom.outer); });
  if (bloom.inner != bloom.outer)
    Around(
        pen, bloom.petals, 0, [&](Pen at) { at.Shape(petal.At(0, 0, 0.66), bloom.inner); }, 0.5);
  // The eye comes last and hides the petals' inner ends, which lie within its radius of 25.
  pen.Shape(Circle(0, 0, 25), bloom.eye);
}

void HeartStamp(Pen pen, int kind) {
  const Path heart = HeartShape(0, 0, 100);
  if (kind == 0)
    return pen.Shape(heart, kRed, [](Pen inside, Box) { inside.Fill(Oval(-54, -44, 22, 12, -40), kPink); });
  if (kind == 1) return pen.Shape(heart, kPink, Dots(kWhite, 40));
  if (kind == 2) return pen.Shape(heart, kPurple, Stripes(kLilac, 18, -35));
  // Whatever kind is left, which is 3 from EverydayStamps, gets two hearts, the pink one in front.
  pen.Shape(heart.At(-36, -16, 0.9, -16), kRed);
  pen.Shape(heart.At(54, 36, 0.66, 18), kPink);
}

enum class Extra { None, HeartEyes, StarEyes, Sunglasses, SantaHat, Halo };

struct Expression {
  Mood mood;
  Extra extra = Extra::None;
};

constexpr Expression kExpressions[] = {
    {Mood::Smile},
    {Mood::Laugh},
    {Mood::Wink},
    {Mood::Laugh, Extra::HeartEyes},
    {Mood::Smile, Extra::Sunglasses},
    {Mood::Asleep},
    {Mood::Laugh, Extra::SantaHat},
    {Mood::Laugh, Extra::StarEyes},
    {Mood::Sing},
    {Mood::Asleep, Extra::Halo},
};

void Smiley(Pen pen, Expression expression) {
  pen.Shape(Circle(0, 0, 100), 0xffd54f);
  Eyes(pen.At(0, -14, 1.2), 30, expression.mood);
  Cheeks(pen.At(0, 24), 64);
  Mouth(pen.At(0, 30, 1.4), expression.mood);
  if (expression.extra == Extra::SantaHat) Headwear(pen.At(0, -68), Hat::Santa);
  if (expression.extra == Extra::Halo) pen.Shape(Oval(0, -104, 72, 22) + Oval(0, -105, 50, 9), kSky);
  // These extras go over the finished eyes. The sunglasses are one lens whose mirror image meets
  // it at x = 0.
  for (Pen side : pen.BothSides()) {
    if (expression.extra == Extra::HeartEyes) side.Shape(HeartShape(38, -20, 30), kRed);
    if (expression.extra == Extra::StarEyes) side.Shape(StarShape(38, -18, 34), kOrange);
    if (expression.extra == Extra::Sunglasses) side.Shape(Blob("0,-40! 92,-44! 78,-4 44,8 12,-10 0,-26!"), kNavy);
  }
}

void Balloons(Pen pen) {
  const std::pair<double, Colour> bunch[] = {{-24, kBlue}, {24, kGold}, {0, kRed}};
  for (const auto& [lean, colour] : bunch) {
    const Pen balloon = pen.Turned(lean).At(0, lean == 0 ? -290 : -240);
    // The string goes first and ends behind the balloon. The upright red balloon comes last in the
    // bunch, so it stands in front of the other two.
    pen.Turned(lean).Line(Polyline("0,0 0,-210"));
    balloon.Shape(Polygon("0,70 14,96 -14,96", 3), colour);
    balloon.Shape(Twin("0,-78 64,-18 40,52 0,80"), colour);
    balloon.Fill(Oval(-30, -36, 10, 20, 30), kWhite);
  }
  Bow(pen.At(0, 0, 0.45), kGreen);
}

}  // namespace

std::vector<Stamp> EverydayStamps() {
  std::vector<Stamp> stamps{{"balloons10-14", Balloons}};
  // The inner lambda copies draw and i, since both are gone by the time the stamp is drawn.
  const auto addSeries = [&](const std::string& series, size_t count, void (*draw)(Pen, size_t)) {
    for (size_t i = 0; i < count; ++i)
      stamps.push_back({"General stamps_" + series + "_" + std::to_string(i + 1), [=](Pen pen) { draw(pen, i); }});
  };
  addSeries("flowers", std::size(kBlooms), [](Pen pen, size_t i) { Flower(pen, kBlooms[i]); });
  addSeries("hearts", 4, [](Pen pen, size_t i) { HeartStamp(pen, static_cast<int>(i)); });
  addSeries("smileys", std::size(kExpressions), [](Pen pen, size_t i) { Smiley(pen, kExpressions[i]); });
  return stamps;
}

}  // namespace tinsel::art
