/*
 * Plays journeys with stamps and texts on the colouring canvas: they are tapped or dragged out of
 * a panel, then selected, moved, turned, restyled, typed into, deleted and brought back by undo.
 * Much of the checking rests on the undo count and on the order of the placed objects. A change
 * such as a drag becomes a step when the object is let go, so many tests let go before they count.
 * The parameterised fixtures repeat journeys over zooms, layouts and screen sizes, and the later
 * ones measure geometry: controls within reach, objects in sight, positions kept.
 */
#include "overlays/toolset.h"
#include "platform/core/redraw.h"
#include "platform/scene/application.h"
#include "platform/scene/keyboard.h"
#include "platform/ui/label.h"
#include "platform/ui/raycast.h"
#include "scenes/node.h"
#include "support/overlay_test.h"

namespace tinsel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The same journeys zoomed out and zoomed in.
class OverlayJourney : public OverlayTest, public testing::WithParamInterface<float> {
 protected:
  // The two fingers go from 200 apart to 200 times the parameter. With 1 the spread stays as it
  // was; with 2 it ends at 400, which zooms in to twice the size.
  void SetUp() override {
    StartOnGrid();
    driver->Pinch(InView(0.5f, 0.5f), 200, 200 * GetParam());
    driver->Wait(1);
  }

  // Measured between two neighbouring corners rather than from a bounding box, so it also holds
  // for a handle that is turned. The tests expect the same length at either zoom, since handles
  // keep their size on the screen while the object grows with the view.
  static float HandleSideOnScreen(const PlacedObject& object) {
    const Corners corners = object.toolset->ToolsetHandles.front()->WorldCorners();
    return glm::distance(corners[0], corners[1]);
  }
};

TEST_P(OverlayJourney, AStampIsPlacedMovedTurnedMirroredAndDeletedAndEachStepUndone) {
  Tap("ToolStamp");
  Tap(kStamp);
  StampObject& stamp = *Ref(SelectedStamp());
  EXPECT_LT(glm::distance(CentreOf(stamp), {348, 1472}), 0.1f);
  EXPECT_NEAR(HandleSideOnScreen(stamp), ToolsetMetrics::ForThisScreen().handleSide, 0.1f);
  const Frame placed = FrameOf(stamp);

  // The finger takes the stamp 10 off its middle on both axes and ends 10 off the target, so the
  // middle lands on the target only if the grip is kept through the drag.
  driver->Drag({CentreOf(stamp) + 10.f, InView(0.5f, 0.5f) + 10.f});
  EXPECT_LT(glm::distance(CentreOf(stamp), InView(0.5f, 0.5f)), 0.1f);
  LetGo();
  const Frame moved = FrameOf(stamp);

  Select(stamp);
  Turn(stamp, "StampTurn", 40, 1.25f);
  LetGo();
  const Frame turned = FrameOf(stamp);
  EXPECT_NEAR(turned.rotation, 40, 0.1f);
  EXPECT_NEAR(turned.size.x / moved.size.x, 1.27f, 0.03f);
  // Turning and scaling go about the middle, so the position must be equal and not just near.
  EXPECT_EQ(turned.position, moved.position);

  Select(stamp);
  Tap("StampMirror");
  EXPECT_EQ(stamp.Flip(), Vec2(-1, 1));
  Tap("StampDelete");
  EXPECT_THAT(Placed(), IsEmpty());

  // Placing, moving, turning, mirroring and deleting make five steps. Selecting the stamp again in
  // between adds none, as nothing lies in front of it. The five undos below take them back in
  // reverse.
  EXPECT_EQ(State().undo, 5);
  Tap("Undo");
  // Compared by address: undo brings back the very object that was deleted, which is why the
  // reference can go on being used.
  EXPECT_THAT(Placed(), ElementsAre(&stamp));
  Tap("Undo");
  EXPECT_EQ(stamp.body->LocalScale(), Vec2(1, 1));
  EXPECT_EQ(FrameOf(stamp), turned);
  Tap("Undo");
  EXPECT_EQ(FrameOf(stamp), moved);
  Tap("Undo");
  EXPECT_EQ(FrameOf(stamp), placed);
  Tap("Undo");
  EXPECT_THAT(Placed(), IsEmpty());
}

