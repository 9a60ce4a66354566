#include "labelorder.h"

#include <algorithm>
#include <type_traits>

namespace corvanta {

namespace {

template <typename Char>
char32_t folded(Char c)
{
    const auto u = static_cast<char32_t>(static_cast<std::make_unsigned_t<Char>>(c));
    return (u >= U'A' && u <= U'Z') ? u + (U'a' - U'A') : u;
}

template <typename View>
int compareFolded(View a, View b)
{
    const auto n = std::min(a.size(), b.size());
    for (decltype(a.size()) i = 0; i < n; ++i) {
        const char32_t x = folded(a[i]);
        const char32_t y = folded(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

}  // namespace

// Only ASCII letters are folded: every label is ASCII, and the space (code 32) already sorts
// before every letter and digit, so plain code-point order after folding gives the list order.
int compareLabels(QStringView a, QStringView b)
{
    return compareFolded(std::u16string_view(reinterpret_cast<const char16_t *>(a.utf16()), a.size()),
                         std::u16string_view(reinterpret_cast<const char16_t *>(b.utf16()), b.size()));
}

int compareLabels(std::string_view a, std::string_view b) { return compareFolded(a, b); }

}  // namespace corvanta
