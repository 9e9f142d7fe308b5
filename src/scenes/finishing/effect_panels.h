#pragma once

#include "scenes/node.h"

namespace tinsel {

class EffectSamples;
class PostProcessView;

// The panels of the four tabs. Each fills `parent`, which must stay active, and is answered.

Node EffectPanel(Node parent, EffectSamples& samples);
Node OutlinePanel(Node parent, EffectSamples& samples, PostProcessView& view);
Node FilterPanel(Node parent, EffectSamples& samples);
Node VignettePanel(Node parent);

}  // namespace tinsel