TEST_P(OverlayJourney, ATextIsTypedRestyledRecolouredMovedTurnedAndDeletedAndEachStepUndone) {
  Tap("ToolText");
  Tap("Lobster");
  TextObject& text = *Ref(SelectedText());
  EXPECT_TRUE(Keyboard::IsVisible());
  EXPECT_EQ(Keyboard::Text(), "");
  EXPECT_NEAR(HandleSideOnScreen(text), ToolsetMetrics::ForThisScreen().handleSide, 0.1f);

  // The first entry is the text as it was placed, which is undo step 1. From then on the size of
  // the history equals the undo count, and the check in the lambda relies on that.
  std::vector<std::pair<TextSaveObject, Frame>> history{{text.ToSaveObject(0), FrameOf(text)}};
  // Makes one change to the selected text and closes it with Done, which must add exactly one undo
  // step however many taps the change took. The first call finds the text still selected from its
  // placing; later ones select it again.
  const auto step = [&](const std::function<void()>& change) {
    if (!SelectedText()) Select(text);
    change();
    Tap("TextDone");
    history.emplace_back(text.ToSaveObject(0), FrameOf(text));
    EXPECT_EQ(State().undo, std::ssize(history));
    return history.back().first;
  };
  EXPECT_EQ(step([&] { driver->Type("Noël"); }).text, "Noël");
  // Four taps, one step. Bold is tapped twice and is off again at the end, so the style holds just
  // the other two.
  EXPECT_EQ(step([&] { Tap("Bold"), Tap("Italic"), Tap("Underline"), Tap("Bold"); }).fontStyle, "6");
  EXPECT_EQ(step([&] { Tap("Comic Neue"); }).font, "Comic Neue");
  const TextSaveObject recoloured = step([&] {
    Tap("TextColor");
    Tap("Color3");
    EXPECT_EQ(text.textField->GetColor(), Drawer().CurColor());
  });
  EXPECT_NE(recoloured.color, history.front().first.color);
  EXPECT_LT(step([&] { driver->Drag({CentreOf(text), CentreOf(text) - Vec2{0, 90}}); }).relPosY, recoloured.relPosY);
  const TextSaveObject turned = step([&] { Turn(text, "TextTurn", 30, 0.7f); });
  EXPECT_NEAR(turned.rotZ, 30, 0.1f);
  // The handle was pulled in to 0.7 of its distance, so the width must have come down to about
  // that; 0.75 leaves some slack.
  EXPECT_LT(turned.width, recoloured.width * 0.75f);

  Select(text);
  Tap("TextDelete");
  EXPECT_THAT(Placed(), IsEmpty());
  // The first undo takes back the deletion and must show the last entry; each further one takes
  // back one change and must show the entry before. The seven entries use up seven of the eight
  // steps, and the undo after the loop takes back the placing.
  for (; !history.empty(); history.pop_back()) {
    Tap("Undo");
    ASSERT_THAT(Placed(), ElementsAre(&text));
    const auto& [record, frame] = history.back();
    // Position, size and angle are left to the frame below; here only the words and their style
    // are compared.
    const auto looks = [](const TextSaveObject& r) { return std::tuple(r.text, r.font, r.fontStyle, r.color); };
    EXPECT_EQ(looks(text.ToSaveObject(0)), looks(record));
    EXPECT_EQ(FrameOf(text), frame);
  }
  Tap("Undo");
  EXPECT_THAT(Placed(), IsEmpty());
}

TEST_P(OverlayJourney, DraggingOutOfAPanelPlacesOneObjectUnderTheFingerAndLeavesTheViewAlone) {
  const Rect view = State().canvasRect;
  EXPECT_LT(glm::distance(CentreOf(AddStamp(InView(0.3f, 0.7f))), InView(0.3f, 0.7f)), 0.1f);
  EXPECT_EQ(State().undo, 1);
  EXPECT_LT(glm::distance(CentreOf(AddText(InView(0.6f, 0.2f), "Ho")), InView(0.6f, 0.2f)), 0.1f);
  LetGo();
  EXPECT_EQ(Placed().size(), 2u);
  // The stamp's placing is one step, the text's placing the second, and the words typed into it
  // the third. The drags out of the panel must not have moved the canvas under them.
  EXPECT_EQ(State().undo, 3);
  EXPECT_EQ(State().canvasRect, view);
}

INSTANTIATE_TEST_SUITE_P(OverlayZoom, OverlayJourney, testing::Values(1.f, 2.f));

TEST_F(OverlayTest, AFontDraggedOutWhileATextIsSelectedMakesANewTextAndLeavesTheOtherInPlace) {
  StartOnGrid();
  TextObject& first = AddText(InView(0.5f, 0.8f), "One");
  const Frame placed = FrameOf(first);
  DragOut("Lobster", InView(0.5f, 0.3f));
  // The drag begins while the first text is still selected, so it could be taken for a move of
  // that one or for a change of its font.
  EXPECT_EQ(FrameOf(first), placed);
  EXPECT_THAT(Placed(), SizeIs(2));
  const TextObject& second = *Ref(SelectedText());
  EXPECT_LT(glm::distance(CentreOf(second), InView(0.5f, 0.3f)), 0.1f);
  EXPECT_EQ(second.FontAsset().Name(), "Lobster");
  EXPECT_TRUE(Keyboard::IsVisible());
}

TEST_F(OverlayTest, InTheOlderLayoutTooScrollingPlacesNothingAndATapReachesTheLastStampAndFont) {
  ConfigureRemote(R"({"ui_version_for_coloring": "UI2020", "active_individual_stamp_sequence_scenario": 3})");
  StartOnGrid();
  Tap("ToolsMenu"), Tap("ToolStamp");
  driver->WaitFor("balloons10-14");
  const Vec2 first = driver->Reach("balloons10-14");
  EXPECT_LT(first.x, 200);
  // A short drag sideways over the cells scrolls them. The single object counted after the next
  // tap shows that the drag placed nothing itself.
  driver->Drag({first, first - Vec2{31, 0}}, 0.3);
  Tap("common_sheet_9");
  ASSERT_THAT(Placed(), testing::SizeIs(1));
  EXPECT_EQ(Ref(SelectedStamp())->SpriteName(), "common_sheet_9");

  Tap("ToolsMenu"), Tap("ToolText"), Tap("Comfortaa");
  EXPECT_EQ(Ref(SelectedText())->FontAsset(), Font::Latin().back());
}

TEST_F(OverlayTest, SelectingBringsToTheFrontWhichIsAChangeOnlyForWhatLayBehind) {
  StartOnGrid();
  StampObject& stamp = AddStamp(InView(0.3f, 0.75f));
  TextObject& text = AddText(InView(0.5f, 0.2f), "Ho ho");
  LetGo();
  // Counted after letting go, so that the typed words are already in it and later steps stand out.
  const int steps = State().undo;
  Select(text);
  LetGo();
  // The text was placed last and lies in front already, so selecting it alters no order and pushes
  // nothing.
  EXPECT_EQ(State().undo, steps);

  Select(stamp);
  EXPECT_EQ(Drawer().ActiveDrawingMode(), DrawingModes::stamp);
  // The list runs from back to front. The stamp was placed first and lay behind the text;
  // selecting it moves it to the end, and one undo puts it back along with the step count.
  EXPECT_THAT(Placed(), ElementsAre(&text, &stamp));
  Tap("Undo");
  EXPECT_THAT(Placed(), ElementsAre(&stamp, &text));
  EXPECT_EQ(State().undo, steps);
}

