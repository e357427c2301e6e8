#pragma once
#include <functional>

namespace engine {
class Button;
}

namespace Mail {

/// A page of the mail view (the reward page or the post page), driven by the view.
class IMailView {
public:
    using Over = std::function<void()>;
    virtual ~IMailView() = default;
    virtual void setRectEnable() = 0;
    virtual void Open() = 0;
    /// Finishes the pending claim; `onOver` runs once its reward animation has ended.
    virtual void OnGetReply(Over onOver) = 0;
    virtual void AllReceive(engine::Button* button) = 0;
    /// Shows a page, counted from 1.
    virtual void Show(int page) = 0;
    virtual void Refresh() = 0;
};

}  // namespace Mail
