#pragma once
#include <vector>

#include "base/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "ui/dialog/CGenerallyDialogView.h"

namespace engine {
class Button;
class Object;
class Text;
class Toggle;
}  // namespace engine
namespace UITools {
class CTip;
}

namespace Mail {

class CMissionRewardsScrollMgr;
class CPostScrollMgr;
class IMailView;
class RewardBox;

/// The mailbox dialog ("preLobbyMailCanvas"): the reward and post tabs with their red dots, the page of the chosen
/// tab, the page bar and claim-all. It keeps no mail: the mailbox manager tells it what to show, and it passes the
/// player's clicks back as events.
class MailView : public ui::CGenerallyDialogView {
public:
    static void describe(engine::Type<MailView>& type);

    void Initial();
    void ShowView(int tab);
    void setPage(int total);
    void openAllReceive(bool enabled);
    void InitTip(bool reward, bool request, bool post);
    void ShowTip(bool reward, bool request, bool post);
    void OnGetReply();
    void Refresh();

    void OnClickNextPage();
    void OnClickLastPage();
    void OnClickAllReceive();

    base::Event<int> m_OnToggleEvent;
    base::Event<> m_CheckDataAndShow;
    base::Event<> m_OnGetReplyOver;

    int pageIndex() const { return m_iPageIndex; }
    int totalPages() const { return m_iTotalPage; }
    bool opened() const { return m_bOpen; }
    CMissionRewardsScrollMgr* rewardPage() const;
    CPostScrollMgr* postPage() const;
    /// The reward box of the current page.
    RewardBox* rewardBox() const;

private:
    void OnToggle(bool on, int index);
    void ShowDlg();
    void followToggles();
    IMailView* current() const;

    engine::Ref<engine::Button> m_btnAllReceive;
    engine::Ref<engine::Button> m_btnLastPage;
    engine::Ref<engine::Button> m_btnNextPage;
    engine::Ref<engine::Text> m_tMailCount;
    engine::Ref<CMissionRewardsScrollMgr> m_RewardMgr;
    engine::Ref<CPostScrollMgr> m_PostMgr;
    std::vector<engine::Ref<engine::Toggle>> m_aryToggle;
    std::vector<engine::Ref<engine::Object>> m_aryScroll;
    engine::Ref<UITools::CTip> m_RewardTip;
    engine::Ref<UITools::CTip> m_RequestTip;
    engine::Ref<UITools::CTip> m_PostTip;
    int m_iCurrentPage = 0;  // 0: the reward page is current, 1: the post page
    int m_iToggleIndex = 0;
    int m_iPageIndex = 1;
    int m_iTotalPage = 1;
    bool m_bOpen = false;
    bool m_bWired = false;
};

}  // namespace Mail