TEST_F(OverlayTest, WithAnotherToolOnlyAHoldSelectsAlsoWhereATextLiesOnAStamp) {
  StartOnGrid();
  TextObject& text = AddText(InView(0.5f, 0.5f), "Ho ho");
  StampObject& stamp = AddStamp(InView(0.5f, 0.5f));
  Tap("ToolFill");
  Select(stamp);
  // With the fill tool a short tap belongs to the canvas, so it must select nothing even on top of
  // a stamp.
  EXPECT_EQ(SelectedStamp(), nullptr);
  driver->Wait(0.4);
  // The stamp was placed after the text at the same spot and lies on top, so the hold gets the
  // stamp.
  driver->Hold(CentreOf(stamp), 0.6);
  EXPECT_EQ(SelectedStamp(), &stamp);

  // The text tool reaches its own kind under the stamp.
  Tap("ToolText");
  Select(stamp);
  EXPECT_EQ(SelectedText(), &text);
  // The first tap selects the text and leaves the keyboard closed. A second tap, on the text now
  // selected, opens the keyboard with its words.
  EXPECT_FALSE(Keyboard::IsVisible());
  driver->Tap(CentreOf(text));
  EXPECT_TRUE(Keyboard::IsVisible());
  EXPECT_EQ(Keyboard::Text(), "Ho ho");
}

TEST_F(OverlayTest, AHoldOnTheSelectedTextKeepsItSelectedWithItsKeyboardAndBar) {
  StartOnGrid();
  TextObject& text = AddText(InView(0.5f, 0.5f), "Ho ho");
  Tap("TextColor");
  Tap("TextKeyboard");
  const int steps = State().undo;
  const Vec2 to = CentreOf(text) - Vec2{0, 100};
  driver->Wait(0.4);
  // The drag takes a whole second, long enough to count as a hold on the way. It must move the
  // text all the same and must not change the selection, the keyboard or the colour bar.
  driver->Drag({CentreOf(text), to}, 1);
  EXPECT_EQ(SelectedText(), &text);
  EXPECT_TRUE(Keyboard::IsVisible());
  EXPECT_TRUE(driver->CanTouch("Color3"));
  EXPECT_LT(glm::distance(CentreOf(text), to), 0.1f);
  EXPECT_EQ(State().undo, steps) << "no step before it is let go";
}

TEST_F(OverlayTest, LosingTheFocusLetsGoAtOnceAndKeepsTheChangeUnlessTheKeyboardIsOpen) {
  StartOnGrid();
  // Two frames pass without the focus before it comes back, so whatever the loss sets off has run
  // by the time the checks are made.
  const auto lookAway = [&] { driver->GetApp().SetFocus(false), driver->Step(2), driver->GetApp().SetFocus(true); };
  StampObject& stamp = AddStamp(InView(0.5f, 0.8f));
  Tap("StampMirror");
  lookAway();
  EXPECT_EQ(SelectedStamp(), nullptr);
  // Mirroring is animated. The scale must already be the final one here, not a value from the
  // middle of the bounce.
  EXPECT_EQ(stamp.body->LocalScale(), Vec2(-1, 1)) << "no bounce";
  EXPECT_EQ(State().undo, 2);

  TextObject& text = AddText(InView(0.5f, 0.2f), "Ho");
  Tap("TextKeyboard");
  lookAway();
  // An open keyboard is the exception: the text stays selected, so that typing can go on once the
  // focus is back.
  EXPECT_EQ(SelectedText(), &text);
  driver->Type("Ho ho");
  Tap("TextColor");
  lookAway();
  EXPECT_EQ(SelectedText(), nullptr);
  // Two steps come from the stamp, placed and mirrored. The text adds its placing and one step for
  // both typings together, because it stayed selected from one to the other: 2 + 1 + 1 = 4.
  EXPECT_EQ(State().undo, 4);
  driver->WaitFor("Lobster");
}

TEST_F(OverlayTest, WhatIsLetGoBeforeItsFirstSnapshotPushesNoChange) {
  StartOnGrid();
  Tap("ToolText");
  const Vec2 cell = driver->Reach("Lobster");
  // In one drag the font is pulled out up to half the height of the view and brought back to just
  // beside its cell. The text it made stays placed, but no keyboard opens for it.
  driver->Drag({cell, {cell.x, InView(0, 0.5f).y}, cell + Vec2{0, 40}});
  EXPECT_FALSE(Keyboard::IsVisible());
  Tap("ToolStamp");
  // Made and let go by direct calls with no driver step between them, so no frame runs while the
  // stamp is selected.
  StampManager::Instance()->InstantiateStamp(StampManager::GetSprite(kStamp), InView(0.5f, 0.5f));
  Drawer().DeselectStampAndText();
  EXPECT_EQ(Placed().size(), 2u);
  // One step for each of the two placings and none for a change.
  EXPECT_EQ(State().undo, 2);
}

TEST_F(OverlayTest, TheKeyboardBelongsToOneTextAndDeletesItWhenLeftBlank) {
  StartOnGrid();
  TextObject& first = AddText(InView(0.5f, 0.2f), "One");
  Tap("TextDone");
  Tap("Lobster");
  // Going back closes the keyboard before anything was typed. A text that is new then stays, with
  // its placeholder words.
  driver->Back();
  TextObject& second = *Ref(SelectedText());
  EXPECT_EQ(second.ParsedText(), "Your text");

  Tap("TextKeyboard");
  Keyboard::SetText("Two");
  // The other text is selected while the keyboard still holds words for the second. They must land
  // in the second, and the first must keep its own.
  Select(first);
  EXPECT_FALSE(Keyboard::IsVisible());
  EXPECT_EQ(first.ParsedText() + second.ParsedText(), "OneTwo");

  Tap("TextEdit");
  // Spaces and an emoji leave nothing to show, so this counts as blank and the text is deleted.
  driver->Type("  🎄 ");
  EXPECT_THAT(Placed(), ElementsAre(&second));
  Tap("Undo");
  // One undo restores the first text with its old words and also its place in the order, behind
  // the second.
  EXPECT_THAT(Placed(), ElementsAre(&first, &second));
  EXPECT_EQ(first.ParsedText(), "One");
}

