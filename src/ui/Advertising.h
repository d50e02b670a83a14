#pragma once
// The adverts the game asks for: a banner while the main menu is open and a full-screen
// interstitial when a series starts and when the player restarts, advances or leaves it.
// Callers rely on no result and go on at once: an implementation never blocks.
namespace tanks {

class Advertising {
public:
    virtual ~Advertising() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial() = 0;
};

// Headless battles (the simulator, tests): the requests are dropped.
class NoAdvertising final : public Advertising {
public:
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowInterstitial() override {}
};

// The desktop build shows no adverts: each request is one debug log line.
class LogAdvertising final : public Advertising {
public:
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial() override;
};

}  // namespace tanks
