/*
 * Builds nine pages from one composition, varying border, lettering and fir with the loop index.
 */
#include "artwork/kit/lettering.h"
#include "artwork/motifs/props.h"
#include "artwork/pages/pages.h"
#include "artwork/scenes/borders.h"

namespace tinsel::art {

Pages SantaPages() {
  Pages pages;
  for (int i = 0; i < 9; ++i)
    pages.push_back([=](Pen pen) {
      // Border has nine values, so the index must stay below 9. For i = 4 the border is Bunting,
      // and face and fir are number 1.
      Framed(pen, Border(i), [=](Pen p) {
        Lettering(p.At(500, 160), "Merry Christmas", 760, 120, {Face(i % 3), kRed, i > 2 ? 900.0 : 0});
        FirTree(p.At(500, 900, 1.4), Fir(i % 3));
        Gift(p.At(190, 900), {.ornament = Dots(kWhite, 30)});
        Bauble(p.At(180, 420, 0.9), kRed, Knit(kGold, kGreen, 36));
        Bell(p.At(800, 400));
        Bow(p.At(820, 820));
        p.Sprinkle({Snowflake, Holly, CandyCane, Sparkle, Note, Cloud}, 30, 60);
      });
    });
  return pages;
}

}  // namespace tinsel::art
