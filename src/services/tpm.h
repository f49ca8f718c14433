#pragma once

#include <string>

// Analytics events and rewarded videos, reached through the platform
// companion. Where the companion lacks a method the call does nothing.
namespace tpm {

void logGameStart(int finishPoint);
void logGameEnd(int won, int finishPoint);
void logItemPurchase(int item);
// Credits entering the player's account, e.g. ("chip", 200, "game", "win").
void logSource(const std::string& currency, int amount, const std::string& source,
               const std::string& detail);
// Credits leaving the player's account, e.g. ("chip", 100, "game", "5").
void logSink(const std::string& currency, int amount, const std::string& sink,
             const std::string& detail);

void showRewardedAd();
// False as well when there is no companion to ask.
bool isRewardedAvailable();

}  // namespace tpm
