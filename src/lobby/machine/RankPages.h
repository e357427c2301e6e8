#pragma once
#include <functional>
#include <vector>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "lobby/machine/MachineRankMgr.h"
#include "ui/effects/PlayerHeadPicture.h"

namespace engine {
class Image;
class Text;
namespace gfx {
struct Sprite;
}
}  // namespace engine
namespace UITools {
class UIModifiedCharGenerator;
}

namespace Lobby {

/// One page of a machine's ranking: the winners' podium or the leaderboard. Open and close scale the page in and
/// out; an empty end callback is not called back.
class IRankPage {
public:
    virtual ~IRankPage() = default;
    virtual void SetPageState(bool open) = 0;
    virtual void Open(std::function<void()> endCallback) = 0;
    virtual void Close(std::function<void()> endCallback) = 0;
    virtual void InitView() = 0;
    virtual void SetRankData(const MachineRankMgr::Ranks* ranks) = 0;
};

/// A player's head picture that follows its rank: the default head until the player's own has loaded.
class RankPlayerHead {
public:
    void show(engine::Image* image, const RankData* rank, const base::Lifetime& owner);
    void clear();

private:
    ui::PlayerHeadPicture m_head;
};

/// A row of the leaderboard: rank, framed head, name and score.
class LeaderboardItem : public engine::Component {
public:
    static void describe(engine::Type<LeaderboardItem>& type);
    void InitView(std::shared_ptr<engine::gfx::Sprite> frame);
    /// The rank's number (none for a rank of 0 or below), name, score and head; no rank: the start state.
    void SetData(const RankData* rank);

protected:
    void OnDestroy() override;

private:
    engine::Ref<UITools::UIModifiedCharGenerator> m_textRank;
    engine::Ref<engine::Image> m_imgPicFrame;
    engine::Ref<engine::Image> m_imgPic;
    engine::Ref<engine::Text> m_textName;
    engine::Ref<UITools::UIModifiedCharGenerator> m_textScore;
    RankPlayerHead m_rankData;
};

/// A head on the winners' podium.
class RankAvatar : public engine::Component {
public:
    static void describe(engine::Type<RankAvatar>& type);
    void InitView();
    void SetData(const RankData* rank);

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::Image> m_imgAvater;
    RankPlayerHead m_rankData;
};

/// What both pages share: the scale animation and the open state.
class RankPage : public engine::Component, public IRankPage {
public:
    static void describe(engine::Type<RankPage>& type);
    void SetPageState(bool open) override;
    void Open(std::function<void()> endCallback) override;
    void Close(std::function<void()> endCallback) override;
    bool isOpen() const { return m_bOpen; }

protected:
    void OnDestroy() override { m_tweenScale.kill(); }
    float m_fViewScaleTime = 0.25f;
    engine::Tween m_tweenScale;
    bool m_bOpen = true;
};

class Leaderboard : public RankPage {
public:
    static void describe(engine::Type<Leaderboard>& type);
    void InitView() override;
    void SetRankData(const MachineRankMgr::Ranks* ranks) override;

private:
    std::vector<engine::Ref<LeaderboardItem>> m_leaderboardItems;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprAryFrames;  // one frame per row
};

class WinnerPlatform : public RankPage {
public:
    static void describe(engine::Type<WinnerPlatform>& type);
    void InitView() override;
    void SetRankData(const MachineRankMgr::Ranks* ranks) override;

private:
    std::vector<engine::Ref<RankAvatar>> m_rankAvatars;
};

}  // namespace Lobby
