#pragma once

#include "artwork/kit/ornament.h"
#include "artwork/kit/trim.h"

// Christmas trees of many makes. Like `FirTree`, each stands on the origin and is 400 high and about 300 wide, with a
// star on top that reaches y = -445.

namespace tinsel::art {

/// A full tree with beads, baubles and candles.
void GrandTree(Pen pen);
/// A smooth cone.
void ConeTree(Pen pen, const Ornament& ornament);
/// One scalloped tier for each ornament, from the bottom up.
void TieredTree(Pen pen, const std::vector<Ornament>& tiers);
/// Rows of hanging petals.
void FeatherTree(Pen pen, int rows = 7);
/// A ribbon folded to and fro.
void RibbonTree(Pen pen);
/// A tall tree that leans over, with a bauble hanging from its tip.
void CurlyTree(Pen pen);
/// Boards nailed to a post.
void PlankTree(Pen pen);
/// Curling bare branches, hung with the motifs in turn.
void BranchTree(Pen pen, const std::vector<Motif>& hangings);
/// A pyramid of the motifs, taken in turn.
void StackedTree(Pen pen, int rows, const std::vector<Motif>& motifs);
/// A triangle made of triangles, patterned in turn.
void PatchworkTree(Pen pen, int rows, const std::vector<Ornament>& patterns);

/// A pot 70 high that stands on the origin.
void Tub(Pen pen, const Ornament& ornament = {});

/// A small tree, centred, that fits a radius of 100.
void LittleTree(Pen pen);

}  // namespace tinsel::art
