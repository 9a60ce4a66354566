// The tables hold UTF-8 text; the views show QStrings.
#pragma once

#include <QString>
#include <string_view>

namespace corvanta {

inline QString toQString(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace corvanta
