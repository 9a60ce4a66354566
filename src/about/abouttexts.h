// The prose of the About box and the credits window, read at build time from about.txt.
#pragma once

#include <string_view>

namespace corvanta::ui {

struct AboutTexts
{
    std::string_view description;
    std::string_view disclaimer;
    std::string_view dataCredit;  // follows the copyright line
    std::string_view credits;  // the scrolling line, one line of text
};

// The texts as the program shows them.
const AboutTexts &aboutTexts();

}  // namespace corvanta::ui
