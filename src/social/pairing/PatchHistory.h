#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "social/pairing/PatchData.h"
#include "ui/dialog/WindowAniMgr.h"
#include "ui/effects/PlayerHeadPicture.h"
#include "ui/lists/IUIScrollSetup.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
class UIScrollOptimize;
}  // namespace UITools

namespace PatchSystem {

class PatchResultView;

/// One past pairing: the date, the partner, the match, and the buttons to answer that day, see its result, invite
/// the partner and open the partner's page.
class HistoryPanelItem : public engine::Component {
public:
    static void describe(engine::Type<HistoryPanelItem>& type);
    void Set(const std::shared_ptr<PatchData::PatchRecordInfo>& record, int index);

    engine::Ref<UITools::UIModifiedCharGenerator> m_uiDate, m_uiLevel, m_uiMoney;
    engine::Ref<engine::Text> m_tPlayerID, m_tMatchValue;
    engine::Ref<engine::Button> m_btnHead, m_btnAnswer, m_btnShowPatchValue, m_btnSendFriendInvite;
    std::function<void(uint64_t, int)> m_AskQuestionEvent;
    std::function<void(const std::shared_ptr<PatchData::PatchRecordInfo>&)> m_ShowResult;
    int m_iCurrentItemNo = -1;

protected:
    void Awake() override;

private:
    std::shared_ptr<PatchData::PatchRecordInfo> m_PatchHistoryInfo;
    ui::PlayerHeadPicture m_head;  // the partner's, taken off the record when the row shows another or goes
};

/// The recycling list of the history, one row a day; a placeholder stands in until a reply fills it.
class HistoryScrollMgr : public engine::Component, public UITools::IUIScrollSetup {
public:
    static void describe(engine::Type<HistoryScrollMgr>& type);
    void Init(std::vector<std::shared_ptr<PatchData::PatchRecordInfo>> records);
    void Open();
    void Close();
    void SendAnswerComplete();
    void OnPostSetupItems() override;
    void OnupdateItem(int index, engine::Object* view) override;
    std::function<void(uint64_t)> m_AskQuestionEvent;
    std::function<void(const std::shared_ptr<PatchData::PatchRecordInfo>&)> m_ShowResult;

    engine::Ref<UITools::UIScrollOptimize> m_scrollOptimize;
    engine::Ref<engine::Object> m_objNoData, m_objHolder;

private:
    void Refresh();
    void wire(HistoryPanelItem& row);
    std::vector<std::shared_ptr<PatchData::PatchRecordInfo>> m_listItemInfo;
    int m_NowIndex = -1;
};

/// The history window and its button with a dot for a day not answered yet. Every opening asks the history again.
class PatchHistoryView : public ui::WindowAniMgr {
public:
    static void describe(engine::Type<PatchHistoryView>& type);
    void Init();
    void SetPatchHistoryInfo(const std::vector<std::shared_ptr<PatchData::PatchRecordInfo>>& records);
    void Open();
    void Close();
    void CloseHistoryBtn();
    void SendAnswerComplete();
    std::function<void(int, uint64_t)> m_AskQuestionEvent;
    std::function<void()> m_AskPatchHistoryEvent;
    std::function<void(const std::shared_ptr<PatchData::PatchRecordInfo>&)> m_ShowResult;

    engine::Ref<HistoryScrollMgr> m_HistoryScrollMgr;
    engine::Ref<engine::Object> m_goHistoryTip, m_objWindow;
    engine::Ref<engine::Button> m_btnPatchHistory, m_btnClose;

private:
    bool m_bInit = false;
};

}  // namespace PatchSystem
