// The advert policy and its wrapper in the whole app, against a service that the test answers for.

#include "engagement/admob_manager.h"
#include "engagement/advertising_manager.h"
#include "platform/services/ad_service.h"
#include "startup/remote_settings.h"
#include "support/app_test.h"
#include "support/edition_file.h"
#include "support/fake_services.h"

namespace tinsel {
namespace {

using namespace testing;
using enum InterstitialMoments;

// One advert of either kind. It does nothing by itself: the test plays the service by calling Fill
// or a callback in tell.
struct FakeAd final : FullScreenAd, BannerView {
  FakeAd(std::string_view unit, AdListener listener) : unit(unit), tell(std::move(listener)) {}

  void Fill() {
    loaded = true;
    tell.loaded();
  }

  bool IsLoaded() const override { return loaded; }
  // Loading is counted but never finishes here, so an advert stays unready until the test calls
  // Fill.
  void Load() override { ++loads; }
  // Showing uses up the load, so the same advert needs another Fill before it counts as loaded
  // again.
  void Show() override { shown = true, loaded = false; }
  void Hide() override { shown = false; }
  Vec2 SizeInPixels() const override { return size; }

  std::string unit;
  AdListener tell;
  Vec2 size{1080, 150};
  int loads = 0;
  bool loaded = false, shown = false;
};

// Records the order of the calls made to it and keeps the newest advert of each kind. A later
// request replaces the pointer, so a test that compares adverts must hold the old one itself.
struct FakeAds final : AdService {
  void Initialize(std::function<void(const AdapterStates&)> done) override {
    calls.push_back("start");
    // The answer is posted, not given inside the call, so the caller carries on first. That is why
    // "for children" is expected between "start" and "second". The adapter that is true is spelt
    // with a capital, while the configured partner is "second", so finding it takes a match that
    // ignores case.
    MainThread::Post([done] { done({{"com.Second.Adapter", true}, {"com.second.Other", false}}); });
  }
  void SetChildDirected(bool on) override { calls.push_back(on ? "for children" : "for all"); }
  void GiveConsent(std::string_view partner) override { calls.emplace_back(partner); }
  float DeviceScale() const override { return 3; }
  Vec2i AdaptiveBannerSize(int width) const override { return {width, 50}; }
  std::shared_ptr<BannerView> CreateBanner(std::string_view unit, Vec2i, AdListener listener) override {
    return banner = std::make_shared<FakeAd>(unit, listener);
  }
  std::shared_ptr<FullScreenAd> LoadInterstitial(std::string_view unit, AdListener listener) override {
    return interstitial = std::make_shared<FakeAd>(unit, listener);
  }
  // No app-open advert is ever given, so what a resume shows has to be the interstitial.
  std::shared_ptr<FullScreenAd> LoadAppOpenAd(std::string_view, AdListener) override { return nullptr; }

  std::vector<std::string> calls;
  std::shared_ptr<FakeAd> banner, interstitial;
};

// Runs the whole app with fake services. The short unit names tell plain, mediated and backfill
// units apart, as in "b", "bm" and "bb".
class AdvertisingTest : public AppTest {
 protected:
  AdvertisingTest() {
    Configure("edition.json", EditionWith(R"({
      "adUnits": {"banner": "b", "bannerMediation": "bm", "bannerBackfill": "bb",
                  "interstitial": "i", "interstitialMediation": "im", "interstitialBackfill": "ib"},
      "adPartners": {"consentBeforeStart": "first", "consentWhenReady": "second"}})"));
  }

  void LaunchWithFakes() {
    Launch();
    // Both pointers are null until this has run. The fakes go in after Launch, which is early
    // enough because the adverts start with the tap on Accept.
    ads = &ProvideFake<AdService, FakeAds>();
    analytics = &ProvideFake<AnalyticsService, FakeAnalytics>();
  }

  /// As far as the first moment at which an interstitial may come.
  void StartAdverts() {
    LaunchWithFakes();
    Tap("Accept");
    driver->Wait(6);
    // Drops the events of the start, so that a test's own Take begins with what it caused itself.
    analytics->Take();
  }

