#pragma once
#include <string>

#include "engine/gfx/Renderable.h"
#include "engine/scene/Component.h"
#include "engine/scene/TypeFwd.h"

namespace LobbyMap {

/// The blur image effect on a capture camera: a Gaussian blur of a down-sampled copy, or a plain copy while the blur
/// is off or the shader is missing. Its three settings follow the shared values, so that a capture canvas can set
/// them for whichever camera carries the effect.
class GaussBlur : public engine::Component, public engine::gfx::IImageEffect {
public:
    static void describe(engine::Type<GaussBlur>& type);

    static inline bool m_bBlur = false;       // blur on; off: a plain copy
    static inline int ChangeValue1 = 2;       // shared DownSampleNum
    static inline float ChangeValue2 = 3.0f;  // shared BlurSpreadSize
    static inline int ChangeValue3 = 3;       // shared BlurIterations

    /// Sets the three settings and their shared values.
    void SetParemeters(int iSamples, int iIterations, float fSize);

    int DownSampleNum = 2;
    float BlurSpreadSize = 3.0f;
    int BlurIterations = 3;
    std::string ShaderName = "Custom/GaussianBlur";

    bool effectActive() const override { return isActiveAndEnabled(); }
    void renderImage(engine::gfx::Renderer& renderer, engine::gfx::RenderTexture& source,
                     engine::gfx::RenderTexture* destination) override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace LobbyMap
