// Text folded for matching what a person types against the names the tables hold: letter
// case, accents, punctuation, the Hawaiian 'okina and apostrophes do not matter, and the
// short forms St, Ste, Ft, Mt and Pt read as Saint, Sainte, Fort, Mount and Port. A folded
// text is lower-case words joined by single spaces.
#pragma once

#include <QStringView>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

// `expandShortWords` false keeps "st" as typed (a word still being typed may be the start
// of "State").
std::string foldText(QStringView text, bool expandShortWords = true);
std::string foldText(std::string_view utf8, bool expandShortWords = true);

// The long form of a short word ("st" -> "saint"), or the word itself.
std::string_view expandWord(std::string_view word);

// The small helpers the matching reads text with, on ASCII and on folded text.
bool isDigits(std::string_view s);  // one or more of 0-9
bool isLetters(std::string_view s);  // one or more of A-Z, a-z
std::string upper(std::string_view s);  // ASCII letters upper-cased
std::vector<std::string_view> words(std::string_view folded);  // the words of a folded text
std::string join(std::span<const std::string_view> words);  // words joined by single spaces
bool hasWordPrefix(std::string_view key, std::string_view word);  // `word` starts a word of `key`
int editDistance(std::string_view a, std::string_view b);  // Levenshtein, in bytes
// Edits from `a` to `b` (a letter left out, added, changed, or two neighbours swapped), in
// bytes; any figure over `limit` once it is sure to be over it.
int spellingDistance(std::string_view a, std::string_view b, int limit);
std::string withoutSpaces(std::string_view folded);  // "la guardia" -> "laguardia"

}  // namespace corvanta
