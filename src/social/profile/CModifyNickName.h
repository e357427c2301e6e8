#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/NicknameRule.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeFwd.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine
namespace ui {
class CGenerallyDialogView;
}
namespace UITools {
class UIModifiedCharGenerator;
}

namespace Social {

/// The nickname field and its rules (`base::NicknameRule`, which the server applies as well): a weighted length of
/// at most 20, no forbidden word, letters, digits, CJK ideographs and blanks only. A name that fails gives way to the
/// starting one, with the reason.
class CInputFieldNickNameMgr : public engine::Component {
public:
    static constexpr int CharHalfWidthLimit = base::NicknameRule::kLimit;
    static constexpr char16_t AsciiA = 65, AsciiZ = 90;
    static constexpr int kTooLong = base::NicknameRule::kTooLong;
    static constexpr int kCharacters = base::NicknameRule::kCharacters;
    static constexpr int kForbidden = base::NicknameRule::kForbidden;
    static constexpr int kRule = 1228;
    static void describe(engine::Type<CInputFieldNickNameMgr>& type);

    void init(const std::string& name);
    std::string getModifyNickName() const;
    /// Adds a callback run whenever the shown name is set; the same callback is not added twice.
    void AddEventModifyNickName(base::Callback<> callback);
    void setNewNickName(const std::string& name);
    void ReverseLastNickName();
    void onEndEdit(const std::string& text);

    /// The refusal's message numbers (none: accepted; {0}: refused without a message).
    static std::vector<int> refusalOf(const std::string& trimmed);
    static bool isNickNameOk(const std::string& name);
    static int getCharCount(const std::string& text);
    static std::string trim(const std::string& text);

protected:
    void Start() override;

private:
    void show(const std::string& name);

    engine::Ref<engine::InputField> m_inputField;
    engine::Ref<UITools::UIModifiedCharGenerator> m_imgNumber;
    std::string m_sLastNickName;
    base::Event<> m_eventModifyNickName;
};

/// The nickname dialog ("preLobbyPlayerModifyNickname"): OK sends [10, 8, name] when the field holds a new name.
class CModifyNickName : public engine::Component {
public:
    static void describe(engine::Type<CModifyNickName>& type);
    static void setNewNickName();
    void onClickOk();
    bool canSend() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void check();

    engine::Ref<engine::Button> m_btnCancel;
    engine::Ref<engine::Button> m_btnOk;
    engine::Ref<CInputFieldNickNameMgr> m_inputFieldNickName;
    engine::Ref<ui::CGenerallyDialogView> m_dialogView;
    engine::Ref<engine::Text> m_textInputTip;
    static inline engine::Ref<CModifyNickName> m_modfiyNickName;
};

}  // namespace Social
