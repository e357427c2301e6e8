#pragma once
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace core {

/// Runs cooperative tasks and per-frame callbacks for what is no component itself (file reads, downloads, load jobs,
/// reports, banners). It lives on a hidden object of its own that survives scene loads, made on first use. Per-frame
/// callbacks are (owner, handler) pairs: adding one already there moves it to the end; one whose owner died is
/// dropped. Engine thread.
class CTaskRunner : public engine::Component {
public:
    using doUpdate = base::Callback<>;

    static void describe(engine::Type<CTaskRunner>&);

    /// The runner of the current world, made when there is none (or the one held is gone).
    static CTaskRunner& getInstance();

    engine::TaskHandle RunStartTask(engine::Task task) { return startTask(std::move(task)); }
    void RunStopTask(engine::TaskHandle& task) { stopTask(task); }

    void addUpdateDelegate(doUpdate callback);
    void removeUpdateDelegate(const doUpdate& callback);
    size_t updateDelegateCount() const { return m_doupdateDelegate.size(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<doUpdate> m_doupdateDelegate;
};

}  // namespace core
