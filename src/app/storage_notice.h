#pragma once

#include <deque>
#include <string>

#include "platform/engine/ref.h"
#include "platform/services/document_saving.h"

namespace engine {
class LayerColor;
class Scene;
}  // namespace engine

namespace app {

// Tells the player about the saved progress in a banner across the top of
// whatever screen is up: that some of it could not be read (once a run,
// when a damaged document was found and replaced), that saving has stopped
// (a read-only or full data folder), and that saving works again. A tap on
// the banner, or a few seconds, put it away; the next news, if any, follows.
// It follows the player from screen to screen while it is up.
class StorageNotice {
  public:
    // Starts listening to the documents' news (on the main thread), before
    // the game reads any.
    static void install();

    static constexpr const char* kNodeName = "storageNotice";
    // How long a banner stays up unless tapped.
    static constexpr float kShownSeconds = 10.0f;

  private:
    static StorageNotice& instance();

    void onActivity();
    // Compares the documents' state with what the player was told.
    void check();
    void showNext();
    void dismiss();
    // Keeps the banner in the running scene.
    void follow();
    bool attach(engine::Scene* scene);

    engine::DocumentTrouble told_;
    bool toldUnreadable_ = false;
    std::deque<std::string> waiting_;
    std::string shownKey_;
    engine::RefPtr<engine::LayerColor> banner_;
};

}  // namespace app
