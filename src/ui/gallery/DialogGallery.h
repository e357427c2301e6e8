#pragma once
#include "engine/scene/AssetRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeFwd.h"
#include "engine/tween/Tween.h"
#include "ui/dialog/CGenerallyDialogView.h"

namespace ui {

/// The dialogs' page of the gallery: it lends the message box and the loading overlay their templates, runs the
/// dialog manager's step each frame, as the start-up object does in the game, and its buttons show each kind of
/// dialog, box and overlay.
class DialogGallery : public engine::Component {
public:
    static void describe(engine::Type<DialogGallery>& type);

    void ShowMessage();
    void ShowQuestion();
    void OpenDialog();
    void PlayAnimation();
    void ShowGeneral();
    void ShowSpinner();
    void ShowSchedule();

    static constexpr float kSpinnerSeconds = 2.0f;
    static constexpr float kGeneralSeconds = 3.0f;
    static constexpr int kScheduleFiles = 12;
    static constexpr float kSecondsPerFile = 0.25f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::AssetRef<engine::Template> m_prefLoading;
    engine::AssetRef<engine::Template> m_preUIMsgBox;
    engine::TimerHandle m_files;
};

/// The gallery's sample dialog: ready a moment after it runs, so that its spinner shows.
class GalleryDialogView : public CGenerallyDialogView {
public:
    static void describe(engine::Type<GalleryDialogView>& type);
    void run() override;

    static constexpr float kPrepareSeconds = 0.6f;
};

}  // namespace ui
