#pragma once

namespace Login {

/// A screen told how a guest's social-network binding ended.
class IRevFbUIProcess {
public:
    virtual ~IRevFbUIProcess() = default;
    virtual void RevSuccessUIProcess(bool success) = 0;
};

}  // namespace Login
