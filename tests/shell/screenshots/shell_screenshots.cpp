// Draws the shell's screens offscreen with the real renderer and saves them
// as PNG files, for looking at layouts in every language and frame shape:
//   shell_screenshots OUTPUT_DIR [WIDTHxHEIGHT] [en|tr|ar]
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/director.h"
#include "platform/services/file_utils.h"
#include "platform/services/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/ui/button.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_render_backend.h"
#include "platform/sdl/sdl_text_rasterizer.h"
#include "services/localization.h"
#include "shell/bet_selection_screen.h"
#include "shell/credits_screen.h"
#include "shell/help_scene.h"
#include "shell/menu_scene.h"
#include "shell/no_money_popup.h"
#include "navigation/scene_factory.h"
#include "shell/preload.h"
#include "shell/settings_scene.h"
#include "shell/shell_scenes.h"
#include "shell/splash_scene.h"
#include "shell/startup_layout.h"
#include "support/temp_dir.h"

namespace {

// Every face of the built font folder, so a label can mix Latin, Turkish and
// Arabic letters.
std::vector<std::string> fonts() {
    std::vector<std::string> chain;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(BG_ASSET_ROOT) + "fonts", error)) {
        if (entry.path().extension() == ".ttf") chain.push_back(entry.path().string());
    }
    std::sort(chain.begin(), chain.end());
    return chain;
}

engine::Node* menuLayer() {
    return engine::Director::getInstance().getRunningScene()->getChildByName("menuScene");
}

void layOver(engine::Node* layer, int zOrder) {
    engine::Node* menu = menuLayer();
    menu->addChild(layer, zOrder);
    layer->setCameraMask(menu->getCameraMask(), true);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [WIDTHxHEIGHT] [en|tr|ar]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    int width = 960, height = 540;
    if (argc > 2) std::sscanf(argv[2], "%dx%d", &width, &height);
    const std::string language = argc > 3 ? argv[3] : "en";
    std::filesystem::create_directories(out);
    testing_support::TempWritableDir data;

    engine::sdl::DisplayOptions options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    auto display = engine::sdl::SdlDisplay::create(options);
    if (!display) return 1;
    engine::sdl::SdlRenderBackend renderer(display->renderer(), display->offscreenSurface(), true);
    engine::sdl::SdlTextRasterizer text;
    auto& director = engine::Director::getInstance();
    director.setRenderBackend(&renderer);
    director.setTextRasterizer(&text);
    director.setFrameSize(static_cast<float>(width), static_cast<float>(height));
    engine::FileUtils::getInstance().setDefaultResourceRootPath(BG_ASSET_ROOT);
    shell::apply_startup_layout();
    text.setFallbackFonts(fonts());
    Localization::getInstance().fillValuesForLanguage(Localization::languageForCode(language));
    preload::preload();
    shell::register_shell_scenes(navigation::SceneFactory::getInstance());

    const auto save = [&](const std::string& name) {
        director.advance(1.0f);
        director.drawScene();
        const std::string path = out + "/" + name + "-" + language + ".png";
        if (!renderer.saveScreenshot(path)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    };
    const auto run = [&](engine::Scene* scene) {
        if (director.getRunningScene()) {
            director.replaceScene(scene);
        } else {
            director.runWithScene(scene);
        }
        director.advance(0.1f);
    };

    run(SplashScene::createScene());
    director.advance(1.0f);
    save("splash");
    director.advance(2.0f);
    save("menu");
    auto* menu = static_cast<MenuScene*>(menuLayer());
    if (!menu) {
        std::fprintf(stderr, "the splash did not open the menu\n");
        return 1;
    }
    layOver(BetSelectionScreen::create(menu->getRooms().front()), 1000);
    save("bet");
    run(MenuScene::createScene());
    layOver(NoMoneyPopup::create(true), 100);
    save("nomoney");
    run(MenuScene::createScene());
    layOver(CreditsScreen::create(), 1000);
    director.advance(3);
    save("credits");
    run(SettingsScene::createScene());
    save("settings");
    for (std::size_t tab : {0, 3, 8}) {
        run(HelpScene::createScene(tab));
        save("help" + std::to_string(tab));
    }
    director.reset();
    director.setTextRasterizer(nullptr);
    director.setRenderBackend(nullptr);
    return 0;
}
