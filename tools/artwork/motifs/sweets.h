#pragma once

#include "artwork/kit/ornament.h"

// Things to eat and drink. Each is centred on the origin and fits a radius of about 100, with its foot at y = 90.

namespace tinsel::art {

void Pudding(Pen pen);
void Cupcake(Pen pen);
void Lollipop(Pen pen);
void Peppermint(Pen pen);
void WrappedSweet(Pen pen);
void Cocoa(Pen pen, const Ornament& ornament = {});
void StarBiscuit(Pen pen);
void TreeBiscuit(Pen pen);
void MincePie(Pen pen);
void OrangeSlice(Pen pen);
/// Three tiers on a stand; the top is at y = -70.
void TieredCake(Pen pen);

}  // namespace tinsel::art
