/*
 * Lists the favourites and the Christmas stamps as tables of names and motifs. Nothing is drawn
 * while a list is built: each entry holds a callable that AddStamps wraps in a picture and that
 * runs when the picture is rendered. A drawing function that needs just a pen is listed as it is,
 * while With or a lambda supplies further arguments. DrawFitted later measures, scales and centres
 * the result, so the entries need not agree in size or position.
 */
#include "artwork/pages/figures/stage.h"
#include "artwork/stamps/stamps.h"

namespace tinsel::art {
namespace {

// The motif runs after this has returned and copies the two pointers, not the text, so pass string
// literals or other strings that outlive it.
Motif Words(const char* upper, const char* lower) {
  return [=](Pen pen) {
    // The cream ground goes first, or it would hide the lettering.
    pen.Shape(Fluffy(Oval(0, 0, 250, 170), 66), kCream);
    Lettering(pen.At(0, -66), upper, 340, 90, {Face::Script, kRed});
    Lettering(pen.At(0, 50), lower, 420, 90, {Face::Script, kGreen});
  };
}

}  // namespace

// The number in a name is written out, not taken from the entry's position. Moving an entry
// changes its place in the sheet but keeps its name, and a new entry needs a number not yet in
// use.
std::vector<Stamp> CommonStamps() {
  return {
      {"common_sheet_0", With(SantaHead, {.mood = Laugh})},
      {"common_sheet_1", With(FirTree, Fir::Trimmed)},
      {"common_sheet_2", With(Snowman, {.left = Wave, .right = Wave})},
      {"common_sheet_3", With(DeerHead)},
      {"common_sheet_4", With(Parcel, 0)},
      {"common_sheet_5", With(Star, kGold)},
      {"common_sheet_6", Snowflake},
      {"common_sheet_7", [](Pen pen) { Bauble(pen, kRed, Stars(kGold, 66)); }},
      {"common_sheet_8", CandyCane},
      {"common_sheet_9", With(Bow, kRed)},
      {"common_sheet_10", Holly},
      {"common_sheet_11", With(Bell, kGold)},
      {"common_sheet_12", With(Gingerbread, {.right = Wave})},
      {"common_sheet_13", [](Pen pen) { Headwear(pen, Hat::Santa); }},
      {"common_sheet_14", With(Stocking, Stripes(kWhite, 26))},
      {"common_sheet_15", With(Penguin, {.right = Wave, .hat = Hat::Santa})},
      {"common_sheet_16", FirWreath},
  };
}

// The part before the first underscore groups the stamps, and the list is alphabetical by name,
// both between groups and within them. For the chimney and the sleigh, Santa is passed in as a
// motif already shifted and shrunk by Placed, for instance down 150 and to 0.9 of his size. In the
// braces, fields must keep the order in which their struct declares them, so .right comes before
// .legs and .legs before .hat.
std::vector<Stamp> ChristmasStamps() {
  return {
      {"character_angel", With(Angel, {.left = Pray, .right = Pray})},
      {"character_elf", With(Elf, {.left = Cheer, .right = Cheer, .legs = Legs::Leap, .mood = Laugh})},
      {"character_elf_face", With(ElfHead, {.mood = Wink})},
      {"character_gnome", With(Gnome)},
      {"character_mrs_claus", With(MrsClaus, {.right = Wave})},
      {"character_santa", With(Santa, {.right = Wave})},
      {"character_santa_chimney",
       [](Pen pen) { Chimney(pen, Placed(With(Santa, {.left = Cheer, .right = Cheer}), 0, 150, 0.9)); }},
      {"character_santa_sleigh", [](Pen pen) { Sleigh(pen, Placed(With(Santa, {.right = Wave}), 0, 10, 0.85)); }},
      {"character_snowman_face", With(SnowmanHead, {.mood = Laugh})},
      {"creature_cat", With(Cat, {.legs = Legs::Sit, .hat = Hat::Santa})},
      {"creature_donkey", With(Donkey)},
      {"creature_dove", Dove},
      {"creature_fox", With(Fox, {.legs = Legs::Sit, .hugs = Present})},
      {"creature_mouse", With(Mouse, {.left = Wave})},
      {"creature_owl", With(Owl, {.hat = Hat::Santa})},
      {"creature_polar_bear", With(PolarBear, {.right = Wave, .legs = Legs::Skate, .hat = Hat::Bobble})},
      {"creature_puppy", With(Puppy, {.legs = Legs::Sit, .mood = Laugh})},
      {"creature_rabbit", With(Rabbit, {.hugs = With(Heart, kRed)})},
      {"creature_reindeer", [](Pen pen) { Reindeer(pen, Gait::Fly); }},
      {"creature_robin", With(Robin, {.hat = Hat::Santa})},
      {"creature_sheep", With(Sheep)},
      {"creature_teddy", With(Teddy, {.right = Wave, .legs = Legs::Sit})},
      {"decoration_candle", Candle},
      {"decoration_cracker", With(Cracker, Stripes(kWhite, 16, 60))},
      {"decoration_drop", With(DropBauble, Zigzags(kGold, 20))},
      {"decoration_jingle_bell", JingleBell},
      {"decoration_lantern", CandleLantern},
      {"decoration_mistletoe", Mistletoe},
      {"decoration_onion", With(OnionBauble, Dots(kGold, 36))},
      {"decoration_pine_cone", PineCone},
      {"decoration_poinsettia", Poinsettia},
      {"dress_bobble_hat", [](Pen pen) { Headwear(pen, Hat::Bobble); }},
      {"dress_crown", [](Pen pen) { Headwear(pen, Hat::Crown); }},
      {"dress_elf_hat", [](Pen pen) { Headwear(pen, Hat::Elf); }},
      {"dress_jumper", With(Jumper, Knit(kCream, kGreen, 30))},
      {"dress_mitten", With(Mitten, Hearts(kWhite, 44))},
      {"dress_scarf", With(Scarf, kRed)},
      {"dress_top_hat", [](Pen pen) { Headwear(pen, Hat::Top); }},
      {"gift_heap", Parcels},
      {"gift_letter", Envelope},
      {"gift_sack", With(Sack)},
      {"place_cottage", [](Pen pen) { Cottage(pen); }},
      {"place_igloo", Igloo},
      {"place_snowy_fir", With(FirTree, Fir::Snowy)},
      {"sky_cloud", Cloud},
      {"sky_guiding_star", GuidingStar},
      {"sky_moon", Moon},
      {"sweet_biscuit", TreeBiscuit},
      {"sweet_cocoa", With(Cocoa, Hearts(kWhite, 50))},
      {"sweet_cupcake", Cupcake},
      {"sweet_lollipop", Lollipop},
      {"sweet_pudding", Pudding},
      {"sweet_wrapped", WrappedSweet},
      {"toy_drum", Drum},
      {"toy_engine", Engine},
      {"toy_nutcracker", Nutcracker},
      {"toy_robot", Robot},
      {"toy_rocking_horse", RockingHorse},
      {"words_happy_new_year", Words("Happy", "New Year")},
      {"words_merry_christmas", Words("Merry", "Christmas")},
  };
}

}  // namespace tinsel::art
