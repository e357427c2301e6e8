/*
 * Holds the display parts around the board: pay lines, round counter, waving flag and background
 * dissolve. They are passive and keep no spin state; the controller shows and hides them. Only the
 * dissolve reports back, by a callback that the controller uses to start the free rounds or to
 * finish the spin.
 */
#include "games/007/Presentation.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "games/007/rules/GameRule.h"
#include "slot/show/CLineManager.h"

namespace GameService007 {

void LineAniData::describe(engine::Type<LineAniData>& type) {
    type.base<GameCommon::LineLayer>().field("m_sprLineBody", &LineAniData::m_sprLineBody);
}

// Further calls do nothing, so the lines are set up once however often it is called.
void LineAniData::AddLine() {
    if (m_bAdded) return;
    m_bAdded = true;
    setLines(polylines(GameRule::g_VecAryLinePos), GameRule::kLines);
}

void LineAniData::showLine(int line, int symbol) {
    if (!m_bShowLine || line < 0 || line >= GameRule::kLines) return;
    // The picture is set before the line is shown. A symbol without a picture leaves the line's
    // sprite alone, and the line still appears.
    if (slot::CLineManager* drawer = m_LineManager.get())
        if (symbol >= 0 && symbol < int(m_sprLineBody.size()))
            drawer->setChangeLineSprite(m_sprLineBody[size_t(symbol)].shared(), line);
    LineLayer::showLine(line);
}

void Round::describe(engine::Type<Round>&) {}

// The number is a separate object found by searching the world, so ShowRound and Hide have to
// switch it along with the plate.
void Round::Awake() {
    m_image = object().getComponent<engine::Image>();
    m_num = world().findObjectOfType<ShowNum::NumShow>(true);
}

void Round::ShowRound(int round) {
    if (m_image) m_image->setEnabled(true);
    object().setActive(true);
    if (m_num) {
        m_num->object().setActive(true);
        m_num->ShowNum(round);
    }
}

void Round::Hide() {
    if (m_image) m_image->setEnabled(false);
    if (m_num) m_num->Hide();
    object().setActive(false);
}

void FlagAni::describe(engine::Type<FlagAni>& type) {
    type.field("m_SpriteAni", &FlagAni::m_SpriteAni)
        .field("m_ImgFlag", &FlagAni::m_ImgFlag)
        .field("m_sprFlag", &FlagAni::m_sprFlag);
}

void FlagAni::Awake() {
    // An animation already set on the field is left as it is; only a missing one is added and
    // started.
    if (m_SpriteAni) return;
    m_SpriteAni = &object().addComponent<slot::SpriteAnim>();
    if (m_ImgFlag) m_SpriteAni->Play(m_ImgFlag.get(), spritesOf(m_sprFlag), 1.5f, false);
}

void BgEffect::describe(engine::Type<BgEffect>& type) {
    type.field("m_TransWood", &BgEffect::m_TransWood);
}

void CShaderT01::describe(engine::Type<CShaderT01>& type) {
    type.field("m_Image", &CShaderT01::m_Image)
        .field("m_iNoiseValue", &CShaderT01::m_iNoiseValue)
        .field("m_iControlValue", &CShaderT01::m_iControlValue)
        .field("m_Speed", &CShaderT01::m_Speed);
}

void CShaderT01::Awake() {
    if (!m_Image) m_Image = object().getComponent<engine::Image>();
    // Its own copy of the material, so that the dissolve changes this picture alone.
    if (m_Image && m_Image->material()) {
        m_Mat = m_Image->material()->clone();
        m_Image->setMaterial(m_Mat);
    }
    write(0.15f, 1);
}

// The value is recorded even without a material, so that ChangeAni still runs its course and calls
// back.
void CShaderT01::write(float noise, float control) {
    m_iNowValue = control;
    if (!m_Mat) return;
    m_Mat->setFloat(m_iNoiseValue, noise);
    m_Mat->setFloat(m_iControlValue, control);
}

void CShaderT01::ChangeAni(bool back, std::function<void()> callback) {
    // Replaces a callback still waiting from an unfinished run, which is then not called.
    m_CallBack = std::move(callback);
    // Starts from the material's present value, so a change of direction midway doesn't jump.
    if (m_Mat) m_iNowValue = m_Mat->getFloat(m_iControlValue);
    if (m_Mat) m_Mat->setFloat(m_iNoiseValue, 0.2f);
    m_iPlayAni = back ? 2 : 1;
}

// Moves the value by m_Speed a frame, whatever the frame time. At 0.03, forward from 1, step 33
// gives 0.01 and step 34 gives -0.02; the next frame ends the run.
void CShaderT01::Update() {
    if (m_iPlayAni == 0) return;
    const bool forward = m_iPlayAni == 1;
    if (forward ? m_iNowValue >= 0 : m_iNowValue <= 1) {
        m_iNowValue += forward ? -m_Speed : m_Speed;
        if (m_Mat) m_Mat->setFloat(m_iControlValue, m_iNowValue);
        return;
    }
    // Sets the exact end value, since the last step has gone past it.
    write(0.15f, forward ? 0 : 1);
    m_iPlayAni = 0;
    // Mode and callback are cleared before the call, so the callback may itself start a new
    // change.
    if (auto callback = std::exchange(m_CallBack, {})) callback();
}

}  // namespace GameService007