  /// Answers whether an advert came up.
  bool Offer(InterstitialMoments moment) {
    // The action runs either at once or after the advert. A false answer therefore goes with one
    // more in continued, and a true one leaves it alone until the close.
    AdvertisingManager::Instance()->ShowInterstitial(moment, [this] { ++continued; });
    return AdvertisingManager::Instance()->BusyWithInterstitial();
  }

  void CloseInterstitial() {
    ads->interstitial->tell.closed();
    // The action does not run inside the callback. It needs some steps of the app, and focus as
    // well.
    driver->Step(6);
  }

  FakeAds* ads = nullptr;
  FakeAnalytics* analytics = nullptr;
  int continued = 0;
};

// An offer before acceptance still runs its action, so a user who has not accepted is not held up.
// After Accept the exact order counts: one partner's consent goes before the start of the service,
// the other's after its answer.
TEST_F(AdvertisingTest, TheServiceHearsNothingBeforeThePolicyIsAccepted) {
  ConfigureRemote(R"({"disable_DateBeforeNoAdsShownNewUsers": true})");
  LaunchWithFakes();
  driver->Wait(30);
  EXPECT_FALSE(Offer(BeforeShareScreen));
  EXPECT_EQ(continued, 1);
  EXPECT_THAT(ads->calls, IsEmpty());
  EXPECT_FALSE(ads->banner || ads->interstitial);

  Tap("Accept");
  driver->Wait(1);
  EXPECT_THAT(ads->calls, ElementsAre("first", "start", "for children", "second"));
  EXPECT_EQ(ads->banner->unit, "bm");
  EXPECT_EQ(ads->banner->loads, 1);
  EXPECT_EQ(ads->interstitial->unit, "im");
}

TEST_F(AdvertisingTest, TheActionFollowsTheAdvertOrComesAtOnce) {
  StartAdverts();
  EXPECT_FALSE(Offer(BeforeShareScreen)) << "nothing has loaded";
  ads->interstitial->Fill();
  // The advert is loaded by now, so this refusal can come only from the moment being off, and the
  // next one only from the raised limit.
  EXPECT_FALSE(Offer(BackToIndex)) << "the moment is off";
  RemoteSettings::Settings().minSdkShowingInterstitials = 31;
  EXPECT_FALSE(Offer(BeforeShareScreen)) << "the device is too old";
  RemoteSettings::Settings().minSdkShowingInterstitials = 30;
  EXPECT_EQ(continued, 3);

  ASSERT_TRUE(Offer(BeforeShareScreen));
  // An open advert has no time limit: 20 seconds later the action is still waiting.
  driver->Wait(20);
  EXPECT_EQ(continued, 3);
  CloseInterstitial();
  EXPECT_EQ(continued, 4);
  // Three offers were refused, but only the one with nothing loaded is reported as
  // NoInterstitialReady.
  EXPECT_THAT(analytics->Take(), ElementsAre("NoInterstitialReady InterstitialMoment=BeforeShareScreen",
                                             "AdLoad Result=Inters-success:_Standard",
                                             "ShowInterstitial InterstitialMoment=BeforeShareScreen"));
  EXPECT_EQ(analytics->properties["InterstitialMode"], "beforeplay,beforepp,beforess");

  // The advert came up 20 seconds before it was closed. At this refusal some 49 seconds have
  // passed since the showing but only about 29 since the close, so a gap of 30 counted from the
  // showing would have let it through.
  driver->Wait(29);
  ads->interstitial->Fill();
  EXPECT_FALSE(Offer(BeforeShareScreen)) << "the gap counts from the close";
  driver->Wait(2);
  EXPECT_TRUE(Offer(BeforeShareScreen));
}

TEST_F(AdvertisingTest, AFailureToPresentIsACloseAndASecondCloseIsNothing) {
  StartAdverts();
  ads->interstitial->Fill();
  ASSERT_TRUE(Offer(BeforePostProcessing));
  int closes = 0;
  AdmobManager::OnVideoOrInterstitialAdClosed.Add([&] { ++closes; });
  // No close follows a failure to present, so the failure itself must release the action. The late
  // close and the direct call further down must then change neither counter.
  ads->interstitial->tell.failedToPresent();
  driver->Step(6);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(AdvertisingManager::Instance()->BusyWithInterstitial());
  CloseInterstitial();
  AdvertisingManager::Instance()->AfterInterstitialClosed();
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(closes, 1);
}

TEST_F(AdvertisingTest, ACloseInTheBackgroundWaitsForFocus) {
  StartAdverts();
  ads->interstitial->Fill();
  ASSERT_TRUE(Offer(BeforePostProcessing));
  driver->GetApp().SetFocus(false);
  // The close arrives while the app has no focus. The action is kept, not dropped, and runs once
  // focus is back.
  CloseInterstitial();
  driver->Wait(3);
  EXPECT_EQ(continued, 0);
  driver->GetApp().SetFocus(true);
  driver->Step(6);
  EXPECT_EQ(continued, 1);
}

TEST_F(AdvertisingTest, AResumeBringsAnAdvertOnlyAfterTheLongWaits) {
  StartAdverts();
  ads->interstitial->Fill();
  const auto advertAfter = [this](double secondsAway) {
    driver->Pause();
    // The clock moves on while the app is paused. The absences add up: 300 seconds are too few,
    // but 60 more are enough, so the wait is not measured by one absence alone.
    driver->GetClock().Advance(secondsAway);
    driver->Resume();
    return ads->interstitial->shown;
  };
  EXPECT_FALSE(advertAfter(300));
  EXPECT_TRUE(advertAfter(60));
}

TEST_F(AdvertisingTest, InterstitialsAlternateBetweenUnitsWhileThereIsNoFill) {
  StartAdverts();
  // A network error asks the same unit again, while a lack of adverts changes to the other one:
  // "im" stays "im", then goes to "ib", back to "im" and to "ib" once more.
  const std::pair<const char*, const char*> steps[] = {
      {"Network error", "im"}, {"No fill", "ib"}, {"No fill", "im"}, {"floor", "ib"}};
  for (const auto& [message, nextUnit] : steps) {
    // This copy keeps the failed advert alive, so a new one cannot have the same address and the
    // comparison is reliable. The retry comes after 7 seconds: not yet at 6.9, but done at 7.1.
    const auto failed = ads->interstitial;
    failed->tell.failedToLoad({message});
    driver->Wait(6.9);
    EXPECT_EQ(ads->interstitial, failed);
    driver->Wait(0.2);
    EXPECT_NE(ads->interstitial, failed);
    EXPECT_EQ(ads->interstitial->unit, nextUnit);
  }
  EXPECT_THAT(analytics->Take(), Contains("AdLoad Result=Inters-fail:_Network_error"));
}

TEST_F(AdvertisingTest, TheBannerRetriesTurnsToBackfillAndRefusesWhatIsTooHigh) {
  StartAdverts();
  // A banner 50 high at a device scale of 3 makes 150 pixels, and 165 are set aside for it. The
  // 166 used below is thus one pixel too many.
  EXPECT_EQ(AdmobManager::BannerHeight(), 165);
  ads->banner->tell.failedToLoad({"Network error"});
  driver->Wait(30.1);
  // A network error loads the same view again, hence its second load. Without fill a new view is
  // made for the backfill unit, and its count starts afresh.
  EXPECT_EQ(ads->banner->loads, 2);
  ads->banner->tell.failedToLoad({"No fill"});
  driver->Wait(10.1);
  EXPECT_EQ(ads->banner->unit, "bb");

  ads->banner->size.y = 166;
  // Set by hand, so that the check after Fill proves that the banner was actively hidden.
  ads->banner->shown = true;
  ads->banner->Fill();
  EXPECT_FALSE(ads->banner->shown);
  AdvertisingManager::Instance()->RemoveAllAds();
  driver->Wait(31);
  EXPECT_EQ(ads->banner->loads, 1) << "a banner that is switched off is not loaded again";
  EXPECT_EQ(AdvertisingManager::Instance()->GUIContainer->OffsetMin().y, 0);
}

TEST_F(AdvertisingTest, MediationCanStartLate) {
  ConfigureRemote(R"({"secondsBeforeStartingAdmobMediation": 20})");
  StartAdverts();
  // Some 6 seconds into the run the plain units "b" and "i" are in use. The 15 seconds that follow
  // pass the configured 20, and both kinds move to their mediated units.
  EXPECT_EQ(ads->banner->unit + ads->interstitial->unit, "bi");
  driver->Wait(15);
  EXPECT_EQ(ads->banner->unit + ads->interstitial->unit, "bmim");
}

}  // namespace
}  // namespace tinsel
