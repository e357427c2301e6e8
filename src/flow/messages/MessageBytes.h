#pragma once
#include <functional>
#include <string>

#include "base/ByteArray.h"

namespace flow {

/// The few reads the main service's routes make themselves.
struct MessageBytes {
    /// The sub number or a result byte: byte `index` of the message, 0 when it is not there.
    static int at(const base::ByteArray& message, int index) {
        return index < message.length() ? message[static_cast<size_t>(index)] : 0;
    }
    /// A reader over the whole message, standing at `position`.
    static base::ByteArray readerAt(const base::ByteArray& message, int position) {
        base::ByteArray reader(message.bytes());
        reader.setPosition(position);
        return reader;
    }
    /// The error reply's 3-byte system-message number from byte 3, shown in an OK box; empty when it is too short
    /// and nothing was shown.
    static std::string showErrorFrom3(const base::ByteArray& message, std::function<void()> ok = nullptr);
};

}  // namespace flow
