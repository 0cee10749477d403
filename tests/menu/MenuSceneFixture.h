/*
 * Opens the real menu scene for a test and lets it find, read and click objects by their path.
 * Construction prepares the process-wide stores and an empty data folder, OpenMenu then loads the
 * scene, and the helpers look things up in whatever scene is active at that moment. Destruction
 * puts the shared stores back for the next test.
 */
#pragma once
// The bundled menu scene in a fresh data folder, with clicks as a player's: Button::Press, which
// refuses unclickable and hidden buttons.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "RegisterComponents.h"
#include "menu/MenuController.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "state/PlayerData.h"

namespace farm::test {

class MenuSceneTest : public ::testing::Test {
protected:
    // The order matters: the folder is emptied and set as the data path before Preferences
    // reloads, so nothing saved by an earlier run is read back.
    MenuSceneTest() {
        Log::SetConsoleEnabled(false);
        RegisterComponents();
        Layers::LoadFile(engine.assetDir() + "/scenes/layers.json", nullptr);
        Application::LoadConfig(engine.assetDir() + "/config/app.json", nullptr);
        PlayerData::ResetProcessState();
        std::filesystem::remove_all(dir);
        Application::SetPersistentDataPath(dir.string());
        Preferences::Reload();
    }
    // The path is cleared before the reload, so the preferences no longer come from this test's
    // folder when it is deleted.
    ~MenuSceneTest() override {
        PlayerData::ResetProcessState();
        Application::SetPersistentDataPath({});
        Preferences::Reload();
        std::filesystem::remove_all(dir);
        Log::SetConsoleEnabled(true);
    }

    /// Loads the menu and plays its first frame.
    void OpenMenu() {
        // A failed ASSERT leaves only this function, so the calling test goes on, with menu still
        // null if the load failed.
        ASSERT_TRUE(engine.LoadSceneNow("menu"));
        menu = MenuController::instance;
        ASSERT_NE(menu, nullptr);
        engine.Step(1.0 / 60);
    }

    // Paths start with a slash and the root's name. For "/Canvas/Panel/Play" the search from index
    // 1 finds the cut at 7, giving root "/Canvas" and "Panel/Play" for Find. If roots share a
    // name, a longer path tries each until one has the child. Returns null when nothing matches.
    SceneObject* At(const std::string& path) const {
        Scene& scene = engine.activeScene();
        const size_t cut = path.find('/', 1);
        for (const auto& root : scene.roots())
            if ("/" + root->name() == path.substr(0, cut)) {
                if (cut == std::string::npos) return root.get();
                if (Transform* t = root->transform()->Find(path.substr(cut + 1))) return t->sceneObject();
            }
        return nullptr;
    }
    template <class T>
    T* Get(const std::string& path) const {
        SceneObject* o = At(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // A path that leads nowhere also reads as not shown, so a misspelt one passes a check that
    // something is hidden.
    bool Shown(const std::string& path) const {
        SceneObject* o = At(path);
        return o && o->activeInHierarchy();
    }
    // The fallback carries the path, so a failed text comparison names the object that was
    // missing.
    std::string TextAt(const std::string& path) const {
        Text* t = Get<Text>(path);
        return t ? t->text : "<no text at " + path + ">";
    }
    /// A player's click; then a frame.
    void Click(const std::string& path) {
        Button* b = Get<Button>(path);
        ASSERT_NE(b, nullptr) << path;
        b->Press();
        engine.Step(1.0 / 60);
    }
    bool Clickable(const std::string& path) const {
        Button* b = Get<Button>(path);
        return b && b->IsInteractable();
    }

    // The process id keeps test processes running side by side apart; tests within one process
    // share the folder and empty it in turn.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("farm_menu_test_" + std::to_string(::getpid()));
    mutable Engine engine;  // lookups from const helpers walk its scenes
    LogCapture log;
    MenuController* menu = nullptr;
};

}  // namespace farm::test
