#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/label.h"
#include "platform/engine/node.h"
#include "platform/engine/scene.h"
#include "widgets/widget_fixture.h"

namespace economy_test {

// The widget scene with the sheet frames and pictures the economy's screens
// name, so every part of them is drawn from something.
class EconomyTest : public widget_test::WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        frames({"zarlar.png", "button_oyun1.png", "button_oyun2.png", "isik.png", "tac.png",
                "icon_altin.png", "icon_seviye.png", "item_kutusu.png", "fiyat_arka.png",
                "kilit.png", "button_kullan.png", "ayarlar_item_bg.png", "bar_seviye_bg.png",
                "bar_seviye_dolum.png", "bar_seviye_isik.png", "avatars/7.png"});
        for (const char* name :
             {"bgs/round_popup.png", "end_bgs/win_bg.png", "end_bgs/lose_bg.png",
              "end_bgs/win_light.png", "end_bgs/lose_light.png", "end_bgs/yazilar_bg.png"}) {
            picture(name, 400, 300);
        }
    }

    // Every node below root (root itself excluded) that passes the test.
    static std::vector<engine::Node*> find_all(engine::Node* root,
                                               const std::function<bool(engine::Node*)>& test) {
        std::vector<engine::Node*> found;
        for (engine::Node* child : root->getChildren()) {
            if (test(child)) found.push_back(child);
            // A child comes before its own descendants and siblings keep their order, which
            // decides what "first" means in label_showing.
            for (engine::Node* below : find_all(child, test)) found.push_back(below);
        }
        return found;
    }

    template <typename T>
    static std::vector<T*> all_of(engine::Node* root) {
        std::vector<T*> found;
        for (engine::Node* node :
             find_all(root, [](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; })) {
            // The filter has already passed this cast, so no null gets into the list. Classes
            // derived from T are found too.
            found.push_back(dynamic_cast<T*>(node));
        }
        return found;
    }

    // The first label below root showing text; null when none does.
    static engine::Label* label_showing(engine::Node* root, const std::string& text) {
        for (engine::Label* label : all_of<engine::Label>(root)) {
            if (label->getString() == text) return label;
        }
        return nullptr;
    }
    static int count_showing(engine::Node* root, const std::string& text) {
        int count = 0;
        for (const engine::Label* label : all_of<engine::Label>(root)) {
            // Only the whole text matches: looking for "10" does not count a label that shows
            // "100".
            count += label->getString() == text ? 1 : 0;
        }
        return count;
    }
};

}  // namespace economy_test
