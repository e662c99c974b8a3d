# Settings of the build for the platform services: the advertisement unit identifiers, one pair per
# mobile platform, and the identifiers behind the game service's achievement and leaderboard handles.
# The defaults name the game's own stand-ins (house advertisements, the local game service); a store
# build passes the real ones: cmake -DBL_ANDROID_INTER_AD=... .
# Include after bl_game is defined.
set(BL_ANDROID_INTER_AD "house/android/interstitial" CACHE STRING "Interstitial ad unit on Android")
set(BL_ANDROID_AWARD_AD "house/android/rewarded" CACHE STRING "Rewarded ad unit on Android")
set(BL_IOS_INTER_AD "house/ios/interstitial" CACHE STRING "Interstitial ad unit on iOS")
set(BL_IOS_AWARD_AD "house/ios/rewarded" CACHE STRING "Rewarded ad unit on iOS")
set(BL_ACHIEVEMENT_ID_PREFIX "local.achievement." CACHE STRING "Prefix of the achievement identifiers (the prefix plus the handle's name)")
set(BL_LEADERBOARD_ID "local.leaderboard.PolybiusLeaderBord" CACHE STRING "Identifier of the arcade leaderboard")

target_compile_definitions(bl_game PUBLIC
  BL_ANDROID_INTER_AD="${BL_ANDROID_INTER_AD}"
  BL_ANDROID_AWARD_AD="${BL_ANDROID_AWARD_AD}"
  BL_IOS_INTER_AD="${BL_IOS_INTER_AD}"
  BL_IOS_AWARD_AD="${BL_IOS_AWARD_AD}"
  BL_ACHIEVEMENT_ID_PREFIX="${BL_ACHIEVEMENT_ID_PREFIX}"
  BL_LEADERBOARD_ID="${BL_LEADERBOARD_ID}")
