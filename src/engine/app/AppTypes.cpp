/*
 * Ties the component classes of this folder and two enumerations to the text names that packed
 * content uses for them. It runs as one flat list of registrations and keeps no state of its own.
 */
#include "engine/app/AppTypes.h"

#include "engine/app/PageSwitch.h"
#include "engine/app/RepeatingPicture.h"
#include "engine/app/StateText.h"
#include "engine/app/TweenLoop.h"
#include "engine/scene/Type.h"

namespace engine {

void registerAppTypes() {
    registerEnum<TweenLoop::Motion>("engine::TweenLoop::Motion", {{"Move", TweenLoop::Motion::Move},
                                                                  {"Rotate", TweenLoop::Motion::Rotate},
                                                                  {"Scale", TweenLoop::Motion::Scale},
                                                                  {"Fade", TweenLoop::Motion::Fade}});
    registerEnum<LoopType>(
        "engine::LoopType",
        {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}});
    // A stored component is matched to its class by this exact text, so renaming the string here
    // leaves content packed under the old name without a type.
    registerType<StateText>("engine::StateText");
    registerType<PageSwitch>("engine::PageSwitch");
    registerType<RepeatingPicture>("engine::RepeatingPicture");
    registerType<TweenLoop>("engine::TweenLoop");
}

}  // namespace engine
