#pragma once

namespace GameCommon {

/// Waits for a number of ends that come one by one (the cells of a win finishing their animation) and tells the
/// last: `start` a new wait, `expect` one end per animation started, then `started` with the step that hears the
/// ends, which runs at once as the only end when nothing was started; that step goes on when `arrive` says it
/// heard the last.
class WaitForEnds {
public:
    void start() {
        m_iCallBack = 0;
        m_iCallBackCount = 0;
    }
    void expect() { ++m_iCallBack; }
    /// Every animation is started: without one, `back` is the only end and comes now.
    template <class Back>
    void started(Back&& back) {
        if (m_iCallBack != 0) return;
        m_iCallBack = 1;
        back();
    }
    /// One end has come: true when it is the last awaited, which ends the wait.
    bool arrive() {
        if (++m_iCallBackCount != m_iCallBack) return false;
        m_iCallBackCount = 0;
        return true;
    }
    int expected() const { return m_iCallBack; }

private:
    int m_iCallBack = 0;
    int m_iCallBackCount = 0;
};

}  // namespace GameCommon
