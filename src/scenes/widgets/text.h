#pragma once

#include "scenes/icon.h"
#include "scenes/node.h"
#include "scenes/theme.h"

namespace tinsel {

/// A centred label that shows the translation of `term` and shrinks to fit. In a row or column it asks for the room
/// that its text needs.
Node Text(Node parent, std::string_view name, std::string_view term, const theme::Lettering& look = theme::kLabelText);

/// The same for a text that is not translated, or that a component sets later.
Node PlainText(Node parent, std::string_view name, std::string_view text,
               const theme::Lettering& look = theme::kLabelText);

/// An icon in the middle of `parent`, named "Icon". It is a `Graphic`.
Node IconGlyph(Node parent, Icon icon, Color color = theme::kInk, float size = theme::kIconSize);

/// A small pill with a word on it, as wide as the word.
Node Badge(Node parent, std::string_view name, std::string_view term, theme::Tone tone = theme::kAccent);

/// A small disc with an icon on it.
Node IconBadge(Node parent, std::string_view name, Icon icon, theme::Tone tone = theme::kPrize);

}  // namespace tinsel
