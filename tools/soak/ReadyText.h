#pragma once
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string_view>

#include <unistd.h>

namespace soak {

/// Text kept ready for a moment when nothing may be built or locked: a crash handler writes it with write(2), and so
/// does the watchdog while the thread that renews it is stuck. Two buffers: `renew` fills the one not shown, then
/// shows it. Once a reader has begun, `renew` leaves both alone, so the one being read is never written under it.
/// Only lock-free atomics are shared, which a signal handler may touch.
class ReadyText {
public:
    static constexpr size_t kCapacity = 32 * 1024;

    /// The text to write from now on; cut at `kCapacity`, its end marked.
    void renew(std::string_view text) {
        if (m_reading.load()) return;
        const int back = 1 - m_shown.load();
        Buffer& buffer = m_buffers[back];
        static constexpr std::string_view kCut = "...\n";
        if (text.size() > kCapacity) {
            std::memcpy(buffer.text.data(), text.data(), kCapacity - kCut.size());
            std::memcpy(buffer.text.data() + kCapacity - kCut.size(), kCut.data(), kCut.size());
            buffer.size = kCapacity;
        } else {
            std::memcpy(buffer.text.data(), text.data(), text.size());
            buffer.size = text.size();
        }
        m_shown.store(back);
    }

    /// Writes the text last renewed to `fd`; async-signal-safe. The text stays as it is from then on.
    void write(int fd) {
        m_reading.store(true);
        const Buffer& buffer = m_buffers[m_shown.load()];
        writeAll(fd, buffer.text.data(), buffer.size);
    }

    /// write(2) until all of it is out, or the file refuses it.
    static void writeAll(int fd, const char* text, size_t size) {
        while (size > 0) {
            const ssize_t n = ::write(fd, text, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            text += n;
            size -= size_t(n);
        }
    }
    static void writeAll(int fd, std::string_view text) { writeAll(fd, text.data(), text.size()); }

private:
    struct Buffer {
        std::array<char, kCapacity> text;
        size_t size = 0;
    };
    std::array<Buffer, 2> m_buffers;
    std::atomic<int> m_shown{0};
    std::atomic<bool> m_reading{false};
    static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
};

}  // namespace soak
