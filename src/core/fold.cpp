#include "fold.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <utility>

namespace corvanta {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kShortWords{{
    {"st", "saint"},
    {"ste", "sainte"},
    {"ft", "fort"},
    {"mt", "mount"},
    {"pt", "port"},
}};

bool isApostrophe(char32_t c)
{
    // ASCII apostrophe and grave, the typographic quotes, the 'okina and modifier primes.
    return c == U'\'' || c == U'`' || c == 0x2018 || c == 0x2019 || c == 0x02BB || c == 0x02BC || c == 0x00B4;
}

// Collects words: letters and digits extend the current word; apostrophes vanish, and so
// does a space just before one ("Coeur D 'Alene" reads as "Coeur D'Alene"); anything else
// ends the word.
class WordBuilder
{
public:
    explicit WordBuilder(bool expand) : expand_(expand) { }

    void letter(std::string_view utf8)
    {
        if (pendingSpace_) {
            flushWord();
            out_.push_back(' ');
            pendingSpace_ = false;
        }
        word_.append(utf8);
    }
    void apostrophe()
    {
        if (!word_.empty())
            pendingSpace_ = false;
    }
    void separator()
    {
        if (!word_.empty() || !out_.empty())
            pendingSpace_ = true;
    }
    std::string finish()
    {
        flushWord();
        return std::move(out_);
    }

private:
    void flushWord()
    {
        out_.append(expand_ ? expandWord(word_) : std::string_view(word_));
        word_.clear();
    }

    std::string out_;
    std::string word_;
    bool pendingSpace_ = false;
    bool expand_;
};

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::string_view expandWord(std::string_view word)
{
    for (const auto &[shortForm, longForm] : kShortWords)
        if (word == shortForm)
            return longForm;
    return word;
}

std::string foldText(QStringView text, bool expandShortWords)
{
    // Decomposed, so that an accented letter becomes its base letter and a mark to drop.
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
    WordBuilder words(expandShortWords);
    std::string buf;
    for (const char32_t c : decomposed.toUcs4()) {
        if (c < 0x80) {
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
                const char ch = char(c);
                words.letter(std::string_view(&ch, 1));
            } else if (c >= 'A' && c <= 'Z') {
                const char ch = char(c - 'A' + 'a');
                words.letter(std::string_view(&ch, 1));
            } else if (isApostrophe(c)) {
                words.apostrophe();
            } else {
                words.separator();
            }
            continue;
        }
        if (isApostrophe(c)) {
            words.apostrophe();
            continue;
        }
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            break;
        default:
            if (QChar::isLetterOrNumber(c)) {
                buf.clear();
                appendUtf8(buf, QChar::toCaseFolded(c));
                words.letter(buf);
            } else {
                words.separator();
            }
        }
    }
    return words.finish();
}

std::string foldText(std::string_view utf8, bool expandShortWords)
{
    bool ascii = true;
    for (const char c : utf8)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (!ascii)
        return foldText(QString::fromUtf8(utf8.data(), qsizetype(utf8.size())), expandShortWords);
    WordBuilder words(expandShortWords);
    for (const char raw : utf8) {
        const char c = (raw >= 'A' && raw <= 'Z') ? char(raw - 'A' + 'a') : raw;
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            words.letter(std::string_view(&c, 1));
        else if (c == '\'' || c == '`')
            words.apostrophe();
        else
            words.separator();
    }
    return words.finish();
}

bool isDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isLetters(std::string_view s)
{
    return !s.empty()
           && std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

std::string upper(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

std::vector<std::string_view> words(std::string_view folded)
{
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start < folded.size()) {
        auto end = folded.find(' ', start);
        if (end == std::string_view::npos)
            end = folded.size();
        out.push_back(folded.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string join(std::span<const std::string_view> parts)
{
    std::string out;
    for (const auto p : parts) {
        if (!out.empty())
            out.push_back(' ');
        out.append(p);
    }
    return out;
}

bool hasWordPrefix(std::string_view key, std::string_view word)
{
    for (std::size_t at = key.find(word); at != std::string_view::npos; at = key.find(word, at + 1))
        if (at == 0 || key[at - 1] == ' ')
            return true;
    return false;
}

int editDistance(std::string_view a, std::string_view b)
{
    std::vector<int> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        int diag = row[0];
        row[0] = int(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

int spellingDistance(std::string_view a, std::string_view b, int limit)
{
    if (std::abs(int(a.size()) - int(b.size())) > limit)
        return limit + 1;
    // Three rows of the table: two back (for a swap), one back, this one; on the stack for
    // a name's length, as this runs over every name.
    constexpr std::size_t kOnStack = 64;
    std::array<int, 3 * kOnStack> stack;
    std::vector<int> heap;
    int *rows = stack.data();
    const std::size_t width = b.size() + 1;
    if (width > kOnStack) {
        heap.resize(3 * width);
        rows = heap.data();
    }
    std::span<int> before(rows, width);
    std::span<int> last(rows + width, width);
    std::span<int> row(rows + 2 * width, width);
    for (std::size_t j = 0; j <= b.size(); ++j)
        last[j] = int(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = int(i);
        int least = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            int d = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d = std::min(d, before[j - 2] + 1);
            row[j] = d;
            least = std::min(least, d);
        }
        if (least > limit)
            return limit + 1;
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[b.size()];
}

std::string withoutSpaces(std::string_view folded)
{
    std::string out;
    out.reserve(folded.size());
    for (const char c : folded)
        if (c != ' ')
            out.push_back(c);
    return out;
}

}  // namespace corvanta
