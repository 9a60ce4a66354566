// What the build-time generators share in checking their input files: a failure that stops
// the build naming the file and line, and the test that a line is valid UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace corvanta::tools {

struct Failure
{
    std::string message;
};

[[noreturn]] inline void fail(const std::string &file, int line, const std::string &reason)
{
    throw Failure{file + ":" + std::to_string(line) + ": " + reason};
}

inline bool validUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0 || i + extra >= s.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace corvanta::tools
