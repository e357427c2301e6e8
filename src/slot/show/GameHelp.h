#pragma once
#include <memory>
#include <string>

#include "base/Event.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "ui/dialog/CTweenAnimation.h"

namespace slot {

/// A machine's help panel: a dimmed view with one picture per page, paged with previous and next (wrapping) and
/// closed with exit. The page pictures come from the asset host by game number, page and language when shown, so
/// they can follow the pay table; the page number carries over between openings.
class GameHelp : public engine::Component {
public:
    static void describe(engine::Type<GameHelp>& type);
    static constexpr const char* FILE_NAME = "game{0}help{1}.png";

    /// The page picture's file and subfolder: game 5, page 12 is game005help12.png in gamehelp/game005/en_us.
    static std::string fileName(int game, int page);
    static std::string subfolder(int game);

    void init();
    void ShowHelp();
    void ShowHelp(bool _bShow);
    void SetBg(std::shared_ptr<engine::gfx::Sprite> _sprite);
    void SetBtnPreviousSprite(std::shared_ptr<engine::gfx::Sprite> highlighted,
                              std::shared_ptr<engine::gfx::Sprite> pressed,
                              std::shared_ptr<engine::gfx::Sprite> disabled);
    void SetBtnNextSprite(std::shared_ptr<engine::gfx::Sprite> highlighted,
                          std::shared_ptr<engine::gfx::Sprite> pressed, std::shared_ptr<engine::gfx::Sprite> disabled);
    void SetBtnExitSprite(std::shared_ptr<engine::gfx::Sprite> highlighted,
                          std::shared_ptr<engine::gfx::Sprite> pressed, std::shared_ptr<engine::gfx::Sprite> disabled);
    void onBtnClickPrevious();
    void onBtnClickNext();
    void onBtnClickExit();

    base::Event<>& eventPrevious() { return m_eventPrevious; }
    base::Event<>& eventNext() { return m_eventNext; }
    base::Event<>& eventExit() { return m_eventExit; }
    int page() const { return m_iCurrentPageNumber; }
    int pages() const { return m_iTotalPages; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void requestPage();
    static void dress(engine::Button* button, engine::Image* image, std::shared_ptr<engine::gfx::Sprite> highlighted,
                      std::shared_ptr<engine::gfx::Sprite> pressed, std::shared_ptr<engine::gfx::Sprite> disabled);

    engine::Ref<engine::Canvas> m_GameCanvas;
    engine::Ref<engine::Object> m_goPrevious, m_goNext, m_goExit;
    engine::Ref<engine::Image> m_imagePrevious, m_imageNext, m_imageExit;
    engine::Ref<engine::Button> m_btnPrevious, m_btnNext, m_btnExit;
    engine::Ref<engine::Image> m_imageBg, m_imageDusk;
    engine::Ref<engine::RawImage> m_rawimageDescription;
    int m_iTotalPages = 3;
    int m_iPagesOfGame = 0;  // The game whose pages show; 0: the one being played. A skin shows its game's.
    base::Event<> m_eventPrevious, m_eventNext, m_eventExit;
    int m_iCurrentPageNumber = 1;
    int m_iGameId = 0;
    std::shared_ptr<ui::CTweenAnimation> m_tweenanimation;
    bool m_bInitialised = false;
};

/// The concrete help panel.
class GameHelpBasic : public GameHelp {
public:
    static void describe(engine::Type<GameHelpBasic>& type);
};

/// Dresses a help panel with a game's background and button pictures.
class GameHelpSetter : public engine::Component {
public:
    static void describe(engine::Type<GameHelpSetter>& type);
    void setHelpBtns(GameHelp* _gameHelp);

private:
    void Start() override;

    bool m_bAutoSet = true;
    engine::Ref<GameHelp> m_gameHelp;
    engine::AssetRef<engine::gfx::Sprite> m_sprBG;
    engine::AssetRef<engine::gfx::Sprite> m_sprPreviousNormal, m_sprPreviousPressed, m_sprPreviousDisabled;
    engine::AssetRef<engine::gfx::Sprite> m_sprNextNormal, m_sprNextPressed, m_sprNextDisabled;
    engine::AssetRef<engine::gfx::Sprite> m_sprExitNormal, m_sprExitPressed, m_sprExitDisabled;
};

}  // namespace slot
