/*
 * Plays the way from the canvas through the effects screen to sharing and the gallery, and
 * compares what the screen shows with the picture that is shared or saved. Most tests paint a cell
 * of a grid page, finish it, choose effects by tapping their buttons and then check pixels, whole
 * bitmaps or the stored settings. The settings belong to the drawing, so several tests leave the
 * screen or restart the app to see what comes back and what must not. A last test, run with and
 * without a banner, looks at the framed picture on its gallery tile.
 */
#include "canvas/coloring.h"
#include "drive/creator_journey.h"
#include "finishing/effects/effect_resources.h"
#include "finishing/post_process_preview_manager.h"
#include "library/saving/work_files.h"
#include "library/tiles/coloring_page_thumbnail.h"
#include "overlays/stamp_manager.h"
#include "overlays/stamp_object.h"
#include "overlays/text_manager.h"
#include "overlays/text_object.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/scene/keyboard.h"
#include "platform/storage/resources.h"
#include "platform/ui/image.h"
#include "support/edition_file.h"
#include "support/fake_services.h"
#include "support/finishing_test.h"

namespace tinsel {
namespace {

using testing::IsSupersetOf;
using testing::Not;

constexpr Color kTeal = Color::Hex(0x3a9f8b);

class EffectsJourneyTest : public FinishingTest {
 protected:
  void StartOnEffects() {
    StartOnGrid();
    FillFlat(Cell(2, 2), kTeal);
    Finish();
  }

  // Starts at the middle of the slider each time, so the distance sets the strength whatever it
  // was before. The vignette tab has to be open.
  void Slide(float toRight) {
    const Vec2 middle = driver->Reach("VignetteStrength");
    driver->Drag({middle, middle + Vec2{toRight, 0}});
  }

  void ChooseOneOfEverything() {
    // The second tap on the same effect moves it on to crop 1, and four steps lead to frame 4. The
    // restart test expects both numbers.
    TapAll({"Effect_snowfall", "Effect_snowfall", "NextFrame", "NextFrame", "NextFrame", "NextFrame"});
    TapAll({"TabOutline", "Outline_FAT", "OutlineColor", "ApplyColor", "TabFilter", "Filter_warm", "TabVignette"});
    Slide(200);
    driver->Wait(0.5);
  }

  static bool IsHighlighted(std::string_view button) {
    // Asks the mark itself and not its parents, so the answer does not depend on whether the
    // button's tab is open.
    return FindObject(button)->GetTransform().FindChild("Selected")->Object().ActiveSelf();
  }

