#pragma once
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"
#include "engine/ui/Image.h"

namespace GameService016 {

/// A level doll that closes instead of opening: its halves come together from far apart and squash shut.
class IDollClose {
public:
    virtual ~IDollClose() = default;
    virtual int getColor() const = 0;
    virtual void setColor(int color) = 0;
    /// The halves of `color` at `level`, each at its picture's own size.
    virtual void setDoll(int color, int level) = 0;
    virtual void Close() = 0;
    virtual void Reset() = 0;
    /// `report` hears 0 once the doll has closed.
    virtual void setCallBack(std::function<void(int)> report) = 0;
};

/// The closing doll. Its halves wait 149.9 above and below their rest places; `Close` lets them fall 25 a frame to
/// rest, squashes them to 0.9 of their height and lets them spring back, then reports. It takes its pictures from
/// the picture group of the game's root ("GameService16..."). Every move steps once a frame by fixed amounts.
class DollClose : public engine::Component, public IDollClose {
public:
    enum class EState { IDLE, CLOSE, END };
    enum class EActionState { NONE, FALLDOWN, RETRACT, RETRACT2 };

    static void describe(engine::Type<DollClose>& type);

    int getColor() const override { return m_nColor; }
    void setColor(int color) override { m_nColor = color; }
    void setDoll(int color, int level) override;
    void Close() override;
    void Reset() override;
    void setCallBack(std::function<void(int)> report) override { m_EndCallBack = std::move(report); }

    EState state() const { return m_eState; }
    EActionState action() const { return m_eActionState; }

    engine::Ref<engine::Image> UpBody, DownBody;
    float m_fHeightSpeed = 25;

private:
    void Awake() override;
    void Update() override;
    void placeApart();
    void restHalves();

    glm::vec3 m_upPos{0}, m_downPos{0};
    glm::vec2 m_upSize{0}, m_downSize{0};
    int m_nColor = 1;
    EState m_eState = EState::IDLE;
    EActionState m_eActionState = EActionState::NONE;
    std::function<void(int)> m_EndCallBack;
};

}  // namespace GameService016
