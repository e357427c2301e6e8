#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace engine {
class Object;
}

namespace assets {

class CAssetBundleData;

/// The client's bundle loader: it points the bundle manager at the save folder and the package, loads the manifest,
/// and does the work of every bundle job: record the bundle in the download cache, bring its file onto the device,
/// open its template or scene, reply. One, on the object "LoadAssetBundle", kept across scene loads.
///
/// A listed bundle (or the manifest) that cannot be opened asks for system message 2008; its OK forgets every
/// recorded failure and sends every job waiting on one through its file and open again. A bundle the manifest does
/// not list replies none at once. A job stopped meanwhile finishes its transfer and opens nothing.
class CBundleLoadMgr : public engine::Component {
public:
    static constexpr const char* CLASS_NAEM = "LoadAssetBundle";
    static constexpr int kMessageBundleFailed = 2008;

    /// Takes the object that a loaded dialog made (dialog records use it).
    using EventCreateComplete = base::Callback<engine::Object*>;

    /// The loader; made (with its object) when there is none.
    static CBundleLoadMgr& getInstance();
    static CBundleLoadMgr* find() { return m_loadBundle.get(); }

    bool initialized() const { return m_bInitialized; }
    const std::string& assetBundleUrl() const { return m_sAssetBundleURL; }
    void SetAssetBundleSource();

    /// The body of a bundle job.
    static engine::Task CreateAssetBundle(std::shared_ptr<CAssetBundleData> data);

    /// The OK of message 2008: failures are forgotten and the waiting jobs try again.
    static void retryFailed();
    /// Forgets the loader and the jobs' retry state (tests, and a new engine).
    static void reset();

    /// Bundles whose file step runs now.
    static inline std::set<std::string> m_fetching;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task initialise();
    /// Whether a message box can ask the player (without one a failure stays final).
    static bool canAsk();
    /// Shows message 2008 and waits for its OK, or until `abandoned` holds.
    static engine::Task askToRetry(std::function<bool()> abandoned = {});

    static inline engine::Ref<CBundleLoadMgr> m_loadBundle;
    static inline uint64_t m_retries = 0;  // grows at each OK of message 2008
    bool m_bInitialized = false;
    std::string m_sAssetBundleURL;
};

}  // namespace assets
