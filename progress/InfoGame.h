/*
 * Plain settings with one deferred step: the logo arrives as a name in refs, and
 * ResolveReferences() later turns it into a sprite pointer.
 */
#pragma once
// Game information for one platform: title, links, contact and ad identifiers.
#include <string>

#include "core/TheEnumManager.h"
#include "engine/Sprite.h"

class InfoGame {
 public:
  TheEnumManager::PLATFROM ePlatform = TheEnumManager::PLATFROM::android;
  std::string NAME_GAME;
  std::string strLinkMoreGame;
  std::string strLinkLike;
  std::string strFacebook;
  const engine::Sprite* sprLogoPNG = nullptr;
  std::string strAddress;
  std::string strEmailReport;
  std::string strEmailUser;
  std::string strPublisherId;
  std::string strBannerId;
  std::string strInterstitialId;
  std::string strRewardedVideoId;
  std::string strTestDevicesId;
  std::string strOrvelAds_Id;

  struct Refs {
    std::string logo;
  } refs;
  // Can be called again: a logo already set is kept, and an empty name is skipped.
  void ResolveReferences();
};
