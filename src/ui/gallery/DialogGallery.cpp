/*
 * Hands the message box and the loading overlay their templates, then offers one method for each
 * kind of box, dialog and overlay to be shown. Awake has to come first, since the templates are
 * installed there; it also queues two table downloads when the loading points are still empty.
 * Update steps the dialog manager each frame. Overlay progress goes through static calls to
 * UILoading, driven here by a tween or a repeating timer.
 */
#include "ui/gallery/DialogGallery.h"

#include <functional>

#include "assets/Language.h"
#include "assets/jobs/CDownloadData.h"
#include "assets/jobs/CExcutionStatusManager.h"
#include "core/CConfiguration.h"
#include "core/messages/CMessageLibrary.h"
#include "core/tables/CItemSetting.h"
#include "core/tables/CLoadingPoint.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "ui/dialog/DialogMgr.h"
#include "ui/dialog/DialogViewSetUp.h"
#include "ui/loading/UILoading.h"
#include "ui/msgbox/UIMsgBox.h"

namespace ui {

void DialogGallery::describe(engine::Type<DialogGallery>& type) {
    type.required("m_prefLoading", &DialogGallery::m_prefLoading)
        .required("m_preUIMsgBox", &DialogGallery::m_preUIMsgBox)
        .method("ShowMessage", &DialogGallery::ShowMessage)
        .method("ShowQuestion", &DialogGallery::ShowQuestion)
        .method("OpenDialog", &DialogGallery::OpenDialog)
        .method("PlayAnimation", &DialogGallery::PlayAnimation)
        .method("ShowGeneral", &DialogGallery::ShowGeneral)
        .method("ShowSpinner", &DialogGallery::ShowSpinner)
        .method("ShowSchedule", &DialogGallery::ShowSchedule);
}

namespace {

/// Fetches one table from the asset host, as the first download does, and hands its text to `read`.
void fetchTable(const std::string& file, std::function<void(const std::string&)> read) {
    auto job = assets::CDownloadData::create(file, "", assets::CDownloadData::Priority::Low, false);
    // The reply is set before addData queues the job, so no result can arrive without a reader.
    job->_replyResult([file, read = std::move(read)](const assets::CDownloadData::Data& data) {
        // A failed or empty download ends here without a message, and `read` is then never called.
        if (!data.m_sError.empty() || !data.m_result || !data.m_result->m_www) return;
        const auto bytes = data.m_result->m_www->bytes();
        // Built from the byte range, so the length comes from the data and a zero byte does not
        // cut the text short.
        read(std::string(bytes.begin(), bytes.end()));
    });
    assets::CExcutionStatusManager::_Instance().addData(job, assets::CExcutionStatusManager::ESceneType::OTHER);
}

}  // namespace

void DialogGallery::Awake() {
    // Both templates are installed ahead of the early return below, so they are in place whether
    // or not the tables are fetched.
    UILoading::install(object(), m_prefLoading.shared());
    UIMsgBox::install(object(), m_preUIMsgBox.shared());
    // Opened before the first download, the gallery fetches the loading tips and their texts itself.
    if (!ReadFile::CLoadingPoint::_Instance().m_iListSystemId().empty()) return;
    fetchTable(std::string(core::CConfiguration::READ_ITEM_SETTING),
               [](const std::string& text) { ReadFile::CItemSetting::_Instance().setData(text); });
    const std::string messages = assets::Language::GetLanguageSystemFileName();
    // The name is captured by copy, because the reply may run after Awake has returned.
    fetchTable(messages, [messages](const std::string& text) {
        core::CMessageLibrary::getInstance().SetLibraryTranslation(text, messages);
    });
}

void DialogGallery::Update() {
    DialogMgr::UpdateDlgListData();
}

void DialogGallery::ShowMessage() {
    UIMsgBox::Show(
        "Your daily bonus of 25,000 coins is waiting in the lobby. Spin any machine today to keep your streak: "
        "seven days in a row add a golden wheel spin to the bonus, and a friend's gift doubles it.",
        "Welcome back!");
}

void DialogGallery::ShowQuestion() {
    UIMsgBox::Show(
        "Leave the machine and go back to the map?", "", [] { UIMsgBox::Show("You chose OK."); },
        [] { UIMsgBox::Show("You chose Cancel."); }, EMsgBoxType::MsgBoxType_OkCancel);
}

void DialogGallery::OpenDialog() {
    DialogMgr::OpenTemplateDialogView("galleryDialog", nullptr, nullptr, nullptr, nullptr, false,
                                      EDialogType::FUNCTION_DIALOG, EPriority::NORMAL, false, EExcutedScene::All, true,
                                      false, UILoading::ELoadType::Simple);
}

void DialogGallery::PlayAnimation() {
    DialogViewSetUp::openAnimation("galleryAnimation", nullptr, EExcutedScene::All, nullptr);
}

void DialogGallery::ShowGeneral() {
    UILoading::Show();
    // Progress follows time evenly: 1.5 of the 3 seconds gives 0.5. The overlay is closed by the
    // tween's end, not by a timer of its own.
    engine::tween::value(*this, 0.0f, 1.0f, kGeneralSeconds, [](float v) { UILoading::set_fDownloadProgress(v); })
        .setEase(engine::Ease::Linear)
        .onComplete([] { UILoading::Cancel(); });
}

void DialogGallery::ShowSpinner() {
    UILoading::ShowSimple();
    UILoading::DelayCancel(kSpinnerSeconds);
}

void DialogGallery::ShowSchedule() {
    UILoading::ShowScheduleSet(kScheduleFiles);
    // Ends the run of an earlier press; otherwise two timers would advance the one count in
    // UILoading.
    m_files.cancel();
    m_files = invokeRepeating(
        [this] {
            const uint32_t done = UILoading::_iDownloadCount() + 1;
            UILoading::set_iDownloadCount(done);
            // Counting from 0, the twelfth tick comes after 12 * 0.25 = 3 seconds. It stops the
            // timer and leaves the full count on view for another 0.25 seconds.
            if (done < uint32_t(kScheduleFiles)) return;
            m_files.cancel();
            UILoading::DelayCancel(kSecondsPerFile);
        },
        kSecondsPerFile, kSecondsPerFile);
}

void GalleryDialogView::describe(engine::Type<GalleryDialogView>& type) {
    type.base<CGenerallyDialogView>();
}

// Runs the base step first, then puts off startShowDialog by 0.6 seconds in place of real
// preparation.
void GalleryDialogView::run() {
    CGenerallyDialogView::run();
    invoke([this] { startShowDialog(); }, kPrepareSeconds);
}

}  // namespace ui
