/*
 * Starts the load of a template and hands the resulting object to a completion. A replaced source
 * does the load if one is set, the job pipeline otherwise. The once-only variant wraps the
 * completion in a token check, so that a load forgotten meanwhile never reaches its caller.
 */
#include "ui/dialog/TemplateLoad.h"

#include <memory>

#include "assets/jobs/CAssetBundleData.h"
#include "assets/jobs/CDataProcessingChain.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "engine/scene/World.h"

namespace ui {

namespace {

TemplateLoad::Source& source() {
    static TemplateLoad::Source instance;
    return instance;
}

// The bundle job of the download pipeline, in a chain of its own under the jobs that survive a game's end.
void loadThroughJobs(const std::string& bundle, UILoading::ELoadType overlay, TemplateLoad::Done done) {
    auto chain = assets::CDataProcessingChain::create(overlay, false);
    auto job = assets::CAssetBundleData::create(
        bundle, assets::CAssetBundleData::EDownloadCompleteType::TEMPLATE,
        assets::CAssetBundleData::replyResult(
            [done](const assets::CAssetBundleData::Data& reply) { done(reply.m_result.instance.get()); }),
        false, true);
    job->_bPicturesFirst(true);  // A dialog shows on the frame it is made, its overlay gone.
    chain->addData(job);
    assets::CExcutionStatusManager::_Instance().addData(chain, assets::CExcutionStatusManager::ESceneType::OTHER);
}

}  // namespace

void TemplateLoad::start(const std::string& bundle, UILoading::ELoadType overlay, Done done) {
    // Shown before the load starts: a source may call `done` before it returns, and a completion
    // that cancels the overlay must find it up.
    UILoading::ShowLoad(overlay);
    if (source()) return source()(bundle, std::move(done));
    loadThroughJobs(bundle, overlay, std::move(done));
}

bool TemplateLoadOnce::start(const std::string& bundle, UILoading::ELoadType overlay, TemplateLoad::Done done) {
    if (loading()) return false;
    // The token counts by its address, not its value: each start makes a fresh one, and after this
    // call only the completion holds it, so the slot's weak pointer expires if the completion is
    // dropped uncalled.
    auto token = std::make_shared<const int>(0);
    *m_inFlight = token;
    TemplateLoad::start(bundle, overlay,
                        [token, inFlight = std::weak_ptr(m_inFlight), done = std::move(done)](engine::Object* made) {
                            const auto current = inFlight.lock();
                            if (!current || current->lock() != token) {
                                engine::destroy(made);  // Forgotten: nobody shows it.
                                UILoading::Cancel();
                                return;
                            }
                            // Cleared before `done`, so that the slot no longer names this load
                            // while `done` runs.
                            current->reset();
                            done(made);
                        });
    return true;
}

void TemplateLoad::setSource(Source replacement) {
    source() = std::move(replacement);
}

}  // namespace ui