TEST_F(OverlayTest, ATextEmptiedOnItsKeyboardGoesInOneStepThatOneUndoTakesBack) {
  StartOnGrid();
  TextObject& text = AddText(InView(0.5f, 0.5f), "One");
  LetGo();
  // Four ways to leave the keyboard. Each round ends with the text undone back to its first words,
  // so the same object serves for the next.
  const std::pair<const char*, std::function<void()>> closings[] = {
      {"done", [&] { driver->Type(""); }},
      {"back", [&] { driver->Back(); }},
      {"tick", [&] { Tap("TextDone"); }},
      {"beside", [&] { LetGo(); }},
  };
  for (const auto& [closing, close] : closings) {
    Select(text);
    Tap("TextKeyboard");
    Keyboard::SetText("");
    driver->Step(2);
    // Taken after two frames with the empty keyboard, so the one step more is the work of the
    // closing. That a single undo then brings back the old words shows that the emptying had
    // pushed no step of its own.
    const int undo = State().undo;
    close();
    EXPECT_THAT(Placed(), IsEmpty()) << closing;
    EXPECT_EQ(State().undo, undo + 1) << closing;
    Tap("Undo");
    EXPECT_THAT(Placed(), ElementsAre(&text)) << closing;
    EXPECT_EQ(text.ParsedText(), "One") << closing;
  }
}

TEST_F(OverlayTest, APopupOverTheCanvasEndsTheTypingAndKeepsWhatWasTyped) {
  StartOnGrid();
  TextObject& text = AddText(InView(0.5f, 0.5f), "Ho");
  Tap("TextKeyboard");
  Keyboard::SetText("Ho ho");
  Tap("Home");
  EXPECT_FALSE(Keyboard::IsVisible());
  // The popup has ended the typing, so a late change on the keyboard must no longer reach the
  // text.
  Keyboard::SetText("Ho ho ho");
  driver->Step(2);
  EXPECT_EQ(text.ParsedText(), "Ho ho");
  Tap("Yes");
  EXPECT_EQ(State().screen, "index");
}

TEST_F(OverlayTest, OtherScriptsTakeTheNonLatinFontForAsLongAsTheyLast) {
  StartOnGrid();
  TextObject& text = AddText(InView(0.5f, 0.5f), "Hi", "Kaushan Script");
  Tap("TextKeyboard");
  // Typed letter by letter and then replaced by another script, so the font must hold over each
  // change and not just at the first.
  for (const char* typed : {"Κ", "Κα", "Καλ", "Ёж"}) {
    Keyboard::SetText(typed);
    driver->Step(3);
    EXPECT_EQ(text.FontAsset(), Font::NonLatin()) << typed;
  }
  EXPECT_TRUE(driver->CanTouch("Noto Sans"));
  EXPECT_FALSE(driver->CanTouch("Lobster"));
  // With Latin letters again the text takes back the font it was made with, and the panel offers
  // the Latin fonts once more.
  driver->Type("Hello");
  EXPECT_EQ(text.FontAsset().Name(), "Kaushan Script");
  EXPECT_TRUE(driver->CanTouch("Lobster"));
}

TEST_F(OverlayTest, OnceATextInOtherLettersIsLetGoTheNextMayHaveAnyFont) {
  StartOnGrid();
  AddText(InView(0.5f, 0.7f), "Ёж");
  LetGo();
  // The non-Latin font belonged to the text that was let go. A new text must get the font tapped
  // for it.
  Tap("Lobster");
  EXPECT_EQ(Ref(SelectedText())->FontAsset().Name(), "Lobster");
  EXPECT_TRUE(driver->CanTouch("Comfortaa"));
}

TEST_F(OverlayTest, TheButtonBarStaysWithinReachAtTheTopAndAtTheBottom) {
  StartOnGrid();
  TextObject& text = AddText(InView(0.5f, 0.5f), "Ho ho");
  for (const float height : {1.f, 0.01f}) {
    driver->Drag({CentreOf(text), InView(0.5f, height)});
    driver->Wait(0.5);
    // Heights grow upwards. With the text at the top (1) the bar must stand below it, and with the
    // text at the bottom (0.01) above it, so the comparison is expected to be true just for the
    // lower place.
    EXPECT_EQ(driver->Reach("Bold").y > CentreOf(text).y, height < 0.5f);
  }
}

/// Texts and stamps at the edges, in either layout.
class OverlayEdges : public OverlayTest, public testing::WithParamInterface<const char*> {
 protected:
  // Set in the constructor so that the layout is in place before a test body starts the
  // application. The doubled braces are how a format string writes single ones.
  OverlayEdges() { ConfigureRemote(fmt::format(R"({{"ui_version_for_coloring": "{}"}})", GetParam())); }

  // The older layout keeps its tools in a menu that has to be opened first.
  void ChooseTool(std::string_view tool) {
    if (GetParam() == std::string_view("UI2020")) Tap("ToolsMenu");
    Tap(tool);
  }

  /// Those of the handles that a finger gets by aiming at their middles.
  static std::vector<std::string> WithinReach(const std::vector<std::string>& handles) {
    std::vector<std::string> reached;
    // Being listed is not enough: the middle must lie in the part that is visible, and a touch
    // there must find this very control and not one lying over it.
    for (const ControlInfo& control : ActiveControls()) {
      const Vec2 middle = control.rect.Center();
      if (std::ranges::count(handles, control.name) && control.visibleRect.Contains(middle) &&
          ControlAt(middle) == control.object) {
        reached.push_back(control.name);
      }
    }
    std::ranges::sort(reached);
    return reached;
  }
};

