#pragma once
// Advertising that writes down each request in order: "banner", "hide", "interstitial".
#include <string>
#include <vector>

#include "ui/Advertising.h"

namespace tanks {

class RecordingAdvertising final : public Advertising {
public:
    void ShowBanner() override { requests.emplace_back("banner"); }
    void HideBanner() override { requests.emplace_back("hide"); }
    void ShowInterstitial() override { requests.emplace_back("interstitial"); }

    std::vector<std::string> requests;
};

}  // namespace tanks
