#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "model/game_data.h"
#include "model/room_data.h"
#include "model/starting_items.h"
#include "widgets/tarn_base_layer.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

// The popup that sets up the next match in a room: the bet, the points to
// play to, the doubling cube, the Crawford rule and the side the player
// plays. OK stores the match settings and reports; close only reports.
class BetSelectionScreen : public TarnBaseLayer {
  public:
    static constexpr int kOkTag = 16;
    static constexpr int kCloseTag = 13;
    static constexpr const char* kTitleName = "betTitle";
    static constexpr std::array<int, 4> kFinishPoints = {1, 3, 5, 7};

    static BetSelectionScreen* create(const model::room_data& room);
    using TarnBaseLayer::init;
    bool init(const model::room_data& room);

    std::uint32_t getBet() const { return bet; }
    std::uint32_t getMaxBet() const { return maxBet; }
    int getFinishPoint() const { return finishPoint; }
    bool isCrawford() const { return crawford; }
    bool isDoubling() const { return doubling; }
    bool isUserWhite() const { return userWhite; }
    engine::Slider* getSlider() const { return slider; }

    // Called with the OK button (after the settings are saved) or the close
    // button.
    std::function<void(engine::Button*)> callback;

  protected:
    BetSelectionScreen() = default;
    ~BetSelectionScreen() override;

  private:
    void drawAmount(engine::Node* body);
    void drawSlider(engine::Node* body);
    void drawBalance(engine::Node* body, std::uint32_t credits);
    void drawOptions(engine::Node* body);
    void drawButtons(engine::Node* body);
    void showBet();
    void confirm(engine::Button* button);
    void report(engine::Button* button);

    model::room_data room;
    model::game_data settings;
    int checkerSkin = model::kStartingChecker;
    std::uint32_t bet = 0;
    std::uint32_t maxBet = 0;
    int finishPoint = 3;
    bool crawford = false;
    bool doubling = true;
    bool userWhite = true;
    bool reported = false;
    engine::Label* amount = nullptr;
    engine::Slider* slider = nullptr;
};