TEST_P(OverlayEdges, EveryControlStaysWithinReachAndAtRestWhereverTheObjectIsDraggedAtEveryZoom) {
  StartOnGrid();
  struct Kind {
    const char *tool, *cell;
    std::vector<std::string> controls;
  };
  const Kind kinds[] = {{"ToolText",
                         "Lobster",
                         {"Bold", "Italic", "TextDelete", "TextDone", "TextEdit", "TextFont", "TextKeyboard",
                          "TextTurn", "TextColor", "Underline"}},
                        {"ToolStamp", kStamp, {"StampDelete", "StampMirror", "StampTurn"}}};
  for (const float zoom : {1.f, 3.f}) {
    driver->Pinch(InView(0.5f, 0.5f), 200, 200 * zoom);
    driver->Wait(1);
    for (const Kind& kind : kinds) {
      ChooseTool(kind.tool);
      DragOut(kind.cell, InView(0.5f, 0.5f));
      if (Keyboard::IsVisible()) driver->Type("Ho ho");
      PlacedObject* selected = SelectedText();
      if (!selected) selected = SelectedStamp();
      const PlacedObject& object = *Ref(selected);
      // The names are compared as whole lists, and those in reach come back sorted, so the
      // expected ones are sorted too.
      std::vector<std::string> controls = kind.controls;
      std::ranges::sort(controls);
      for (const Vec2& edge : {Vec2{0.5f, 1}, {0.5f, 0}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {1, 0}}) {
        driver->Drag({CentreOf(object), InView(edge.x, edge.y)});
        driver->Wait(0.5);
        EXPECT_EQ(WithinReach(controls), controls)
            << kind.cell << " at " << edge.x << ", " << edge.y << " zoomed " << zoom;
        // The revision must stand still for half a second. A bar that kept hunting for its place
        // between two positions would raise it.
        const auto revision = Redraw::Revision();
        driver->Wait(0.5);
        EXPECT_EQ(Redraw::Revision(), revision) << "at rest";
      }
      LetGo();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(OverlayLayouts, OverlayEdges, testing::Values("UI2021", "UI2020"));

/// The keyboard open on the colouring screen, in either layout and on screens of every size.
class OverlayKeyboard : public OverlayTest, public testing::WithParamInterface<std::tuple<const char*, Vec2i>> {
 protected:
  OverlayKeyboard() {
    ConfigureRemote(fmt::format(R"({{"ui_version_for_coloring": "{}"}})", std::get<0>(GetParam())));
    options.engine.screen = std::get<1>(GetParam());
  }

  std::set<std::string> Reachable() const {
    std::set<std::string> names;
    for (const ControlInfo& control : driver->Controls()) names.insert(control.name);
    // This button belongs to the open keyboard itself, and would make the two sets differ in every
    // case.
    names.erase("KeyboardDone");
    return names;
  }
};

TEST_P(OverlayKeyboard, LeavesEveryControlOfTheColoursAndFontsWithinReach) {
  StartOnGrid();
  if (std::get<0>(GetParam()) == std::string_view("UI2020")) Tap("ToolsMenu");
  Tap("ToolText");
  Tap("Lobster");
  for (const char* bar : {"TextColor", "TextFont"}) {
    // The first round ends with the keyboard closed, so the second has to open it again.
    if (!Keyboard::IsVisible()) Tap("TextKeyboard");
    Tap(bar);
    driver->Wait(0.5);
    ASSERT_TRUE(Keyboard::IsVisible());
    const std::set<std::string> typing = Reachable();
    Tap("KeyboardDone");
    driver->Wait(0.5);
    // Taken with the keyboard open and then closed, the sets must be equal: nothing is covered
    // while typing and nothing is added by it.
    EXPECT_EQ(typing, Reachable()) << bar;
  }
}

// Two layouts on three screens, so each test of the fixture runs six times.
INSTANTIATE_TEST_SUITE_P(OverlayLayouts, OverlayKeyboard,
                         testing::Combine(testing::Values("UI2021", "UI2020"),
                                          testing::Values(Vec2i{480, 800}, Vec2i{1080, 1920}, Vec2i{1600, 2560})));

/// Texts and stamps at every edge and corner, zoomed out and in, turned or not, typed into or not, in either layout
/// and on screens of every size.
class OverlayRoom : public OverlayTest, public testing::WithParamInterface<std::tuple<const char*, Vec2i>> {
 protected:
  OverlayRoom() {
    ConfigureRemote(fmt::format(R"({{"ui_version_for_coloring": "{}"}})", std::get<0>(GetParam())));
    options.engine.screen = std::get<1>(GetParam());
  }

  /// The older layout's menu offers only the tools that are not chosen.
  void ChooseTool(std::string_view tool) {
    if (std::get<0>(GetParam()) == std::string_view("UI2020")) Tap("ToolsMenu");
    // A tool missing from the open menu is the chosen one already, so the menu's own button is
    // tapped instead.
    Tap(driver->CanTouch(tool) ? tool : "ToolsMenu");
  }

  /// What the top bar and the bottom panel leave of the screen, less the typing strip while it shows.
  static Rect Room() {
    const Rect view = Rect::Between(InView(0, 0), InView(1, 1));
    if (!Keyboard::IsVisible()) return view;
    const float strip = Node(*Ref(FindObject("Keyboard"))).Find("Strip").GetTransform().WorldRect().Max().y;
    // The strip can only take room away. With the view starting at 300, a strip up to 500 makes
    // the room start there, while one up to 200 leaves it at 300.
    return Rect::Between({view.x, std::max(view.y, strip)}, view.Max());
  }

  /// Those of the controls that are not whole in the room, or that a finger aiming at their middles misses.
  static std::vector<std::string> OutOfReach(const std::vector<std::string>& names) {
    // Half a unit more on each side keeps rounding from counting as sticking out.
    const Rect room = Room().Grown(0.5f);
    // Starts with all the names and strikes out those found in order, so a control that doesn't
    // show at all stays in the answer.
    std::vector<std::string> missed = names;
    for (const ControlInfo& control : ActiveControls()) {
      const Transform& shape = control.object->GetTransform();
      const Vec2 middle = shape.TransformPoint(shape.LocalRect().Center());
      // The discs and the icons of the bar are round.
      const Vec2 size = shape.Size() * shape.LossyScale();
      // Half the shorter side: a shape of 100 by 60 is tested as the square of 60 about its
      // middle, whose two opposite corners must lie in the room.
      const float radius = std::min(size.x, size.y) / 2;
      if (room.Contains(middle - radius) && room.Contains(middle + radius) && ControlAt(middle) == control.object) {
        std::erase(missed, control.name);
      }
    }
    return missed;
  }

  /// The axes on which the frame of an object does not lie whole in the room, though it fits there, nor covers it
  /// from edge to edge; or, while it is typed, leaves its lowest line, the one being typed, under the strip.
  static std::string OutOfSight(const PlacedObject& object, bool isTyped) {
    const Rect room = Room(), frame = Rect::Around(object.GetTransform().WorldCorners());
    std::string out;
    for (const int axis : {0, 1}) {
      // Both gaps are positive while the frame lies inside. In a room from 100 to 500, a frame
      // from 90 to 300 has a low gap of -10 and is reported, since it would fit.
      const float low = frame.Min()[axis] - room.Min()[axis], high = room.Max()[axis] - frame.Max()[axis];
      const bool fits = frame.Size()[axis] <= room.Size()[axis];
      // A frame from 50 to 600 is too large for that same room and has gaps of -50 and -100, so it
      // covers the room and passes. While typed it would have to start at 100, because upright
      // only its lower edge counts then.
      const bool seen = fits ? low >= -0.5f && high >= -0.5f
                             : (isTyped && axis == 1 ? std::abs(low) < 0.5f : low <= 0.5f && high <= 0.5f);
      if (!seen) out += axis == 0 ? "x" : "y";
    }
    return out;
  }

  /// Drags the turn handle from where it stands by the move that, from its own place at its corner of the frame,
  /// would turn the object by `degrees` and take that corner `reach` times as far from the middle, or by the mirror of
  /// that move where it would leave the screen. It must turn and grow just as much from either place, and stay where
  /// it was put. Answers how far it was to turn.
  float TurnFromWhereItStands(const PlacedObject& object, std::string_view handle, float degrees, float reach,
                              bool isTyped, const std::string& where) {
    const Transform& frame = object.GetTransform();
    const Vec2 centre = CentreOf(object), shown = driver->Reach(handle);
    // The toolset's corner is taken below for the handle's own place, which holds only while the
    // corners are not spread apart.
    EXPECT_EQ(CornerSpread(object.toolset->GetTransform().Size(), object.toolset->ButtonSide()), Vec2(0)) << where;
    const Vec2 own = object.toolset->GetTransform().WorldCorners()[3], arm = own - centre;
    // The finger goes through the same move from wherever the handle is shown. An arm of (100, 0)
    // turned by 180 degrees at a reach of 1.1 ends at (-110, 0), which makes the move (-210, 0).
    Vec2 move = centre + Rotated(arm, degrees) * reach - own;
    if (!Rect::Between({1, 1}, Screen::Size() - 1.f).Contains(shown + move)) {
      // The angle is flipped as well as the move, so that the checks below and the caller work
      // with the turn that was really made.
      degrees = -degrees;
      move = centre + Rotated(arm, degrees) * reach - own;
    }
    const float radius = glm::distance(centre, frame.WorldCorners().back()), rotation = frame.LocalRotation();
    std::vector<Vec2> path;
    // Nine points in eight equal parts, so the handle follows the finger in small turns.
    for (int i = 0; i <= 8; ++i) path.push_back(shown + move * (i / 8.f));
    driver->Drag(path);
    // The remainder folds whole turns away. From 350 to 5 degrees by a turn of 15, the difference
    // is -360 and comes out as 0.
    EXPECT_NEAR(std::remainder(frame.LocalRotation() - rotation - degrees, 360.f), 0, 0.5f) << where;
    // The corner goes as far out as the finger. A text that is being typed fits its box to its letters at the first
    // step, and is shown where its letters are seen once it is let go.
    if (!isTyped) {
      // With an arm of 200 and a reach of 1.1 the finger goes 20 further out, so a corner 150 from
      // the middle must end at 170. Arm and radius differ because the toolset's corner is not the
      // frame's.
      EXPECT_NEAR(glm::distance(centre, frame.WorldCorners().back()), radius + (reach - 1) * glm::length(arm),
                  0.01f * radius)
          << where;
      EXPECT_LT(glm::distance(CentreOf(object), centre), 0.1f) << where << " stays";
    }
    return degrees;
  }
  void TapSavedObjectNearTheCorner(bool isText);
};

TEST_P(OverlayRoom, EveryHandleAndButtonOfTheSelectedObjectStandsWholeInTheRoomThatTheBarsAndTheStripLeave) {
  StartOnGrid();
  const Vec2 screen = Screen::Size();
  struct Kind {
    const char *tool, *cell, *turn;
    std::vector<std::string> controls;
    bool typed;
  };
  const std::vector<std::string> text = {"TextDelete", "TextDone", "TextEdit", "TextTurn", "TextKeyboard",
                                         "TextColor",  "TextFont", "Bold",     "Italic",   "Underline"};
  const Kind kinds[] = {{"ToolText", "Lobster", "TextTurn", text, false},
                        {"ToolText", "Lobster", "TextTurn", text, true},
                        {"ToolStamp", kStamp, "StampTurn", {"StampDelete", "StampMirror", "StampTurn"}, false}};
  // Edges and corners, by a finger that goes on into the bars and to the screen's edge; the last lets the next start.
  const Vec2 places[] = {{0.5f, 0}, {0, 0}, {1, 0}, {0, 0.5f}, {0.5f, 1}, {0, 1}, {1, 0.5f}, {1, 1}};
  for (const float zoom : {1.f, 3.f}) {
    driver->Pinch(InView(0.5f, 0.5f), 200, 200 * zoom);
    driver->Wait(1);
    for (const Kind& kind : kinds) {
      for (const bool turned : {false, true}) {
        ChooseTool(kind.tool);
        DragOut(kind.cell, InView(0.5f, 0.5f));
        // Typing through the driver closes the keyboard, whereas setting its text leaves it open.
        // This decides whether the strip takes its part of the room.
        if (Keyboard::IsVisible() && !kind.typed) driver->Type("Ho ho");
        if (kind.typed) Keyboard::SetText("Ho ho\nho ho\nho!");
        driver->Wait(0.5);
        PlacedObject* selected = SelectedText();
        if (!selected) selected = SelectedStamp();
        const PlacedObject& object = *Ref(selected);
        if (turned) Turn(object, kind.turn, 40, 1.3f);
        for (const Vec2& place : places) {
          // The finger is kept one unit inside the screen, so the place 0, 0 becomes 1, 1.
          driver->Drag({CentreOf(object), glm::clamp(place * screen, Vec2{1}, screen - 1.f)});
          driver->Wait(0.5);
          const std::string where = fmt::format("{} {} at {}, {} zoomed {}{}", kind.cell, kind.typed ? "typing" : "",
                                                place.x, place.y, zoom, turned ? " turned" : "");
          EXPECT_THAT(OutOfReach(kind.controls), IsEmpty()) << where;
          EXPECT_EQ(OutOfSight(object, kind.typed), "") << where;
          const auto revision = Redraw::Revision();
          driver->Wait(0.5);
          EXPECT_EQ(Redraw::Revision(), revision) << where << " at rest";
          // And back, from wherever the handle stands then.
          const float turned = TurnFromWhereItStands(object, kind.turn, 15, 1.1f, kind.typed, where);
          driver->Wait(0.5);
          EXPECT_THAT(OutOfReach(kind.controls), IsEmpty()) << where << " turned from where the handle stands";
          // The opposite angle and the inverse reach bring the object back to its former angle and
          // size, so that the eight places don't add up.
          TurnFromWhereItStands(object, kind.turn, -turned, 1 / 1.1f, kind.typed, where + " and back");
          // The next drag starts in sight, whatever the turns left standing out.
          driver->Drag({CentreOf(object), InView(0.5f, 0.5f)});
          driver->Wait(0.5);
        }
        if (Keyboard::IsVisible()) Tap("KeyboardDone");
        LetGo();
      }
    }
  }
}

TEST_P(OverlayRoom, TheStripLiftsATextWhileItIsTypedAndTheTextGoesBackWhereItWasPutOnceTypingEnds) {
  StartOnGrid();
  ChooseTool("ToolText");
  DragOut("Lobster", InView(0.5f, 0.5f));
  driver->Type("Ho ho");
  TextObject& text = *Ref(SelectedText());
  driver->Drag({CentreOf(text), InView(0.5f, 0.05f)});
  driver->Wait(0.5);
  // The place in the frame, not on the screen: it is what must come back after the lift.
  const Vec2 put = FrameOf(text).position;

  Tap("TextKeyboard");
  Keyboard::SetText("Ho ho\nho ho\nho!");
  driver->Wait(0.5);
  // The room now begins at the top of the strip, so the middle of the text must have risen above
  // that line.
  EXPECT_GT(CentreOf(text).y, Room().y) << "lifted";
  EXPECT_THAT(OutOfReach({"TextDelete", "TextDone", "TextEdit", "TextTurn", "TextKeyboard", "TextColor", "TextFont",
                          "Bold", "Italic", "Underline"}),
              IsEmpty());
  Tap("KeyboardDone");
  driver->Wait(0.5);
  // Lifting is for show while typing, so ending it must give back the place and keep the three
  // lines typed.
  EXPECT_LT(glm::distance(FrameOf(text).position, put), 0.1f);
  EXPECT_EQ(text.ParsedText(), "Ho ho\nho ho\nho!");
}

TEST_P(OverlayRoom, PushedIntoAnEdgeTheObjectComesBackWithTheFingerAtOnce) {
  StartOnGrid();
  const Vec2 screen = Screen::Size();
  for (const float zoom : {1.f, 3.f}) {
    driver->Pinch(InView(0.5f, 0.5f), 200, 200 * zoom);
    driver->Wait(1);
    for (const bool isText : {true, false}) {
      if (isText) {
        ChooseTool("ToolText");
        DragOut("Lobster", InView(0.5f, 0.5f));
        driver->Type("Ho ho");
      } else {
        ChooseTool("ToolStamp");
        DragOut(kStamp, InView(0.5f, 0.5f));
      }
      // Both arms are brought to the common base, as the two pointers have different types.
      const PlacedObject& object = isText ? *Ref<PlacedObject>(SelectedText()) : *Ref<PlacedObject>(SelectedStamp());
      for (const Vec2& edge : {Vec2{0.5f, 0}, {0.5f, 1}, {0, 0.5f}, {1, 0.5f}}) {
        const Vec2 pushed = glm::clamp(edge * screen, Vec2{1}, screen - 1.f);
        const std::string where =
            fmt::format("{} at {}, {} zoomed {}", isText ? "text" : "stamp", edge.x, edge.y, zoom);
        driver->Drag({CentreOf(object), pushed});
        // Where the object came to rest, which may fall short of the finger.
        const Vec2 held = CentreOf(object);
        // A fifth of the screen back towards its middle, or as far as the room leaves it.
        const Vec2 across = glm::abs(edge * 2.f - 1.f);
        const Vec2 room = Room().Size() - Rect::Around(object.GetTransform().WorldCorners()).Size();
        // On a screen of 1080 by 1920 pushed at (0.5, 0), the direction is (0, 1) and the way back
        // is (0, 384), or the free room less 1 if that is smaller. The axis that wasn't pushed
        // stays at 0.
        const Vec2 back = (Vec2{0.5f} - edge) * 2.f * glm::min(screen / 5.f, room - 1.f) * across;
        driver->Drag({held, held + back});
        // The object must follow from the first bit of movement. If it remembered how far the
        // finger had gone past the edge, it would lag behind by that much.
        EXPECT_LT(glm::distance(CentreOf(object), held + back), 0.5f) << where << " in a new drag";
        // The same in one go: out to the edge and back without lifting the finger, ending where
        // the first drag ended.
        driver->Drag({held + back, pushed, pushed + back});
        EXPECT_LT(glm::distance(CentreOf(object), held + back), 0.5f) << where << " in the same drag";
        driver->Drag({CentreOf(object), InView(0.5f, 0.5f)});
      }
      LetGo();
    }
  }
}

/// A text or a stamp put in the middle and saved; then, zoomed in, near the room's top left corner, a tap selects it
/// and another lets it go.
void OverlayRoom::TapSavedObjectNearTheCorner(bool isText) {
  StartOnGrid();
  ChooseTool(isText ? "ToolText" : "ToolStamp");
  DragOut(isText ? "Lobster" : kStamp, InView(0.5f, 0.5f));
  if (isText) driver->Type("Ho ho");
  LetGo();
  const std::string work = GoHome();
  // The record as saved, kept to be compared byte for byte at the end.
  const std::string record = data.Content(work + "_data.zip");
  OpenWork(work);
  // Zoomed in about a point that takes its middle to just within the room's top left corner.
  const Vec2 corner = Vec2{Room().x, Room().Max().y} + Vec2{10, -10};
  // Going from 200 to 600 zooms by 3 about a point p, which takes a middle m to 3m - 2p. Solved
  // for the corner, p is (3m - corner) / 2: with m = 540 and the corner at 10, p is 805, and 805 -
  // 3 * 265 is 10 again.
  driver->Pinch((3.f * InView(0.5f, 0.5f) - corner) / 2.f, 200, 600);
  driver->Wait(1);
  PlacedObject& object = *Ref(Placed().front());
  // Without this the object might not stand near the corner, and the checks after it would show
  // nothing.
  ASSERT_LT(glm::distance(CentreOf(object), corner), 1);
  const Frame before = FrameOf(object);
  ChooseTool(isText ? "ToolText" : "ToolStamp");
  Select(object);
  ASSERT_EQ(isText ? static_cast<PlacedObject*>(SelectedText()) : SelectedStamp(), &object);
  driver->Wait(0.5);
  // Near the corner the handles have to make do with little room, but selecting must not shift the
  // object for their sake.
  EXPECT_EQ(FrameOf(object), before) << "selected";
  if (isText) Tap("TextDone");
  // Far from its handles.
  driver->Tap(InView(0.9f, 0.1f));
  driver->Wait(0.5);
  EXPECT_EQ(SelectedStamp(), nullptr);
  EXPECT_EQ(FrameOf(object), before) << "let go";
  // Selecting and letting go made no change, so nothing may be marked for saving, and the pause
  // below must leave the record as it was.
  EXPECT_FALSE(Drawer().BoolSaveNecessary()) << "Home asks";
  driver->Pause();
  EXPECT_TRUE(data.Content(work + "_data.zip") == record) << "the record is written again";
}

TEST_P(OverlayRoom, ATapOnASavedTextNearTheEdgesMovesNothingAndLeavesNothingToSave) {
  TapSavedObjectNearTheCorner(true);
}

TEST_P(OverlayRoom, ATapOnASavedStampNearTheEdgesMovesNothingAndLeavesNothingToSave) {
  TapSavedObjectNearTheCorner(false);
}

INSTANTIATE_TEST_SUITE_P(OverlayLayouts, OverlayRoom,
                         testing::Combine(testing::Values("UI2021", "UI2020"),
                                          testing::Values(Vec2i{480, 800}, Vec2i{1080, 1920}, Vec2i{1600, 2560})));

TEST_F(OverlayTest, WhateverIsPastedIsShownSavedAndReadBack) {
  StartOnGrid();
  std::string lines;
  for (int i = 0; i < 10'000; ++i) lines += "Ho ho ho!\n";
  // Bytes that are not valid UTF-8, tags whole and unfinished, a hundred thousand opening
  // brackets, and ten thousand lines of ten characters each.
  const std::string pasted[] = {"a\xC3(\xED\xA0\x80z", "<b>bold <color=#12 <size=9>", std::string(100'000, '<'), lines};
  std::vector<std::string> shown;
  for (const std::string& words : pasted) {
    // The four texts stand at heights of 0.1, 0.3, 0.5 and 0.7, by the number already shown.
    shown.push_back(AddText(InView(0.5f, 0.1f + 0.2f * shown.size()), words).ParsedText());
    Shot();
  }
  // C3 wants a second byte that the bracket is not, and ED A0 80 spells half of a surrogate pair.
  // Both are dropped and the sound characters around them stay.
  EXPECT_EQ(shown[0], "a(z");
  // The whole tag is taken as markup and vanishes from the words, while the unfinished ones stay
  // as plain text.
  EXPECT_EQ(shown[1], "bold <color=#12 <size=9>");
  OpenWork(GoHome());
  std::vector<std::string> loaded;
  for (const TextObject* text : Placed<TextObject>()) loaded.push_back(text->ParsedText());
  // Compared as a plain truth, so that a failure doesn't print hundreds of thousands of
  // characters. The order counts too: the texts must come back in the order in which they were
  // placed.
  EXPECT_TRUE(loaded == shown);
}

}  // namespace
}  // namespace tinsel
