// The advertisement unit identifiers, one pair per mobile platform. They are settings of the build
// (cmake/AdUnits.cmake); a build without them has empty identifiers.
#pragma once

#ifndef BL_ANDROID_INTER_AD
#define BL_ANDROID_INTER_AD ""
#endif
#ifndef BL_ANDROID_AWARD_AD
#define BL_ANDROID_AWARD_AD ""
#endif
#ifndef BL_IOS_INTER_AD
#define BL_IOS_INTER_AD ""
#endif
#ifndef BL_IOS_AWARD_AD
#define BL_IOS_AWARD_AD ""
#endif

namespace bl {

struct AdUnitIds {
    static constexpr const char* Android_InterAd = BL_ANDROID_INTER_AD;
    static constexpr const char* Android_AwardAd = BL_ANDROID_AWARD_AD;
    static constexpr const char* iOS_InterAd = BL_IOS_INTER_AD;
    static constexpr const char* iOS_AwardAd = BL_IOS_AWARD_AD;
};

}  // namespace bl
