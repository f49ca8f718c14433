#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/node.h"
#include "platform/engine/render_backend.h"

namespace engine {

class SkeletonPlayer;

// A picture made of parts that move by keyframed animations, loaded from a
// skeleton JSON document and its atlas (both along the search paths; the
// atlas page is looked for beside the atlas first). `scale` turns skeleton
// units into the node's units; the content size is the skeleton's width and
// height at that scale, anchored at its centre, which is the skeleton's
// origin. Animations advance on the director's clock while the node is in
// the running scene.
//
// A missing or damaged file logs one line and gives an empty node.
class SkeletonAnimation : public Node {
  public:
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile,
                                                 const std::string& atlasFile, float scale = 1);
    bool init(const std::string& jsonFile, const std::string& atlasFile, float scale);

    // False when the skeleton has no animation of that name (nothing changes).
    bool setAnimation(int track, const std::string& name, bool loop);
    void clearTrack(int track);
    bool hasAnimation(const std::string& name) const;
    // False for an empty node (a file could not be used).
    bool isLoaded() const { return player_ != nullptr; }
    // Where part `index` puts its own origin, in the node's space (content
    // coordinates: the skeleton's origin is the middle of the content).
    Vec2 getPartPosition(int index) const;
    float getPartOpacity(int index) const;

    void onEnter() override;
    void onExit() override;
    void draw(RenderQueue& queue, const Mat4& transform) override;

  protected:
    SkeletonAnimation();
    ~SkeletonAnimation() override;

  private:
    using Node::init;

    // The picture of one part: its corners in the part's space and where they
    // fall on the page.
    struct PartPicture {
        bool shown = false;
        Vec3 corners[4];
        Vec2 uv[4];
    };

    bool load(const std::string& jsonFile, const std::string& atlasFile, std::string& error);
    Mat4 skeletonToContent() const;
    void wake();

    std::unique_ptr<SkeletonPlayer> player_;
    std::vector<PartPicture> pictures_;
    TexturePtr page_;
    float scale_ = 1;
};

}  // namespace engine
