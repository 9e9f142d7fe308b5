#pragma once

#include <string>
#include <vector>

#include "platform/core/bitmap.h"

namespace tinsel {

/// What tells this edition of the app from its siblings: the content of edition.json.
struct Edition {
  /// The advert unit of each role; an empty one is not used. Without a mediated unit, the direct one serves as such.
  struct AdUnits {
    std::string banner, bannerMediation, bannerBackfill;
    std::string interstitial, interstitialMediation, interstitialBackfill;
    std::string appOpen, rewarded;

    bool HasInterstitial() const {
      return !interstitial.empty() || !interstitialMediation.empty() || !interstitialBackfill.empty();
    }
  };

  /// Mediation partners that must be told of the user's consent; an empty one is not.
  struct AdPartners {
    std::string consentBeforeStart;
    std::string consentWhenReady;  ///< A part of its adapter's name, in lower case.
  };

  /// An app that the promotion popups recommend. Its icon is the resource "OtherAppIcons/iconsheet/<packageName>".
  struct OtherApp {
    std::string packageName;
    std::string textTerm;
    /// Shown under its icon: as given, or else the last part of its package id with a capital.
    std::string name;
  };

  std::string packageName;
  std::string mandalaPackageName;  ///< The sibling edition that always has the Design button.
  std::string puzzlePackageName;
  std::string privacyPolicyPage;
  std::string termsPage;
  std::string storeLink;  ///< This app's page, which a browser can open.
  std::string storePage;  ///< The https page of the store that shows the app named by its "id" parameter.
  std::string supportEmail;
  AdUnits adUnits;
  AdPartners adPartners;
  std::vector<OtherApp> otherApps;
  std::vector<std::string> ourApps;  ///< The package ids of all the maker's apps, among which sharing seeks a puzzle.

  /// This run's edition, read at first use. Raises an error of one line when the file is missing or malformed.
  static const Edition& Current();
  /// Raises `FormatError`, of one line.
  static Edition Parse(ByteView file);
};

}  // namespace tinsel
