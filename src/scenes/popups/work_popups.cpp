/*
 * Builds the popups about the user's pictures, most of them yes-or-no questions. Two tables supply
 * the warnings and the empty frames, and the rest are written out because their answers differ.
 * `Question` connects "No" and returns "Yes", which the caller must connect. `BuildWorkPopups`
 * needs the `PopupManager` and the Animator on `scene.popups` to exist, while the other singletons
 * are asked for only when a button is pressed.
 */
#include "canvas/coloring.h"
#include "creator/mandala_creator.h"
#include "finishing/social_manager.h"
#include "platform/ui/label.h"
#include "scenes/main_scene.h"
#include "scenes/popups/dialog.h"
#include "scenes/popups/popup_groups.h"
#include "screens/popup_manager.h"

namespace tinsel {
namespace {

// One row of the tables below. The heading's string views point at literals, which is why the
// tables can be `constexpr`.
struct TypeAndHeading {
  PopupType type;
  Heading heading;
};

/// Questions before something is lost; whoever opens one says what a yes does.
constexpr TypeAndHeading kWarnings[] = {
    {PopupType::ClearDrawing, {Icon::NewPage, theme::kAccent, "Popup_title_clear", "Popup_description_clear"}},
    {PopupType::DeleteDrawingFromGallery,
     {Icon::Delete, theme::kAccent, "Popup_title_delete_drawing", "Popup_description_delete"}},
    {PopupType::DeleteCreatedMandala,
     {Icon::Delete, theme::kAccent, "Popup_title_delete_mandala", "Popup_description_delete"}},
};

/// Popups that other builders fill.
constexpr TypeAndHeading kFrames[] = {
    {PopupType::ShareDrawing, {Icon::Share, theme::kGo, "Popup_title_share"}},
    {PopupType::ShareFromGallery, {Icon::Share, theme::kGo, "Popup_title_share"}},
    {PopupType::SelectSavedOrNew, {.titleTerm = "Popup_title_saved_or_new"}},
    {PopupType::ColorPicker, {.titleTerm = "Popup_title_color_picker"}},
};

/// Its "No" only closes it. Answers the button "Yes".
Node Question(const MainScene& scene, PopupType type, const Heading& heading, Icon yesIcon = Icon::Check,
              theme::Tone yesTone = theme::kGo) {
  // `YesNo` returns its buttons in the order yes, no, and the binding has to follow that; swapped
  // names would make "Yes" close the popup and "No" act.
  const auto [yes, no] = YesNo(ManagedPopup(scene, type, heading).card, yesIcon, yesTone);
  Closes(no, type);
  return yes;
}

void BuildCreatorPopups(const MainScene& scene) {
  const Heading save{Icon::Save, theme::kGo, "Popup_title_save_mandala", "Popup_description_save_mandala"};
  // Does not use `Question`, because here "No" is an answer too: it has its own handler in
  // `MandalaCreator`.
  const auto [yes, no] = YesNo(ManagedPopup(scene, PopupType::SaveMandalaGoingHome, save).card);
  // `Instance()` is called at the tap, so the creator need not exist yet while the popups are
  // built.
  yes.OnClick([] { MandalaCreator::Instance()->handleYesButtonOnSavePopup(); });
  no.OnClick([] { MandalaCreator::Instance()->handleNoButtonOnSavePopup(); });

  Question(scene, PopupType::MakeColoringpageOfMandala,
           {Icon::Palette, theme::kAccent, "Popup_title_make_page", "Popup_description_make_page"})
      .OnClick([] { MandalaCreator::Instance()->BtnCreateMandalaColoringPage(); });

  const Heading example{Icon::Flower, theme::kAccent, "Popup_title_example", "Popup_description_example"};
  Node card = ManagedPopup(scene, PopupType::ExampleYoutube, example).card;
  Closes(PillButton(card, "Understood", Icon::Check, "Button_ok", theme::kGo), PopupType::ExampleYoutube);
}

}  // namespace

void BuildWorkPopups(const MainScene& scene) {
  PopupManager& popups = *scene.popupManager;
  // A new row in `kWarnings` is enough for another warning; each gets the delete icon on an
  // accent-coloured "Yes".
  for (const auto& [type, heading] : kWarnings) {
    // The same manager method receives each confirmation, so the button does not tell it which
    // question was answered.
    Question(scene, type, heading, Icon::Delete, theme::kAccent).OnClick(popups, &PopupManager::BtnUserPressedConfirm);
  }
  // `PopupContent` finds a column for these types because of this line, so a popup to be filled
  // elsewhere belongs in `kFrames`.
  for (const auto& [type, heading] : kFrames) ContentColumn(ManagedPopup(scene, type, heading).card);
  BuildCreatorPopups(scene);

  Question(scene, PopupType::MysteryQuestion,
           {Icon::Help, theme::kPrize, "Popup_title_mystery", "Popup_description_mystery"})
      .OnClick(popups, [&popups] {
        // The popup is dealt with before the canvas is shown, so the question does not remain in
        // front of it.
        popups.ShowMysteryPopup(false);
        Coloring::Instance()->ShowMysteryCanvas();
      });

  // Only the icon differs from the default; the "Yes" button keeps the `kGo` colour.
  Question(scene, PopupType::PuzzleAskDownload,
           {Icon::Puzzle, theme::kPrize, "Popup_title_puzzle", "Popup_description_puzzle"}, Icon::Download)
      .OnClick([] { SocialManager::Instance()->GoToPuzzleAppStorePage(); });

  // The heading has an icon but no terms, so `Dialog` adds neither "Title" nor "Text".
  Node notification = ManagedPopup(scene, PopupType::Notification, {Icon::Info, theme::kPrize}).card;
  // The message is set later as ready text, not looked up as a term, and the manager keeps the
  // label for that.
  popups.notificationText = PlainText(notification, "Text", "", theme::kBodyText);
  Closes(PillButton(notification, "Understood", Icon::Check, "Button_ok", theme::kGo), PopupType::Notification);
}

}  // namespace tinsel
