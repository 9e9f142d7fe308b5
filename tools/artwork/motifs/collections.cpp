/*
 * Gathers motifs into ready-made lists for filling areas with related things. Functions that need
 * just a pen are listed by name, while With fixes the further arguments of the others. Each call
 * builds its list afresh.
 */
#include "artwork/motifs/collections.h"

#include "artwork/figures/pose.h"
#include "artwork/kit/trim.h"
#include "artwork/motifs/decorations.h"
#include "artwork/motifs/greenery.h"
#include "artwork/motifs/parcels.h"
#include "artwork/motifs/party.h"
#include "artwork/motifs/props.h"
#include "artwork/motifs/sweets.h"
#include "artwork/motifs/toys.h"
#include "artwork/motifs/trees.h"

namespace tinsel::art {

Motifs AllBaubles() {
  // A function used as a value loses its default arguments, so even a bauble with its usual
  // pattern needs With. Neighbours in the list always differ in shape.
  return {With(RoundBauble),
          With(OnionBauble),
          With(RoundBauble, Zigzags(kCream, 22)),
          With(DropBauble),
          With(RoundBauble, Badge(Snowflake)),
          With(OnionBauble, Stripes(kGold, 20)),
          With(RoundBauble, Scales(kGold, 40)),
          With(DropBauble, Dots(kCream, 34)),
          With(RoundBauble, Badge(With(Rosette, 8, Petal::Round))),
          With(OnionBauble, Checks(kLilac, 28, 45)),
          With(RoundBauble, Banded({Trim::Beads, Trim::Teeth, Trim::Hearts}))};
}

Motifs AllToys() {
  // Placed fits toys into the common radius: Engine moves up 14 and shrinks to 0.9, ToyCar moves
  // up 36.
  return {RockingHorse,
          Nutcracker,
          Robot,
          Placed(Engine, 0, -14, 0.9),
          JackInTheBox,
          With(NestingDoll),
          SpinningTop,
          Aeroplane,
          Drum,
          Ball,
          Sailboat,
          Placed(ToyCar, 0, -36),
          Trumpet,
          With(ToyBlock, 'B'),
          With(LittleGift, 1)};
}

Motifs AllSweets() {
  return {Pudding,     Cupcake,     Lollipop,     StarBiscuit, With(Cocoa), CandyCane,
          OrangeSlice, TreeBiscuit, WrappedSweet, MincePie,    Peppermint};
}

// Poinsettia is listed twice, so a caller that steps through the list evenly draws it twice as
// often.
Motifs AllGreenery() { return {Poinsettia, PineCone, Holly, FirSprig, Mistletoe, Poinsettia, BerrySprig, HollyLeaf}; }

// Trumpet is also among the toys, so joining both lists repeats it.
Motifs AllPartyThings() {
  return {AlarmClock,   With(PartyHat), With(Firework, 0), Bottle,     PartyMask,         With(PartyBalloon),
          With(Rocket), Flute,          Horseshoe,         MirrorBall, With(Firework, 3), Popper,
          Clover,       Trumpet,        Hourglass};
}

Motifs AllChristmasThings() {
  return {LittleTree,      With(Stocking), With(RoundBauble), Pudding,      With(FancyBell),  With(LittleGift, 0),
          Candle,          Poinsettia,     With(Mitten),      RockingHorse, With(Crystal, 1), With(Cracker),
          With(BobbleHat), StarBiscuit,    CandleLantern,     Drum,         With(Cocoa),      With(OnionBauble),
          With(Skate),     Lollipop,       JingleBell};
}

// Star and Heart get their colours here.
Motifs Twinkles() { return {With(Star, kGold), With(Heart, kRed), Snowflake, Sparkle}; }

}  // namespace tinsel::art
