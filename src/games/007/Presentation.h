#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"
#include "games/007/AniUnit.h"
#include "games/common/LineLayer.h"
#include "slot/reels/SpriteAnim.h"
#include "ui/effects/NumShow.h"

namespace GameService007 {

/// The pay-line layer: the ten lines of the board, each drawn in the picture of its symbol, fading out 1.5 s after
/// the last has shown.
class LineAniData : public GameCommon::LineLayer {
public:
    static void describe(engine::Type<LineAniData>& type);

    /// Registers the ten lines (once, at the first stop).
    void AddLine();
    void showLine(int line, int symbol);

    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprLineBody;

private:
    bool m_bAdded = false;
};

/// The free-round counter on "RoundImage": the plate and its number.
class Round : public engine::Component {
public:
    static void describe(engine::Type<Round>& type);
    void ShowRound(int round);
    void Hide();

private:
    void Awake() override;
    engine::Ref<engine::Image> m_image;
    engine::Ref<ShowNum::NumShow> m_num;
};

/// A flag waving for ever on its image.
class FlagAni : public engine::Component {
public:
    static void describe(engine::Type<FlagAni>& type);
    engine::Ref<slot::SpriteAnim> m_SpriteAni;
    engine::Ref<engine::Image> m_ImgFlag;
    std::vector<engine::AssetRef<engine::gfx::Sprite>> m_sprFlag;

private:
    void Awake() override;
};

/// What the background-effect template carries: a transform the controller moves under the board.
class BgEffect : public engine::Component {
public:
    static void describe(engine::Type<BgEffect>& type);
    engine::Ref<engine::Transform> m_TransWood;
};

/// The background's dissolve between the base game and the free rounds: the material's control value runs from 1
/// to 0 (forward) or back by 0.03 a frame, its noise raised while it runs; the end calls back.
class CShaderT01 : public engine::Component {
public:
    static void describe(engine::Type<CShaderT01>& type);

    void ChangeAni(bool back, std::function<void()> callback);
    int mode() const { return m_iPlayAni; }
    float value() const { return m_iNowValue; }

    engine::Ref<engine::Image> m_Image;
    // The material's two properties (the engine identifies a property by its name).
    std::string m_iNoiseValue = "_NoiseValue";
    std::string m_iControlValue = "_ControlValue";
    float m_Speed = 0.03f;

private:
    void Awake() override;
    void Update() override;
    void write(float noise, float control);

    std::shared_ptr<engine::gfx::Material> m_Mat;
    float m_iNowValue = 1;
    int m_iPlayAni = 0;
    std::function<void()> m_CallBack;
};

}  // namespace GameService007
