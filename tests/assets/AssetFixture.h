#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "assets/Hooks.h"
#include "assets/download/CDownloadFileManager.h"
#include "assets/download/CFileLimitation.h"
#include "assets/download/CVerification.h"
#include "assets/files/CWWWIO.h"
#include "assets/files/DiskWriter.h"
#include "assets/files/IoSpecification.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "engine/platform/PackedFiles.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace assetstest {

namespace fs = std::filesystem;

/// Runs the load jobs' tasks, as the game's task runner does.
class JobRunner : public engine::Component {
public:
    static void describe(engine::Type<JobRunner>&) {}
};

/// A client home in a fresh folder: the save folder (data/), the package (app/) and a folder the asset host serves
/// (host/), with a world whose frames run the jobs and a loader polled each frame. Every singleton starts empty.
class AssetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        root = fs::temp_directory_path() /
               ("marlowen-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root);
        for (const char* dir : {"data", "app"}) fs::create_directories(root / dir);
        // host/ is what the asset host serves; file:// jobs find it under the asset path of served/.
        const fs::path served = root / "served" / KestIO::IoSpecification::kAssetPath;
        fs::create_directories(served);
        fs::create_directory_symlink(served, root / "host");
        engine::platform::PackedFiles::resetForTests();
        engine::platform::PackedFiles::initialise(root / "app");
        useHost("file://" + (root / "served").string());
        KestIO::CWWWIO::SetLoader(web.get());
        assets::hooks() = {};
        assets::CVerification::Destroy();
        assets::CFileLimitation::Destroy();
        assets::CExcutionStatusManager::doDestroy();
        assets::CDownloadFileManager::resetForTests();
        engine::registerType<JobRunner>("Test::JobRunner");
        runner = &world.createObject("Runner").addComponent<JobRunner>();
        assets::CExcutionStatusManager::setTaskStarter(
            [this](engine::Task task) { runner->startTask(std::move(task)); });
        assets::hooks().showFileMessage += [this](int number, std::string text, base::Callback<> ok) {
            messages.push_back(number);
            messageText = std::move(text);
            pressOk = ok;
        };
    }
    void TearDown() override {
        assets::DiskWriter::flush();  // nothing left to write into the next test's folders
        assets::CExcutionStatusManager::setTaskStarter({});
        assets::CExcutionStatusManager::doDestroy();
        assets::CDownloadFileManager::resetForTests();
        assets::CDownloadFileManager::getInstance().resetDataFileReaders();
        assets::hooks() = {};
        KestIO::CWWWIO::SetLoader(nullptr);
        web.reset();  // closes its connections, so a server in the test can stop at once
        engine::platform::PackedFiles::resetForTests();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    /// The asset host's base address; the client looks below it in the asset path.
    void useHost(std::string base) {
        KestIO::IoSpecification::configure({.persistentData = (root / "data").string(),
                                            .package = (root / "app").string(),
                                            .clientFolder = (root / "data" / "client").string(),
                                            .assetHost = std::move(base)});
    }

    /// Frames until `done` holds (false after five seconds of real time: the loader works on its own thread).
    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            web->poll();
            world.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Frames until the loader has nothing in flight and no job is registered.
    void settle() {
        runUntil(
            [this] { return web->pending() == 0 && assets::CExcutionStatusManager::_Instance().entries().empty(); });
        for (int i = 0; i < 3; ++i) {
            web->poll();
            world.step();
        }
        assets::DiskWriter::flush();  // and what they wrote is on disk
    }

    static void write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path save() const { return root / "data" / "Android"; }

    fs::path root;
    engine::World world;
    std::unique_ptr<engine::platform::WebLoader> web = std::make_unique<engine::platform::WebLoader>();
    JobRunner* runner = nullptr;
    std::vector<int> messages;
    std::string messageText;
    base::Callback<> pressOk;
};

}  // namespace assetstest