  /// The middle of the line to the right of a cell.
  static Vec2i LineBeside(int column, int row) { return Cell(column, row) + Vec2i{kCell / 2, 0}; }
};

TEST_F(EffectsJourneyTest, EveryKindOfEffectReachesTheSharedPictureAndSurvivesARestart) {
  const std::string page = PageIdsOfCategory("Santa").front();
  Start();
  TapAll({"NewColoring", "Santa", page});
  WaitForCanvas(*driver);
  // Five fills at sixths of the width and half the height, teal and red in turn, so that the
  // effects have different colours to work on.
  for (int i = 1; i < 6; ++i) Fill(State().canvas * Vec2i(i, 3) / 6, i % 2 ? kTeal : kRed);
  Finish();
  ChooseOneOfEverything();
  const Bitmap shared = ShareAndCompareWithPreview();
  Tap("Done");
  driver->WaitFor("Gallery");
  const std::string work = Drawing().ColoringPage->Name;

  Restart();
  TapAll({"Gallery"});
  TapOn(work, "Share");
  // Shared from the gallery without opening the drawing, the picture must match to the pixel.
  // After reopening, where it is rendered anew, a difference below 1 is allowed.
  EXPECT_EQ(ShareBy("ShareGeneral"), shared);
  TapAll({"Close", work});
  WaitForCanvas(*driver);
  Finish();
  EXPECT_EQ(Settings().CurrentEffectData->CropType, 1);
  EXPECT_EQ(Settings().FrameIndex, 4);
  EXPECT_TRUE(IsHighlighted("Effect_snowfall"));
  EXPECT_FALSE(IsHighlighted("Effect_none"));
  EXPECT_LT(Difference(ShareAndCompareWithPreview(), shared), 1) << "the run's first visit shows the stored frame too";
}

TEST_F(EffectsJourneyTest, UntouchedSettingsKeepThePaintedColoursAndTheLastDrawingLeavesNothingBehind) {
  StartOnEffects();
  EXPECT_THAT(ColorOnScreenAt(Cell(2, 2)), IsColor(kTeal, 0));
  // Put in place after the screen has opened, so that it collects what sharing reports.
  FakeAnalytics& analytics = ProvideFake<AnalyticsService, FakeAnalytics>();
  const Bitmap plain = ShareAndCompareWithPreview();
  EXPECT_THAT(analytics.Take(),
              IsSupersetOf({"PP_UsedFinalEffects Background=Null", "PP_UsedFinalEffects Filter=Null",
                            "PP_UsedFinalEffects Outline=DEFAULT", "PP_UsedFinalEffects OutlineColorChanged=False"}));
  // Settings nobody touched are not stored with the drawing at all.
  EXPECT_EQ(Drawing().CurrentDrawinSaveData.CurrentPostProcessData, nullptr);
  const Bitmap saved = *WorkFiles::ReadComposite(Drawing().FullPathFilename);
  // A tolerance of 0: without effects, the paint, the paper and the line must come through
  // exactly.
  EXPECT_THAT(InFrame(saved, Cell(2, 2)), IsColor(kTeal, 0));
  EXPECT_THAT(InFrame(saved, {4, 4}), IsColor(kWhite, 0));
  EXPECT_THAT(InFrame(saved, LineBeside(2, 2)), IsColor(kBlack, 0));

  Tap("Back");
  ChooseOneOfEverything();
  EXPECT_GT(Difference(ShareAndCompareWithPreview(), plain), 50);

  // Straight on, before the last drawing has been cleared away.
  Tap("Done");
  OpenPage(*driver, "grid");
  EXPECT_THAT(ColorOnScreenAt(Cell(2, 2)), IsColor(kWhite, 0));
  FillFlat(Cell(2, 2), kTeal);
  Finish();
  EXPECT_TRUE(IsHighlighted("Effect_none"));
  // Equal to the first plain picture, so no effect, frame or colour of the drawing before has come
  // along.
  EXPECT_EQ(ShareAndCompareWithPreview(), plain);
}

// Neither the canvas nor the index shows the preview, the pictures behind it or the samples on the buttons.
TEST_F(EffectsJourneyTest, LeavingTheScreenEitherWayLetsGoOfItsPictures) {
  StartOnEffects();
  const Ref<Image> sample = FindObject("Effect_snowfall")->Get<Image>();
  // Watches the texture without keeping it alive, so it shows whether the app still holds it.
  std::weak_ptr<Texture> effect;
  const auto picturesHeld = [&] {
    const auto preview = PostProcessPreviewManager::Instance();
    const auto manager = PostProcessManager::Instance();
    return std::vector<bool>{!!manager->GetDefaultColorSprite(), !!preview->coloringPreviewImage->GetSprite(),
                             !!preview->outlinePreviewImage->GetSprite(), !!sample->GetTexture(), !effect.expired()};
  };
  const std::vector<bool> all(5, true), none(5, false);
  ChooseOneOfEverything();
  // The returned pointer is dropped at once. The texture outlives this line only if something in
  // the app holds it too, which the check below relies on.
  effect = LoadEffectTexture("snowfall");
  EXPECT_EQ(picturesHeld(), all);
  driver->Back();
  driver->Wait(1);
  ASSERT_EQ(State().screen, "canvas");
  EXPECT_EQ(picturesHeld(), none);

  Finish();
  // The first texture is gone by now and a weak pointer does not revive, so it has to be pointed
  // at the new one.
  effect = LoadEffectTexture("snowfall");
  EXPECT_EQ(picturesHeld(), all);
  TapAll({"Next", "Done"});
  driver->WaitFor("Gallery");
  driver->Wait(1);
  EXPECT_EQ(picturesHeld(), none);
}

TEST_F(EffectsJourneyTest, EveryFrameFillsTheImageToItsEdge) {
  StartOnEffects();
  for (int style = 0; style < 10; ++style) {
    SCOPED_TRACE(style);
    PostProcessManager::Instance()->SavePostProcessFinalDrawing(true);
    const Bitmap saved = *WorkFiles::ReadComposite(Drawing().FullPathFilename);
    const Bitmap corner = *Resources::LoadBitmap(fmt::format("Frames/{}/corner", style));
    const float percent = PictureFrameView::PercentOutsideCanvas();
    // The picture is the canvas plus a border of percent on both sides, so one border is percent /
    // (100 + 2 * percent) of it. With 10 percent, a picture 1200 wide has a border of 100.
    const Vec2 size = Whole(saved).Size() * percent / (100 + 2 * percent);
    // The blocks are three pixels wide, so a cropped frame or a border of one pixel would show.
    EXPECT_LT(Difference(saved, {0, saved.height - size.y, size.x, size.y}, corner, Whole(corner)), 40);
    Tap("NextFrame");
  }
  // Ten steps through ten frames lead back to the first.
  EXPECT_EQ(Settings().FrameIndex, 0);
}

TEST_F(EffectsJourneyTest, EveryBuiltInEffectAndFilterHasAButtonThatChangesThePreview) {
  StartOnEffects();
  // The first tap chooses crop 0 and each further one the next; the sixth wraps round from 4 to 0.
  for (int i = 0; i < 6; ++i) {
    Tap("Effect_glitter");
    EXPECT_EQ(Settings().CurrentEffectData->CropType, i % 5);
  }
  Tap("Effect_none");
  const Bitmap plain = Shot();
  const auto tryAll = [&](const std::string& kind, std::string_view folder) {
    for (const std::string& path : Resources::List(folder)) {
      // The buttons are named after the files, so a new effect or filter without a button fails
      // here.
      Tap(kind + path.substr(path.rfind('/') + 1));
      EXPECT_GT(Difference(Shot(), FramedPreviewRect(), plain, FramedPreviewRect()), 1) << path;
    }
    Tap(kind + "none");
    // Taking the effect off must bring back the very same pixels, which also gives the next round
    // a clean start.
    EXPECT_EQ(Difference(Shot(), FramedPreviewRect(), plain, FramedPreviewRect()), 0);
  };
  tryAll("Effect_", "Effects");
  Tap("TabFilter");
  tryAll("Filter_", "Effects/LUTs");
}

TEST_F(EffectsJourneyTest, OutlineStyleAndColourChangeApartAndTheVignetteRunsFromWhiteToBlack) {
  StartOnGrid();
  // The corner cell is painted because the vignette is strongest at the edge.
  FillFlat(Cell(0, 0), kTeal);
  Finish();
  TapAll({"TabOutline", "OutlineColor", "ApplyColor"});
  EXPECT_THAT(ColorOnScreenAt(LineBeside(2, 2)), IsColor(kBlue));
  EXPECT_TRUE(IsHighlighted("Outline_DEFAULT"));
  // A change of the outline alone already makes the drawing worth saving.
  EXPECT_TRUE(Drawer().BoolSaveNecessary());
  Tap("Outline_SHADOW");
  EXPECT_THAT(ColorOnScreenAt(LineBeside(2, 2)), IsColor(kBlue));
  // Just beside the line lies its shadow. Equal red and blue mean grey, so the blue chosen for the
  // line has not tinted it.
  const Color32 shadow = ColorOnScreenAt(LineBeside(2, 2) + Vec2i{kLine - 1, 0});
  EXPECT_TRUE(shadow.b < 220 && shadow.b == shadow.r) << "a shadow is grey, whatever the line";
  Tap("OutlineClear");
  EXPECT_THAT(ColorOnScreenAt(LineBeside(2, 2)), IsColor(kBlack));
  EXPECT_TRUE(IsHighlighted("Outline_DEFAULT"));

  Tap("TabVignette");
  Slide(-400);
  // Teal has a red of 58, so more than 120 means that the corner has turned whitish. Its green is
  // 159, so less than 100 on the other side means that it has darkened.
  EXPECT_GT(ColorOnScreenAt(Cell(0, 0)).r, 120);
  Slide(400);
  EXPECT_LT(ColorOnScreenAt(Cell(0, 0)).g, 100);
  Tap("VignetteOff");
  EXPECT_THAT(ColorOnScreenAt(Cell(0, 0)), IsColor(kTeal, 0));
  EXPECT_EQ(Settings().CurrentVignetteData->Strength, 0);
}

TEST_F(EffectsJourneyTest, StoredSettingsThatNameNothingShowAsNoEffect) {
  StartOnEffects();
  // The reference is taken before any odd setting is stored.
  const Bitmap plain = ShareFromEffects();
  struct Case {
    const char *overlay, *table;
    int outline, frame;
  };
  // The frames run from 0 to 9, so 10, -1 and 13 name none. Names that point outside the folder of
  // effects or filters count as unknown, and so does a filter's table given as an effect.
  for (const Case& stored : {Case{"missing", "missing", 0, 10}, Case{"../Images/app_icon", "../knit", 99, -1},
                             Case{"LUTs/warm", "/etc/passwd", -3, 13}}) {
    SCOPED_TRACE(stored.overlay);
    // One step back from sharing and one from the effects. The settings are replaced on the
    // canvas, so the next Finish is what reads them.
    TapAll({"Back", "Back"});
    const auto settings = Drawing().CurrentDrawinSaveData.CurrentPostProcessData = std::make_shared<PostProcessData>();
    settings->CurrentEffectData->OverlayId = stored.overlay;
    settings->CurrentColorFilterData->LUTId = stored.table;
    settings->CurrentOutlineData->Effect = stored.outline;
    settings->FrameIndex = stored.frame;
    Finish();
    EXPECT_EQ(ShareFromEffects(), plain);
  }
}

TEST_F(EffectsJourneyTest, APauseBeforeThePreviewStandsSavesThisDrawing) {
  StartOnGrid();
  FillFlat(Cell(2, 2), kTeal);
  WindowManager::instance()->SwitchToPage(ScreenType::PostProcessing);
  // No frame runs between the switch and the pause, so the save has to cope with a preview that is
  // not built yet.
  driver->Pause();
  driver->Resume();
  driver->Wait(1);
  const Bitmap saved = *WorkFiles::ReadComposite(Drawing().FullPathFilename);
  // What was saved is the framed picture that the preview shows once it is ready.
  EXPECT_LT(Difference(Shot(), FramedPreviewRect(), saved, Whole(saved)), 10);
  EXPECT_THAT(InFrame(saved, Cell(2, 2)), IsColor(kTeal, 0));
}

TEST_F(EffectsJourneyTest, AnUntouchedPageThatReachesTheEffectsBecomesNoWork) {
  StartOnGrid();
  // OK does not offer the way, but every save of the effects screen is forced.
  WindowManager::instance()->SwitchToPage(ScreenType::PostProcessing);
  driver->WaitFor("Next");
  driver->Wait(0.6);
  TapAll({"Next"});
  // The pause asks for a save again, this time from the screen after the effects. Neither that nor
  // Done may turn the untouched page into a work.
  driver->Pause();
  driver->Resume();
  Tap("Done");
  driver->WaitFor("Gallery");
  EXPECT_TRUE(SaveLoad::GETSavedDrawingFileNames().empty());
}

TEST_F(EffectsJourneyTest, TheBackKeyLeadsToACanvasWithoutEffects) {
  StartOnEffects();
  ChooseOneOfEverything();
  TapAll({"Next"});
  driver->Back();
  driver->WaitFor("Next");
  driver->Back();
  driver->Wait(1);
  EXPECT_EQ(State().screen, "canvas");
  // Painting goes on in plain colours: the new red and the old teal are both exact, without filter
  // or vignette.
  FillFlat(Cell(0, 0), kRed);
  EXPECT_THAT(ColorOnScreenAt(Cell(0, 0)), IsColor(kRed, 0));
  EXPECT_THAT(ColorOnScreenAt(Cell(2, 2)), IsColor(kTeal, 0));
  Finish();
  // The choices are still with the drawing although the canvas did not show them.
  EXPECT_EQ(Settings().CurrentColorFilterData->LUTId, "warm");
  ShareAndCompareWithPreview();
}

TEST_F(EffectsJourneyTest, ABlankSheetHasNoOutline) {
  StartOnEffects();
  // A fat outline is chosen on the grid first, so that it would show on the blank sheet if it were
  // carried over.
  TapAll({"TabOutline", "Outline_FAT", "Next", "Done", "Blank"});
  WaitForCanvas(*driver);
  Drawer().ChangeCurColor(kTeal);
  DragOnCanvas({{200, 500}, {800, 500}});
  Finish();
  EXPECT_FALSE(driver->CanTouch("TabOutline"));
  const Bitmap shared = ShareAndCompareWithPreview();
  EXPECT_THAT(InFrame(shared, {500, 500}), IsColor(kTeal, 3));
  // This row runs well away from the stroke at 500. Any line drawn there would break the white.
  for (int x = 20; x < 300; ++x) ASSERT_THAT(InFrame(shared, {x, 300}), IsColor(kWhite)) << x;

  TapAll({"Back", "Effect_canvas", "TabFilter", "Filter_sepia"});
  // Without an outline, effects and filters still work on the stroke.
  EXPECT_THAT(InFrame(ShareAndCompareWithPreview(), {500, 500}), Not(IsColor(kTeal, 20)));
}

TEST_F(EffectsJourneyTest, ACreatedMandalaIsFinishedLikeAnyPage) {
  Start();
  OpenCreator(*driver);
  // Drawn from the centre outwards by 300, so the ellipse's line crosses the horizontal axis 300
  // pixels to the right of the centre. The last check looks for the new outline colour there.
  Tap("ToolEllipse");
  DrawInCreator(*driver, {{0, 0}, {300, 300}});
  TapAll({"OK", "Yes"});
  WaitForCanvas(*driver);
  const Vec2i centre = State().canvas / 2;
  FillFlat(centre, kTeal);
  Finish();
  EXPECT_THAT(InFrame(ShareAndCompareWithPreview(), centre), IsColor(kTeal, 3));
  TapAll({"Back", "TabOutline", "OutlineColor", "ApplyColor", "Outline_FAT"});
  EXPECT_THAT(InFrame(ShareAndCompareWithPreview(), centre + Vec2i{300, 0}), IsColor(kBlue, 12));
}

TEST_F(EffectsJourneyTest, ATextThatIsStillBeingTypedGetsEveryEffectOnceAndCannotBeMoved) {
  StartOnGrid();
  TapAll({"ToolText", "Quicksand"});
  Keyboard::SetText("HOHO");
  // The typed text needs these steps to reach the text object before it is looked up.
  driver->Step(2);
  const Ref<TextObject> text = TextManager::Instance()->TextInEditMode();
  const Vec2 place = text->GetTransform().LocalPosition();
  Finish();
  EXPECT_FALSE(Keyboard::IsVisible());
  // Finishing ends the typing, and from then on a drag over the text must leave it where it is.
  driver->Drag({text->GetTransform().Position(), text->GetTransform().Position() + 100.f}, 0.5);
  EXPECT_EQ(text->GetTransform().LocalPosition(), place);

  // Counts clearly red pixels in the inner three fifths of each side, which keeps the frame out of
  // the count.
  const auto redPixels = [](const Bitmap& picture) {
    int count = 0;
    for (int y = picture.height / 5; y < picture.height * 4 / 5; ++y) {
      for (int x = picture.width / 5; x < picture.width * 4 / 5; ++x) {
        count += picture.At(x, y).r > picture.At(x, y).g + 60;
      }
    }
    return count;
  };
  EXPECT_GT(redPixels(ShareAndCompareWithPreview()), 5000);
  TapAll({"Back", "NextFrame", "TabFilter", "Filter_mono", "TabVignette"});
  Slide(400);
  // A copy of the text laid over the picture without the filter would leave red pixels behind.
  EXPECT_EQ(redPixels(ShareAndCompareWithPreview()), 0);
}

TEST_F(EffectsJourneyTest, AStampIsFilteredStaysUnderTheFrameAndShowsNoHandles) {
  StartOnGrid();
  TapAll({"ToolStamp"});
  const Vec2 cell = driver->Reach("common_sheet_3"), edge = ScreenPointOf({20, State().canvas.y / 2});
  driver->Drag({cell, {cell.x, edge.y}, edge});
  ASSERT_TRUE(StampManager::Instance()->StampInEditMode());
  // As near the edge as it goes whole.
  const int middle = static_cast<int>(StampManager::Instance()->StampInEditMode()->GetTransform().LocalPosition().x +
                                      State().canvas.x / 2.f);
  ASSERT_LT(middle, State().canvas.x / 4);
  Finish();
  const Bitmap first = ShareAndCompareWithPreview();
  TapAll({"Back", "Back"});
  Finish();
  // The stamp was being edited at the first Finish and not at this one. Equal pictures mean that
  // its handles were not drawn into either.
  EXPECT_EQ(ShareFromEffects(), first) << "this time the stamp was not being edited";

  TapAll({"Back", "TabFilter", "Filter_mono"});
  const Bitmap grey = ShareAndCompareWithPreview();
  const auto colourfulness = [middle](const Bitmap& picture) {
    const Color32 color = InFrame(picture, {middle, picture.height / 2});
    // The gap between the strongest and the weakest channel: 0 for a pure grey, large for a vivid
    // colour.
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
  };
  EXPECT_GT(colourfulness(first), 20);
  EXPECT_LT(colourfulness(grey), 4);
}

class FramedTileTest : public FinishingTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(, FramedTileTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "AboveABanner" : "WithoutAdverts"; });

TEST_P(FramedTileTest, MyWorkShowsTheWholeFramedPicture) {
  if (GetParam()) {
    // The banner has to be configured before the start. It takes room from the gallery, so the
    // tile is checked in both layouts.
    Configure("edition.json", EditionWith(R"({"adUnits": {"banner": "strip"}})"));
    Configure("adverts/strip/a.png", AsText(EncodePng(Bitmap::Filled(320, 50, TextureFormat::RGB24))));
  }
  StartOnGrid();
  FillFlat(Cell(2, 2), kTeal);
  Finish();
  // The path is kept now, while this drawing is still the current one.
  const std::string work = Coloring::CurrentDrawing()->FullPathFilename;
  TapAll({"Next", "Done", "Gallery"});
  driver->Wait(2);

  const Bitmap saved = *WorkFiles::ReadComposite(work);
  const std::vector<ColoringPageThumbnail*> tiles = FindComponents<ColoringPageThumbnail>();
  ASSERT_EQ(tiles.size(), 1u);
  const Rect room = tiles.front()->thumbnail->GetTransform().WorldRect();
  // Whole within the tile's room, at the middle of each edge, where the frame is.
  const float scale = std::min(room.width / saved.width, room.height / saved.height);
  const Vec2 size = Vec2(saved.width, saved.height) * scale;
  const Rect shown{room.Center().x - size.x / 2, room.Center().y - size.y / 2, size.x, size.y};
  const Bitmap shot = Shot();
  // A third into the frame from the middle of each edge, on the screen and in the picture.
  const float percent = PictureFrameView::PercentOutsideCanvas();
  // A third of the border's width, so the sample lies inside the frame even if scaling shifts it
  // by a pixel.
  const Vec2 into = Vec2(saved.width, saved.height) * percent / (100 + 2 * percent) / 3.f;
  const Vec2 picture(saved.width, saved.height);
  const Vec2 middle = picture / 2.f;
  for (const Vec2& at : {Vec2{into.x, middle.y}, Vec2{picture.x - into.x, middle.y}, Vec2{middle.x, into.y},
                         Vec2{middle.x, picture.y - into.y}}) {
    const Vec2 screen = shown.Min() + at * scale;
    const Color32 frame = saved.At(static_cast<int>(at.x), static_cast<int>(at.y));
    // The wide tolerance allows for the blending of neighbouring pixels when the picture is scaled
    // to the tile. A cut-off edge would show paper or background here instead of the frame.
    EXPECT_THAT(shot.At(static_cast<int>(screen.x), static_cast<int>(screen.y)),
                IsColor(Color{frame.r / 255.f, frame.g / 255.f, frame.b / 255.f}, 40))
        << at.x << ", " << at.y;
  }
}

}  // namespace
}  // namespace tinsel
