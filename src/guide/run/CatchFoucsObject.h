#pragma once
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class Image;
class Object;
class Transform;
}  // namespace engine

namespace Guide {

/// The one condition that the current prompt waits for. A listen event arms it; the search checks it every frame
/// while it is in its interactable state and, once met, moves the lesson on. Made on first use. Engine thread.
class CatchFoucsObject {
public:
    using ObjectCondition = std::function<bool()>;
    using delegateEndCatchFocusObject = std::function<void()>;

    static CatchFoucsObject& _Instance();
    static CatchFoucsObject* live() { return s_instance.get(); }
    static void doDestroy() { s_instance.reset(); }

    // Arming: each keeps its target, sets `bProcess`, installs its test and puts the search into its interactable
    // state. The first five arm nothing without a target.
    void InitIteractable(engine::Button* button);
    void InitPoistion(engine::Transform* rect);
    void InitScale(engine::Transform* rect);
    void InitWait100Pecent(engine::Transform* rect);
    void InitRotate(engine::Transform* rect);
    void InitCheckDialogMgr(bool empty);
    void InitWaittingTime(float seconds);
    void InitRewardMessageForTime(float seconds);
    void InitAllScreen(engine::Object* object, delegateEndCatchFocusObject onMet);

    /// The per-frame check: runs the armed test, and when it is met while armed, moves the search on.
    void CatchTargetFoucsObject();

    bool bProcess = false;
    glm::vec3 m_vecEulerAngles{0.0f};
    float fTime = 0;
    float m_fWaittingTime = 0.05f;
    bool m_bDMgrIsEmpty = false;

private:
    void arm(ObjectCondition test);
    bool timed();

    ObjectCondition m_delegateCondition;
    delegateEndCatchFocusObject m_delegateEndCatchFocusObject;
    engine::Ref<engine::Button> m_btnFoucsObject;
    engine::Ref<engine::Transform> rtfFoucsObject;
    engine::Ref<engine::Image> m_imgImagebar;
    engine::Ref<engine::Object> m_goFocusObject;
    static inline std::unique_ptr<CatchFoucsObject> s_instance;
};

}  // namespace Guide
