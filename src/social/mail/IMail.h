#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace Mail {

/// A page source of the mail view: where a tab's mails come from and how many there are.
class IMail {
public:
    using NoService = std::function<void()>;
    virtual ~IMail() = default;
    /// Asks the server for mail (the no-service callback runs when the mail service is not announced).
    virtual void Inquiry(NoService onNoService) = 0;
    virtual void ReceiveData() = 0;
    virtual void OnDataReady() = 0;
    virtual uint32_t getMailCount() const = 0;
    virtual bool IsIndexCanAllAccept() const = 0;
    virtual bool IsNeedNewData() const = 0;
    virtual bool IsGetData() const = 0;
    virtual void Reset() = 0;
};

/// The reward mails: asked with [252, 1] and claimed.
class CReward : public IMail {
public:
    static CReward& _instance();
    static void doDestroy() { s_instance.reset(); }

    void Inquiry(NoService onNoService) override;
    void ReceiveData() override { s_bGetData = true; }
    void OnDataReady() override;
    uint32_t getMailCount() const override;
    bool IsIndexCanAllAccept() const override;
    bool IsNeedNewData() const override;
    bool IsGetData() const override { return s_bGetData; }
    void Reset() override { s_bGetData = false; }

private:
    static inline std::unique_ptr<CReward> s_instance;
    static inline bool s_bGetData = false;  // held by the class: it outlives the instance
};

/// The post mails: pushed by the server, only read.
class CPost : public IMail {
public:
    static CPost& _instance();

    void Inquiry(NoService) override {}
    void ReceiveData() override { s_bGetData = true; }
    void OnDataReady() override;
    uint32_t getMailCount() const override;
    bool IsIndexCanAllAccept() const override;
    bool IsNeedNewData() const override { return false; }
    bool IsGetData() const override { return true; }
    void Reset() override { s_bGetData = false; }

private:
    static inline std::unique_ptr<CPost> s_instance;
    static inline bool s_bGetData = false;
};

/// The dormant request mails: no tab shows them and no message fills them; only their reset exists.
struct CRequest {
    static void doDestroy() {}
};

}  // namespace Mail
