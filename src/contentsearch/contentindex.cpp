#include "contentindex.h"

#include "contentsearch_content.h"
#include "core/fold.h"

#include <algorithm>
#include <tuple>

namespace corvanta::contentsearch {

namespace {

using corvanta::foldText;

bool endsWith(const std::string &s, std::string_view end) { return s.size() > end.size() && s.ends_with(end); }

bool hasVowel(std::string_view s) { return s.find_first_of("aeiouy") != std::string_view::npos; }

bool isStopWord(std::string_view word)
{
    return std::any_of(std::begin(content::stop_words), std::end(content::stop_words),
                       [word](const StopWord &stop) { return word == stop.word; });
}

// A text held for searching: each word with a space before it, so that a word's start is
// found as " word".
struct SearchText
{
    std::string words;  // as folded
    std::string plain;  // each in its plain form
};

SearchText searchText(std::string_view utf8)
{
    SearchText text;
    const std::string folded = foldText(utf8, false);
    for (const std::string_view word : corvanta::words(folded)) {
        text.words.append(1, ' ').append(word);
        text.plain.append(1, ' ').append(plainForm(word));
    }
    return text;
}

struct Found
{
    int count = 0;  // how many words of the text start with the word looked for
    bool whole = false;  // one of them is the word itself
};

Found find(std::string_view text, std::string_view word)
{
    Found found;
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        if (at == 0 || text[at - 1] != ' ')
            continue;
        ++found.count;
        const auto end = at + word.size();
        found.whole = found.whole || end == text.size() || text[end] == ' ';
    }
    return found;
}

// A word typed: as folded (a word being typed is the start of a longer one), and its plain
// form (found in any of its forms).
struct Typed
{
    std::string word;
    std::string plain;
};

// How well a text holds a typed word: 3 the word in some form, 2 a word it starts (once it
// is long enough to mean something), 0 neither; and how often.
std::pair<int, int> match(const std::string &words, const std::string &plain, const Typed &typed)
{
    const Found asPlain = find(plain, typed.plain);
    if (asPlain.whole)
        return {3, asPlain.count};
    const Found asTyped = find(words, typed.word);
    if (asTyped.whole || (asTyped.count > 0 && typed.word.size() >= 3))
        return {2, asTyped.count};
    return {0, 0};
}

// The words worth searching for: no stop word, no single letter.
std::vector<Typed> typedWords(QStringView text)
{
    std::vector<Typed> typed;
    const std::string folded = foldText(text, false);
    for (const std::string_view word : corvanta::words(folded)) {
        if (isStopWord(word) || (word.size() < 2 && !corvanta::isDigits(word)))
            continue;
        typed.push_back({std::string(word), plainForm(word)});
    }
    return typed;
}

std::string joined(const std::vector<Typed> &typed, std::string Typed::*part)
{
    std::string out;
    for (const Typed &t : typed)
        out.append(1, ' ').append(t.*part);
    return out;
}

}  // namespace

std::string plainForm(std::string_view word)
{
    std::string s(word);
    if (s.size() <= 3 || !corvanta::isLetters(s))
        return s;
    if (endsWith(s, "ies") || endsWith(s, "ied")) {  // denies, denied: deny
        s.replace(s.size() - 3, 3, "y");
    } else if (endsWith(s, "sses") || endsWith(s, "xes") || endsWith(s, "ches") || endsWith(s, "shes")) {
        s.resize(s.size() - 2);  // passes, taxes, matches
    } else if (endsWith(s, "s") && !endsWith(s, "ss") && !endsWith(s, "us") && !endsWith(s, "is")) {
        s.pop_back();  // fares, bags
    } else {
        for (const std::string_view ending : {std::string_view("ing"), std::string_view("ed")}) {
            const std::size_t stem = s.size() - ending.size();
            if (endsWith(s, ending) && stem >= 3 && hasVowel(std::string_view(s).substr(0, stem))) {
                s.resize(stem);
                // bumped, stopped: the doubled last letter goes; fill, pass and buzz keep theirs.
                const char last = s.back();
                if (s[s.size() - 2] == last && !hasVowel(std::string_view(&last, 1)) && last != 'l' && last != 's'
                    && last != 'z')
                    s.pop_back();
                break;
            }
        }
    }
    if (s.size() > 4 && s.back() == 'e')  // issue, issued; change, changing
        s.pop_back();
    return s;
}

int ContentIndex::add(int group, std::string_view heading, std::string_view body)
{
    SearchText head = searchText(heading);
    SearchText text = searchText(body);
    m_passages.push_back(
        Passage{group, std::move(head.words), std::move(head.plain), std::move(text.words), std::move(text.plain)});
    return int(m_passages.size()) - 1;
}

std::vector<int> ContentIndex::search(QStringView typedText, std::size_t perGroup) const
{
    const std::vector<Typed> typed = typedWords(typedText);
    if (typed.empty())
        return {};
    // The words typed one after another, as the passage may hold them.
    const std::string phrase = joined(typed, &Typed::word);
    const std::string plainPhrase = joined(typed, &Typed::plain);

    std::vector<std::tuple<int, int, int>> found;  // group, minus the score, passage
    for (std::size_t i = 0; i < m_passages.size(); ++i) {
        const Passage &p = m_passages[i];
        int score = 0;
        bool all = true;
        for (const Typed &t : typed) {
            const auto [inHeading, headingCount] = match(p.heading, p.headingPlain, t);
            const auto [inBody, bodyCount] = match(p.body, p.bodyPlain, t);
            if (inHeading == 0 && inBody == 0) {
                all = false;
                break;
            }
            score += 4 * inHeading + inBody + std::min(bodyCount, 3);
        }
        if (!all)
            continue;
        if (typed.size() > 1) {
            for (const auto *text : {&p.heading, &p.body, &p.headingPlain, &p.bodyPlain}) {
                if (find(*text, std::string_view(phrase).substr(1)).count > 0
                    || find(*text, std::string_view(plainPhrase).substr(1)).count > 0) {
                    score += 6;
                    break;
                }
            }
        }
        // The heading begins with what was typed: a glossary term, a topic's name.
        if (p.headingPlain.starts_with(plainPhrase)
            && (p.headingPlain.size() == plainPhrase.size() || p.headingPlain[plainPhrase.size()] == ' '))
            score += 10;
        found.emplace_back(p.group, -score, int(i));
    }
    std::sort(found.begin(), found.end());
    std::vector<int> out;
    std::size_t inGroup = 0;
    for (std::size_t k = 0; k < found.size(); ++k) {
        inGroup = (k > 0 && std::get<0>(found[k]) == std::get<0>(found[k - 1])) ? inGroup + 1 : 0;
        if (inGroup < perGroup)
            out.push_back(std::get<2>(found[k]));
    }
    return out;
}

}  // namespace corvanta::contentsearch
