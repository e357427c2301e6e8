#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace Mission {

/// The bonus entrance's mission icon: it plays while a page of the mission dialog has news and freezes otherwise,
/// with the news tip; it stays behind its lock until the daily missions' level is reached and their unlock played.
class CMissionEffect : public engine::Component {
public:
    static void describe(engine::Type<CMissionEffect>& type);
    void Refresh();
    void SetLockStatus(bool bLock);
    bool locked() const { return m_bLock; }

protected:
    void Start() override;

private:
    engine::Ref<engine::Animator> m_mission;
    engine::Ref<engine::Object> m_missionTip;
    engine::Ref<engine::Object> m_imgLock;
    bool m_bLock = true;
};

}  // namespace Mission
