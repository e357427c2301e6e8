#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/LongValue.h"
#include "social/pairing/PatchData.h"
#include "ui/effects/PlayerHeadPicture.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace UITools {
class UIModifiedCharGenerator;
}

namespace PatchSystem {

/// The reveal clip's way back into the result view: one check a question, then the close of the effect.
class PatchResultAni : public engine::Component {
public:
    static void describe(engine::Type<PatchResultAni>& type);
    void Init(std::function<void()> check, std::function<void()> close);
    void CheckUpgradeAni();
    void CloseUpgradeAni();

private:
    std::function<void()> m_CheckUpgradeEvent, m_CloseUpgradeAniEvent;
};

/// Both players' answers to a pairing's five questions side by side, a mark for each that says whether they agree,
/// and the match value that rises by 20 % for every agreeing answer as the reveal reaches it. It opens hidden and
/// shows once the pairing's stored questions and answers arrive whole; closing today's result tells the server it
/// was seen.
class PatchResultView : public engine::Component {
public:
    static constexpr int kQuestions = 5;
    static constexpr float m_fRunTime = 0.4f;
    static void describe(engine::Type<PatchResultView>& type);

    void Open(const std::shared_ptr<PatchData::PatchRecordInfo>& record, bool today);
    /// The stored record of the pairing asked for; false (the view left hidden) when none is stored whole.
    bool ShowResult();
    void CheckIsNeedUpgradeScore();
    void CloseUpgradeAni();
    void Close();
    /// The own and the partner's head: the loaded picture, the default head without a header or record.
    void SetMyHead();
    void SetPairHead();
    /// 0 where the two answers agree, 1 where they differ.
    static std::array<int, kQuestions> GetMatchData(const std::array<int, kQuestions>& own,
                                                    const std::array<int, kQuestions>& partner);
    int shownValue() const { return m_iNowMatchValue; }
    uint64_t recordNumber() const { return m_PatchHistoryInfo ? m_PatchHistoryInfo->RecordNumber : 0; }
    bool today() const { return m_bToday; }

    std::function<void(int, uint64_t)> m_AskResultEvent;
    std::function<void()> m_TodayPatchComplete;

    engine::Ref<engine::Image> m_imgMeHead;
    engine::Ref<engine::Button> m_btnPairHead;
    engine::Ref<engine::Text> m_tMePlayerID, m_tPairPlayerID;
    engine::Ref<UITools::UIModifiedCharGenerator> m_uiMeLevel, m_uiPairLevel, m_uiMatchValue;
    std::vector<engine::Ref<engine::Text>> m_tQuestion, m_tMyAnswer, m_tPairAnswer;
    std::vector<engine::Ref<engine::Image>> m_imgMatchState;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprMatchState;
    engine::Ref<engine::Object> m_objUpgradeAni, m_objReveal;
    engine::Ref<PatchResultAni> m_PatchResultAni;
    engine::Ref<engine::Button> m_btnClose;

protected:
    void Awake() override;

private:
    void SetQuestion();
    void UpgradeMatchScore();
    void RunMatchValue();
    void resetRise();

    std::shared_ptr<PatchData::PatchRecordInfo> m_PatchHistoryInfo;
    ui::PlayerHeadPicture m_myHead, m_pairHead;
    std::shared_ptr<PatchData::QuestionResultInfo> m_QuestionResultInfo;
    std::array<int, kQuestions> m_match{};
    bool m_bToday = false;
    int m_iCheckUpgradeCount = 0;
    int m_iNowMatchValue = 0;
    std::unique_ptr<engine::tween::LongValue> m_riseTween;  // the running rise, kept to be started again
};

}  // namespace PatchSystem
