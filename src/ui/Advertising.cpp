/*
 * Answers each advert request with one debug log line and keeps no state between calls.
 */
#include "ui/Advertising.h"

#include "platform/Log.h"

namespace tanks {

void LogAdvertising::ShowBanner() {
    Log::Debug("advert: show banner");
}

void LogAdvertising::HideBanner() {
    Log::Debug("advert: hide banner");
}

void LogAdvertising::ShowInterstitial() {
    Log::Debug("advert: interstitial");
}

}  // namespace tanks
