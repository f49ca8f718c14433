#pragma once

// The companion classes and the methods the game and its companion reach on
// each other, as the phone application names them. Both sides refer to these
// so that a rename cannot leave one side unreachable.
namespace companion {

struct MethodId {
    const char* className;
    const char* name;
    const char* signature;
};

inline constexpr const char* kAnalyticsAdapter = "org/backgammon/companion/AnalyticsAdapter";
inline constexpr const char* kAdsAdapter = "org/backgammon/companion/AdsAdapter";
inline constexpr const char* kMainActivity = "org/backgammon/companion/MainActivity";

// Offered by the companion.
inline constexpr MethodId kLogGameStart{kAnalyticsAdapter, "logGameStart", "(I)V"};
inline constexpr MethodId kLogGameEnd{kAnalyticsAdapter, "logGameEnd", "(II)V"};
inline constexpr MethodId kLogItemPurchase{kAnalyticsAdapter, "logItemPurchase", "(I)V"};
inline constexpr MethodId kLogSource{kAnalyticsAdapter, "logSource",
                                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"};
inline constexpr MethodId kLogSink{kAnalyticsAdapter, "logSink",
                                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"};
inline constexpr MethodId kShowRewardedAd{kAdsAdapter, "showRewardedAd", "()V"};
inline constexpr MethodId kIsRewardedAdAvailable{kAdsAdapter, "isRewardedAdAvailable", "()Z"};
inline constexpr MethodId kShowLocalNotification{kMainActivity, "showLocalNotification",
                                                 "(Ljava/lang/String;II)V"};
inline constexpr MethodId kCancelLocalNotification{kMainActivity, "cancelLocalNotification",
                                                   "(I)V"};

// Offered by the game: the ads adapter's native callbacks.
inline constexpr MethodId kRewardedOnReward{kAdsAdapter, "rewardedOnReward", "()V"};
inline constexpr MethodId kRewardedOnLoad{kAdsAdapter, "rewardedOnLoad", "()V"};

}  // namespace companion
