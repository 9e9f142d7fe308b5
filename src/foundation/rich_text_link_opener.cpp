#include "foundation/rich_text_link_opener.h"

#include "platform/core/service.h"
#include "platform/scene/scene_object.h"
#include "platform/services/system.h"
#include "platform/ui/label.h"

namespace tinsel {

void RichTextLinkOpener::OnPointerClick(const PointerEvent& event) {
  if (const auto link = Ref(Object().Get<Label>())->LinkAt(event.position)) Service<System>::Get().OpenUrl(*link);
}

}  // namespace tinsel
